/*
 * Turns a bitmap into the bytes of a picture file. Qt writes BMP, JPEG and PNG into a buffer,
 * while GIF goes through giflib, which hands its output to AppendToFile piece by piece. Either way
 * a failure yields nothing rather than part of a file.
 */
#include "platform/ui/drawing/picture_format.h"

#include "platform/ui/qt/images.h"

#include <QBuffer>
#include <gif_lib.h>

#include <array>

namespace {

int AppendToFile(GifFileType* gif, const GifByteType* data, int length)
{
    Bytes& file = *static_cast<Bytes*>(gif->UserData);
    file.insert(file.end(), data, data + length);
    // Answering the full length tells giflib that the write succeeded.
    return length;
}

// Qt reads GIF but does not write it.
std::optional<Bytes> EncodeGif(const QImage& picture)
{
    constexpr int kBitsPerPixel = 8;
    // The first conversion drops the alpha, so the palette is chosen from plain colours; the
    // second reduces them to at most 256.
    QImage indexed = picture.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8);
    // Zero-filled, since the picture may use fewer colours than the 256 entries that are written.
    std::array<GifColorType, 1 << kBitsPerPixel> colors{};
    std::ranges::transform(indexed.colorTable(), colors.begin(), [](QRgb color) {
        return GifColorType{GifByteType(qRed(color)), GifByteType(qGreen(color)), GifByteType(qBlue(color))};
    });
    const ColorMapObject palette{colors.size(), kBitsPerPixel, false, colors.data()};

    Bytes file;
    GifFileType* gif = EGifOpen(&file, AppendToFile, nullptr);
    bool written = gif && EGifPutScreenDesc(gif, indexed.width(), indexed.height(), kBitsPerPixel, 0, &palette) &&
                   EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr);
    for (int y = 0; written && y < indexed.height(); ++y)
        written = EGifPutLine(gif, indexed.scanLine(y), indexed.width());
    // Closing comes first in the test so that it also happens after a failed write; it finishes
    // the file and can fail itself.
    if (!EGifCloseFile(gif, nullptr) || !written)
        return std::nullopt;
    return file;
}

} // namespace

std::optional<Bytes> EncodePicture(const CBitmap& bitmap, PictureFormat format)
{
    if (bitmap.IsEmpty())
        return std::nullopt;
    EnsureQtApplication();
    const QImage picture = QtViewOf(bitmap);
    if (format == PictureFormat::Gif)
        return EncodeGif(picture);

    QBuffer file;
    if (!picture.save(&file, format == PictureFormat::Bmp ? "BMP" : format == PictureFormat::Jpeg ? "JPEG" : "PNG"))
        return std::nullopt;
    return Bytes(file.data().begin(), file.data().end());
}
