#pragma once

#include "platform/cstring.h"

// Describes a font. A face that is not installed falls back to a like one.
struct CFont {
    CString face;   // empty for the dialogs' own
    int height = 0; // in pixels: of the line when positive, of the letters when negative; 0 for the usual size
    bool bold = false;
    bool italic = false;
    bool smooth = true; // false draws every pixel in the text colour or not at all
};

// Other threads may draw text once the main thread has called this.
void PrepareFontsForThreads();
