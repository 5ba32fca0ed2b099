/*
 * Converts bitmaps and fonts to Qt's types and back. QtViewOf wraps the existing pixels without
 * copying, whereas BitmapFromQt makes a bitmap of its own. Fonts get a list of faces and a size in
 * pixels.
 */
#include "platform/ui/qt/images.h"

#include <QFontMetrics>

namespace {

constexpr int kUsualLetterHeight = 13;

QString LikeFace(const CString& face)
{
    const CString name = face.Lower();
    if (name.StartsWith("fixed") || name.StartsWith("courier"))
        return "Liberation Mono";
    return name.StartsWith("times") ? "Liberation Serif" : "Liberation Sans";
}

} // namespace

QImage QtViewOf(CBitmap& bitmap)
{
    const auto [width, height] = bitmap.GetSize();
    return {reinterpret_cast<uchar*>(bitmap.Pixels().data()), width, height, QImage::Format_ARGB32};
}

QImage QtViewOf(const CBitmap& bitmap)
{
    const auto [width, height] = bitmap.GetSize();
    // Given const data, Qt copies the pixels before it would change them.
    return {reinterpret_cast<const uchar*>(bitmap.Pixels().data()), width, height, QImage::Format_ARGB32};
}

CBitmap BitmapFromQt(const QImage& image)
{
    // A null or too large image leaves this bitmap empty, and the loop below then copies nothing.
    CBitmap bitmap(FromQt(image.size()));
    const QImage converted = image.convertToFormat(QImage::Format_ARGB32);
    const auto [width, height] = bitmap.GetSize();
    for (int y = 0; y < height; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(converted.constScanLine(y)), width, &bitmap.Pixels()[y * width]);
    return bitmap;
}

QFont ToQt(const CFont& font)
{
    EnsureQtApplication();
    QFont result;
    QStringList faces{LikeFace(font.face)};
    // The wanted face goes first, with the like one as fallback.
    if (!font.face.IsEmpty())
        faces.prepend(ToQt(font.face));
    result.setFamilies(faces);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setStyleStrategy(font.smooth ? QFont::NoSubpixelAntialias : QFont::NoAntialias);

    // Clamped first, so that neither abs nor the square below can overflow.
    const int height = std::abs(std::clamp(font.height, -CBitmap::kLongestSide, CBitmap::kLongestSide));
    result.setPixelSize(height == 0 ? kUsualLetterHeight : height);
    // Scales the letters until the line fits: if height 20 makes a line of 24, the size becomes 20
    // * 20 / 24 = 16.
    if (font.height > 0)
        result.setPixelSize(std::max(1, height * height / std::max(1, QFontMetrics(result).height())));
    return result;
}
