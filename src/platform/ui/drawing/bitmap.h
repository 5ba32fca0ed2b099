#pragma once

#include "platform/bytes.h"
#include "platform/ui/geometry.h"

// A picture in memory. Copies are independent.
class CBitmap {
public:
    static constexpr int kLongestSide = 16384;

    CBitmap() = default;
    // Empty when a side is not between 1 and kLongestSide.
    explicit CBitmap(CSize size, COLORREF fill = 0);
    // From the bytes of a picture file (PNG, BMP, GIF, JPEG, SVG); empty when they do not decode.
    static CBitmap Decode(ByteView file);

    bool IsEmpty() const { return m_pixels.empty(); }
    CSize GetSize() const { return m_size; }
    CRect Bounds() const { return CRect::At({}, m_size); }

    // Outside the picture a pixel reads as black and cannot be set.
    COLORREF GetPixel(CPoint at) const;
    void SetPixel(CPoint at, COLORREF color);
    // A part of the picture at another size, smoothed.
    CBitmap Stretched(const CRect& part, CSize size) const;
    // Makes every pixel of that colour transparent.
    void MaskColor(COLORREF color);

    // 0xAARRGGBB, row by row from the top.
    std::span<std::uint32_t> Pixels() { return m_pixels; }
    std::span<const std::uint32_t> Pixels() const { return m_pixels; }

    friend bool operator==(const CBitmap&, const CBitmap&) = default;

private:
    CSize m_size;
    std::vector<std::uint32_t> m_pixels;
};
