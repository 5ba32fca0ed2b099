/*
 * Encodes a small image with Qt, loads it through the picture class and reads single pixels back
 * from a canvas to see what was drawn. Data that cannot be loaded must leave an empty picture that
 * draws nothing and refuses to be saved.
 */
#include "platform/files/file_system.h"
#include "platform/ui/drawing/bmp_file.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/drawing/picture.h"
#include "support/test_data.h"

#include <QBuffer>
#include <QImage>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

Bytes Encoded(const QImage& image, const char* format)
{
    // Qt's image writers need a device, so the buffer stands in for a file and fills the byte
    // array.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return {bytes.begin(), bytes.end()};
}

TEST(Picture, ReadsWhatQtReadsAndDrawsWithATransparentColour)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 0));
    image.setPixel(2, 1, qRgb(255, 255, 255));

    // JPEG does not keep colours exactly, so only the size is compared for all formats. The pixels
    // are checked with PNG.
    for (const char* format : {"PNG", "BMP", "JPG"}) {
        CPictureEx picture;
        ASSERT_TRUE(picture.Load(Encoded(image, format))) << format;
        EXPECT_EQ(picture.GetSize(), (CSize{3, 2}));
    }
    CPictureEx picture;
    picture.Load(Encoded(image, "PNG"));
    CBitmap canvas({4, 4}, kBlue);
    CDC dc(canvas);
    // Drawn at (1, 1), the white pixel (2, 1) of the image falls on (3, 2) of the canvas. With
    // white as the transparent colour the blue stays there, and without it the white appears.
    picture.Draw(dc, {1, 1}, kWhite);
    EXPECT_EQ(canvas.GetPixel({1, 1}), kRed);
    EXPECT_EQ(canvas.GetPixel({3, 2}), kBlue);
    picture.Draw(dc, {1, 1});
    EXPECT_EQ(canvas.GetPixel({3, 2}), kWhite);

    const PrivateFolder folder;
    ASSERT_TRUE(picture.Save(folder / "copy.bmp"));
    CPictureEx copy;
    ASSERT_TRUE(copy.Load(ReadWholeFile(folder / "copy.bmp").value()));
    EXPECT_EQ(copy.GetSize(), (CSize{3, 2}));
}

TEST(Picture, BytesThatDoNotDecodeOrClaimTooMuchLeaveItEmpty)
{
    // The last entry has headers for 30000 by 30000 pixels of 32 bits, about 3.6 GB, and no pixels
    // behind them.
    for (const Bytes& file : {Bytes{1, 2, 3}, Bytes{}, BmpFile::Headers({30000, 30000}, 32, 0).Data()}) {
        CPictureEx picture;
        EXPECT_FALSE(picture.Load(file));
        EXPECT_EQ(picture.GetSize(), CSize());
        CBitmap canvas({2, 2}, kBlue);
        CDC dc(canvas);
        picture.Draw(dc, {});
        EXPECT_EQ(canvas.GetPixel({0, 0}), kBlue);
        EXPECT_FALSE(picture.Save("unused.bmp"));
    }
}

} // namespace
