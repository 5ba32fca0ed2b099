#pragma once

#include "platform/ui/wnd.h"

// Plain windows for a client to show a page or a file's tree in.
class R2DKLWndPageView : public CWnd {};
class R2DKLWndTreeView : public CWnd {};
