#pragma once

#include "platform/ui/qt/bridge.h"
#include "platform/ui/wnd.h"

#include <QWidget>

// The widget that a control's MakeWidget made; null while it has no window.
template <typename Widget>
Widget* WidgetOf(const CWnd& window)
{
    return static_cast<Widget*>(window.Widget());
}
