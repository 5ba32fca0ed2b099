#pragma once

#include "platform/ui/drawing/bitmap.h"

#include <memory>

class CDC;

// The colours of 8-bit pixels, and of frames and buttons.
COLORREF UBPaletteColor(std::uint8_t index);

// The picture of a frame, or of one state of a button, in its stored form.
struct UBItemBitmap {
    // In `format`. Bits 4-5 and 6-7 are the two greys of a 1-bit picture.
    static constexpr unsigned kDepthBits = 0x000F; // 0: one bit for each pixel; 1: two bits; more: eight bits
    static constexpr unsigned kCompressed = 0x0400;

    bool HasData() const { return pixels != nullptr; }
    // Draws as many pixels as the data hold; false without data.
    bool Draw(CDC& dc, CPoint topLeft) const;
    // Empty without data, and for a size that no panel could show.
    CBitmap Render() const;

    CSize size;
    std::uint16_t format = 0;
    // Files use one picture for many buttons.
    std::shared_ptr<const Bytes> pixels;
};
