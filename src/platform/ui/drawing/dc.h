#pragma once

#include "platform/ui/drawing/bitmap.h"
#include "platform/ui/drawing/font.h"

#include <utility>

enum class RasterOp { Copy, And, Or, Xor };
enum class HorzAlign { Left, Center, Right };
enum class VertAlign { Top, Center, Bottom };

// Draws on a bitmap, which must outlive its selection. Without one, drawing does nothing.
class CDC {
public:
    CDC() = default;
    explicit CDC(CBitmap& target) : m_target(&target) {}

    // These answer what was selected before.
    CBitmap* SelectObject(CBitmap* target) { return std::exchange(m_target, target); }
    CFont SelectObject(CFont font) { return std::exchange(m_font, std::move(font)); }
    CBitmap* GetCurrentBitmap() const { return m_target; }

    COLORREF GetPixel(CPoint at) const { return m_target ? m_target->GetPixel(at) : 0; }
    void SetPixel(CPoint at, COLORREF color);
    void FillSolidRect(const CRect& rect, COLORREF color);
    // One pixel wide, inside the rectangle.
    void FrameRect(const CRect& rect, COLORREF color) { Draw3dRect(rect, color, color); }
    void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight);
    // Both ends are drawn.
    void DrawLine(CPoint from, CPoint to, COLORREF color);

    void BitBlt(const CRect& destination, const CDC& source, CPoint sourceOrigin = {},
                RasterOp operation = RasterOp::Copy);
    // What is transparent in the bitmap lets the target show through.
    void DrawBitmap(CPoint at, const CBitmap& bitmap) { DrawBitmap(bitmap.Bounds().Offset(at), bitmap); }
    void DrawBitmap(const CRect& stretchedTo, const CBitmap& bitmap);

    // Text is a single line without a background.
    void SetTextColor(COLORREF color) { m_textColor = color; }
    CSize GetTextExtent(const CString& text) const;
    // The alignments say which point of the text's box lies at `at`.
    void TextOut(CPoint at, const CString& text, HorzAlign horz = HorzAlign::Left, VertAlign vert = VertAlign::Top);

private:
    CBitmap* m_target = nullptr;
    CFont m_font;
    COLORREF m_textColor = 0;
};
