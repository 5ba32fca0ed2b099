#pragma once

// The pictures, toolbars and tool tips of the browser's windows. Their sources lie in content/browser.

#include "platform/ui/drawing/bitmap.h"

constexpr int kDragHandlePicture = 31030;

CBitmap BrowserPicture(int id);
