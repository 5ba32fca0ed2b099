/*
 * Holds a picture as one packed array, in which the pixel at x, y has the index y * width + x.
 * Colours written here become opaque, and reading drops the alpha again. Decoding and scaling go
 * through Qt images and return as new bitmaps.
 */
#include "platform/ui/drawing/bitmap.h"

#include "platform/ui/qt/images.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// A few bytes can claim any size.
constexpr std::int64_t kMostDecodedPixels = 4096 * 4096;

QRgb Opaque(COLORREF color)
{
    return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

} // namespace

CBitmap::CBitmap(CSize size, COLORREF fill)
{
    if (std::min(size.cx, size.cy) < 1 || std::max(size.cx, size.cy) > kLongestSide)
        return;
    // Set only after the check, so a refused size leaves both members as an empty bitmap has them.
    m_size = size;
    m_pixels.assign(static_cast<std::size_t>(size.cx) * size.cy, Opaque(fill));
}

CBitmap CBitmap::Decode(ByteView file)
{
    EnsureQtApplication();
    QBuffer buffer;
    buffer.setData(AsText(file).data(), static_cast<int>(file.size()));
    QImageReader reader(&buffer);
    // Asked of the header before the pixels are decoded, in 64 bits so that the product cannot
    // overflow.
    if (const QSize claimed = reader.size(); std::int64_t{claimed.width()} * claimed.height() > kMostDecodedPixels)
        return {};
    return BitmapFromQt(reader.read());
}

CBitmap CBitmap::Stretched(const CRect& part, CSize size) const
{
    return BitmapFromQt(
        QtViewOf(*this).copy(ToQt(part)).scaled(ToQt(size), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

COLORREF CBitmap::GetPixel(CPoint at) const
{
    if (!Bounds().PtInRect(at))
        return 0;
    const QRgb pixel = m_pixels[at.y * m_size.cx + at.x];
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void CBitmap::SetPixel(CPoint at, COLORREF color)
{
    if (Bounds().PtInRect(at))
        m_pixels[at.y * m_size.cx + at.x] = Opaque(color);
}

void CBitmap::MaskColor(COLORREF color)
{
    // Matches only fully opaque pixels.
    std::ranges::replace(m_pixels, Opaque(color), QRgb{0});
}
