/*
 * Supplies the plain values that windows and drawing share: sizes, points, rectangles and packed
 * colours. Rectangle methods return new values and leave their object as it is. Since the right
 * and bottom edges are excluded, width is simply right minus left, and rectangles that share an
 * edge do not overlap.
 */
#pragma once

#include <algorithm>
#include <cstdint>

struct CSize {
    int cx = 0;
    int cy = 0;

    friend constexpr bool operator==(CSize, CSize) = default;
};

struct CPoint {
    int x = 0;
    int y = 0;

    friend constexpr CPoint operator+(CPoint a, CPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr CPoint operator-(CPoint a, CPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(CPoint, CPoint) = default;
};

// The right and bottom edges lie just outside the rectangle.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr CRect At(CPoint corner, CSize size)
    {
        return {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
    }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Also true for crossed edges, where the width or height is negative.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // A rectangle from 0, 0 to 2, 2 holds 1, 1 but not 2, 2.
    constexpr bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    constexpr CRect Offset(CPoint by) const { return At(TopLeft() + by, Size()); }
    // Negative amounts shrink the rectangle.
    constexpr CRect Inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    // Rectangles that do not meet give crossed edges: spans 0 to 10 and 20 to 30 yield left 20 and
    // right 10, which IsRectEmpty reports as empty.
    constexpr CRect Intersected(const CRect& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const CRect&, const CRect&) = default;
};

// 0x00BBGGRR, as files store colours.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // Red 255, green 128 and blue 0 give 0x000080FF.
    return red | green << 8 | blue << 16;
}

constexpr std::uint8_t GetRValue(COLORREF color)
{
    return color & 0xFF;
}

constexpr std::uint8_t GetGValue(COLORREF color)
{
    return color >> 8 & 0xFF;
}

constexpr std::uint8_t GetBValue(COLORREF color)
{
    return color >> 16 & 0xFF;
}
