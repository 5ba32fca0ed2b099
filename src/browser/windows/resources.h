#pragma once

// The pictures, toolbars and tool tips of the browser's windows. Their sources lie in content/browser.

#include "platform/ui/drawing/bitmap.h"

constexpr int kDragHandlePicture = 31030;

class CWnd;
class TLToolBarCtrl;

CBitmap BrowserPicture(int id);
// The small toolbar of a browser dialog, in its top left corner at that height.
bool CreateDialogToolBar(TLToolBarCtrl& toolBar, CWnd& dialog, int id, int top);
