#pragma once

#include "platform/ui/geometry.h"

class QWidget;

// Starts Qt and gives every window the suite's light style, whatever the desktop's theme is.
void EnsureSuiteLook();
void SetBackground(QWidget& widget, COLORREF color);
