/*
 * Converts between stored images, screen bitmaps and bare pixel arrays. Bitmaps pass through
 * CPictureEx2 to 16-bit words, and then through remote_bitmap when they are to be run-length coded
 * or cut down to two levels. Drawing goes by the image type: the remote's own formats go to
 * remote_bitmap, and the others are decoded into a picture first. The BMP writer and the colour
 * mapper do not touch the stored image.
 */
#include "remotefile/gen2/images/image_ex.h"

#include "platform/ui/drawing/bmp_file.h"
#include "platform/ui/drawing/dc.h"
#include "recorddb/compress.h"
#include "remotefile/gen2/images/picture_ex2.h"
#include "remotefile/gen2/images/remote_bitmap.h"

using R2Torv::ImageType;

namespace {

// Bounds the memory for an inflated picture, whatever original size is stored with it.
constexpr std::size_t kLargestInflatedPicture = 32 << 20;
constexpr CSize kStretchedSize{240, 320};
constexpr COLORREF kTransparent = RGB(255, 255, 255);
constexpr int kByteBits = 8;
constexpr int kShades = 256;

std::optional<Bytes> RawPixels(const CBitmap& bitmap, bool greenFive, std::size_t capacity)
{
    CPictureEx2 picture;
    return picture.LoadFromBitmap(bitmap) ? picture.DIB_To_DIB16BMP(greenFive, capacity) : std::nullopt;
}

// Nothing when a pixel would straddle two bytes.
std::optional<Bytes> PackedRow(ByteView pixels, int bitsPerPixel)
{
    Bytes row(BmpFile::RowBytes(static_cast<int>(pixels.size()), bitsPerPixel));
    for (std::size_t x = 0; x < pixels.size(); ++x) {
        const std::size_t bit = x * bitsPerPixel;
        // The leftmost pixel takes the highest bits. At 4 bits, pixel 1 starts at bit 4 and is
        // shifted by 8 - 4 - 4 = 0, into the low half of the byte. At 3 bits, pixel 2 starts at
        // bit 6 and would need 8 - 3 - 6 = -1, so the row is refused.
        const int shift = kByteBits - bitsPerPixel - static_cast<int>(bit % kByteBits);
        if (shift < 0)
            return std::nullopt;
        // The mask keeps a value too large for the depth from spilling into its neighbours.
        row[bit / kByteBits] |= (pixels[x] & ((1 << bitsPerPixel) - 1)) << shift;
    }
    return row;
}

} // namespace

bool R2DKLImageEx::LoadFromDibBits(const CBitmap& bitmap, bool compress, std::size_t capacity) const
{
    // `compress` is also passed as `greenFive`: the run-length form marks its runs with the lowest
    // green bit, so colours must leave it clear.
    const auto raw = RawPixels(bitmap, compress, capacity);
    if (!raw)
        return false;
    return compress ? m_image.SetBinaryData(ImageType::RunLength16, remote_bitmap::RunLengthCoded(*raw))
                    : m_image.SetBinaryData(ImageType::Raw16, *raw);
}

bool R2DKLImageEx::LoadFromDibBitsMONO2BITS(const CBitmap& bitmap, bool allBlack) const
{
    const auto raw = RawPixels(bitmap, false, kUsualCapacity);
    return raw && m_image.SetBinaryData(ImageType::TwoLevel, remote_bitmap::TwoLevelCoded(*raw, allBlack));
}

bool R2DKLImageEx::StretchImage() const
{
    CBitmap canvas(kStretchedSize);
    CDC dc(canvas);
    // The old image has to be on the canvas before StoreToDKLImage replaces it.
    Draw(dc, {});
    CPictureEx2 picture;
    return picture.LoadFromBitmap(canvas) && picture.StoreToDKLImage(m_image);
}

CSize R2DKLImageEx::GetDimension() const
{
    const ImageType type = m_image.GetImageType();
    if (remote_bitmap::IsRemoteType(type))
        return remote_bitmap::SizeOf(m_image.GetPtrData());
    return type == ImageType::PictureFile || type == ImageType::CompressedPictureFile ? w_Decode().GetSize() : CSize();
}

