#include "platform/ui/controls/factory.h"

#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/labels.h"

std::unique_ptr<CWnd> MakeControl(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
        return std::make_unique<CStatic>();
    case ControlKind::Group:
        return std::make_unique<CGroupBox>();
    case ControlKind::Button:
        return std::make_unique<CButton>();
    case ControlKind::Radio:
        return std::make_unique<CRadioButton>();
    default:
        break;
    }
    return std::make_unique<CWnd>();
}
