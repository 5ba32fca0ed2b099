/*
 * Turns the kind named in a dialog template into a new window object of the matching class, owned
 * by the caller. The widget follows only when the caller creates the control.
 */
#include "platform/ui/controls/factory.h"

#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/choice_lists.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/labels.h"
#include "platform/ui/controls/list_ctrl.h"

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
    case ControlKind::Edit:
        return std::make_unique<CEdit>();
    case ControlKind::Spin:
        return std::make_unique<CSpinButtonCtrl>();
    case ControlKind::ComboBox:
        return std::make_unique<CComboBox>();
    case ControlKind::ListBox:
        return std::make_unique<CListBox>();
    case ControlKind::List:
        return std::make_unique<CListCtrl>();
    case ControlKind::Custom:
        // A custom item gets a bare CWnd. CDialog asks for one only if it has no control bound to
        // the item's id.
        break;
    }
    return std::make_unique<CWnd>();
}
