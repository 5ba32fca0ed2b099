#pragma once

#include "remotefile/gen2/handles.h"

// The fonts that the builder gives a file.
namespace remote_font {
constexpr int kRegular = 1;
constexpr int kSmall = 2;
constexpr int kLarge = 3;
} // namespace remote_font

// How a text hangs on its position.
namespace text_anchor {
constexpr int kStart = 0;
constexpr int kEnd = 2;
constexpr int kMiddle = 6;
} // namespace text_anchor

// The remote's fonts hold ASCII only: accents are dropped, and anything else becomes '?'.
CString RemoteText(const CString& text);

// Centres the graphic's text in a box within its button, on as many lines as fit. Where it must, it takes the small
// font, and then cuts the text.
void FitLabel(const R2DKLBtnGraphic& graphic, const CRect& box);
