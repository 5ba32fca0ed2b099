/*
 * Draws into the selected bitmap in two ways. Shapes, text and whole bitmaps go through PaintOn,
 * which opens a Qt painter on the bitmap's own pixels for one call. Single pixels and BitBlt use
 * the bitmap's GetPixel and SetPixel, so whatever they write is opaque.
 */
#include "platform/ui/drawing/dc.h"

#include "platform/ui/qt/images.h"

#include <QPainter>

namespace {

template <typename Strokes>
void PaintOn(CBitmap* target, Strokes strokes)
{
    if (!target || target->IsEmpty())
        return;
    // The image shares the target's pixels, so strokes land there directly. The painter is
    // declared after it and so ends before the image goes.
    QImage image = QtViewOf(*target);
    QPainter painter(&image);
    strokes(painter);
}

COLORREF Combine(COLORREF target, COLORREF source, RasterOp operation)
{
    switch (operation) {
    case RasterOp::And:
        return target & source;
    case RasterOp::Or:
        return target | source;
    case RasterOp::Xor:
        return target ^ source;
    case RasterOp::Copy:
        break;
    }
    return source;
}

} // namespace

void CDC::SetPixel(CPoint at, COLORREF color)
{
    if (m_target)
        m_target->SetPixel(at, color);
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    if (!rect.IsRectEmpty())
        PaintOn(m_target, [&](QPainter& painter) { painter.fillRect(ToQt(rect), ToQColor(color)); });
}

void CDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    // Without this, the one-pixel strips of an empty rectangle would still be drawn.
    if (rect.IsRectEmpty())
        return;
    FillSolidRect({rect.left, rect.top, rect.right, rect.top + 1}, topLeft);
    FillSolidRect({rect.left, rect.top, rect.left + 1, rect.bottom}, topLeft);
    // Drawn last, so the top right and bottom left corners take this colour.
    FillSolidRect({rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    FillSolidRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
}

void CDC::DrawLine(CPoint from, CPoint to, COLORREF color)
{
    PaintOn(m_target, [&](QPainter& painter) {
        painter.setPen(ToQColor(color));
        painter.drawLine(ToQt(from), ToQt(to));
    });
}

void CDC::BitBlt(const CRect& destination, const CDC& source, CPoint sourceOrigin, RasterOp operation)
{
    if (!m_target || !source.m_target)
        return;
    // A copy within one bitmap must not read what it has just written.
    const CBitmap snapshot = source.m_target == m_target ? *m_target : CBitmap();
    const CBitmap& from = source.m_target == m_target ? snapshot : *source.m_target;

    // Maps source points to target points: for a destination at 10, 10 and an origin of 2, 3 the
    // shift is 8, 7, and target pixel 10, 10 reads source pixel 2, 3.
    const CPoint shift = destination.TopLeft() - sourceOrigin;
    // Clipped to both bitmaps, so the black that GetPixel gives outside a picture never enters the
    // result.
    const CRect area = destination.Intersected(m_target->Bounds()).Intersected(from.Bounds().Offset(shift));
    for (CPoint at = area.TopLeft(); at.y < area.bottom; ++at.y)
        for (at.x = area.left; at.x < area.right; ++at.x)
            m_target->SetPixel(at, Combine(m_target->GetPixel(at), from.GetPixel(at - shift), operation));
}

void CDC::DrawBitmap(const CRect& stretchedTo, const CBitmap& bitmap)
{
    PaintOn(m_target, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(ToQt(stretchedTo), QtViewOf(bitmap));
    });
}

CSize CDC::GetTextExtent(const CString& text) const
{
    const QFontMetrics metrics(ToQt(m_font));
    return {metrics.horizontalAdvance(ToQt(text)), metrics.height()};
}

void CDC::TextOut(CPoint at, const CString& text, HorzAlign horz, VertAlign vert)
{
    // The alignments count the halves of the box that lie before the point.
    const CSize extent = GetTextExtent(text);
    // For a text 40 wide, Left (0) moves the corner by 0, Center (1) by 20 and Right (2) by 40.
    // The order of the enumerators matters here.
    const CPoint corner = at - CPoint{extent.cx * static_cast<int>(horz) / 2, extent.cy * static_cast<int>(vert) / 2};
    PaintOn(m_target, [&](QPainter& painter) {
        painter.setFont(ToQt(m_font));
        painter.setPen(ToQColor(m_textColor));
        // Qt places text by its baseline, hence the ascent below the top of the box.
        painter.drawText(corner.x, corner.y + painter.fontMetrics().ascent(), ToQt(text));
    });
}