void R2DKLImageEx::Draw(CDC& dc, CPoint topLeft) const
{
    if (remote_bitmap::IsRemoteType(m_image.GetImageType()))
        remote_bitmap::Draw(dc, topLeft, m_image.GetImageType(), m_image.GetPtrData());
    else
        w_Decode().Draw(dc, topLeft, kTransparent);
}

bool R2DKLImageEx::CopyToBmpFile(const CString& path) const
{
    return w_Decode().Save(path);
}

std::optional<Bytes> R2DKLImageEx::SaveBMP_ToBuffer(ByteView pixels, CSize size, int bitsPerPixel,
                                                    std::span<const RGBQUAD> palette)
{
    const auto fail = [this](const char* status) {
        m_status = status;
        return std::nullopt;
    };
    if (bitsPerPixel == 24)
        return fail("We don't do 24-bit files in here, sorry");
    // Negative sizes are ruled out before the product, which is unsigned. A size of 10 by 4 needs
    // at least 40 bytes.
    if (bitsPerPixel < 1 || size.cx < 0 || size.cy < 0 || pixels.size() < static_cast<std::size_t>(size.cx) * size.cy)
        return fail("byteswritten != filesize");

    ByteWriter file = BmpFile::Headers(size, bitsPerPixel, static_cast<int>(palette.size()));
    // The entries hold red, green and blue, but a BMP palette stores blue first and a fourth byte
    // of zero.
    for (const RGBQUAD& color : palette)
        file.U8(color[2]).U8(color[1]).U8(color[0]).U8(0);
    for (std::size_t y = 0; std::cmp_less(y, size.cy); ++y) {
        const auto row = PackedRow(pixels.subspan(y * size.cx, size.cx), bitsPerPixel);
        if (!row)
            return fail("Error : nBits > 8????");
        file.Append(*row);
    }
    m_status = "OK";
    return std::move(file.Data());
}

std::optional<R2DKLImageEx::Colormapped> R2DKLImageEx::MakeColormapped_16bits(ByteView pixels, CSize size, int stride,
                                                                              int colors)
{
    if (colors < 1 || colors > kShades || stride < 0)
        return std::nullopt;
    Colormapped result;
    for (int i = 0; i < colors; ++i) {
        // Four colours give the shades 0, 64, 128 and 192, each the lower end of its band of
        // brightness.
        const auto shade = static_cast<std::uint8_t>(i * kShades / colors);
        result.palette.push_back({shade, shade, shade, 0});
    }

    ByteReader in(pixels);
    for (int y = 0; y < size.cy; ++y) {
        // Seeking by the stride skips any padding after the pixels of a row.
        if (!in.Seek(static_cast<std::size_t>(y) * stride))
            return std::nullopt;
        for (int x = 0; x < size.cx; ++x) {
            const auto pixel = in.Take(3);
            if (!pixel)
                return std::nullopt;
            // The weights add up to 1, so the brightness stays within 0 to 255 and the index below
            // `colors`. With 4 colours, a brightness of 100 gives 400 / 256 = 1, the shade 64.
            const int brightness = static_cast<int>(0.299 * (*pixel)[0] + 0.587 * (*pixel)[1] + 0.114 * (*pixel)[2]);
            result.indices.push_back(colors * brightness / kShades);
        }
    }
    return result;
}

CPictureEx2 R2DKLImageEx::w_Decode() const
{
    CPictureEx2 picture;
    if (m_image.GetImageType() == ImageType::CompressedPictureFile) {
        const std::size_t limit = std::min<std::size_t>(m_image.GetOriginalSize(), kLargestInflatedPicture);
        // Data that do not decompress are loaded as no bytes at all.
        picture.Load(CCompressEx::Decompress(m_image.GetPtrData(), limit).value_or(Bytes()));
    } else if (m_image.IsStandardImageType()) {
        picture.Load(ToBytes(m_image.GetPtrData()));
    }
    return picture;
}
