/*
 * Turns the BMP data of a picture into the 16-bit form that the remote's formats are built from,
 * or stores the data unconverted in an image.
 */
#include "remotefile/gen2/images/picture_ex2.h"

#include "platform/prompts.h"
#include "platform/ui/drawing/bmp_file.h"
#include "remotefile/gen2/handles/pictures/image.h"

namespace {

std::uint16_t From32Bits(ByteView pixel, bool greenFive)
{
    // Blue comes first in the pixel. Green's bit 2 lands on bit 5 of the word, so the mask 0xF8
    // leaves that bit clear.
    return (pixel[2] & 0xF8) << 8 | (pixel[1] & (greenFive ? 0xF8 : 0xFC)) << 3 | pixel[0] >> 3;
}

std::uint16_t From555(ByteView pixel)
{
    const auto value = LoadNumber<std::uint16_t>(pixel, 0);
    // Red and green move up one bit, and the new lowest green bit stays 0 whatever `greenFive`
    // says: 0x7FFF becomes 0xFFDF.
    return (value & 0xFFE0) << 1 | (value & 0x1F);
}

} // namespace

bool CPictureEx2::StoreToDKLImage(const R2DKLImage& image) const
{
    return image.SetBinaryData(R2Torv::ImageType::PictureFile, m_rawData, 0, GetSize());
}

std::optional<Bytes> CPictureEx2::DIB_To_DIB16BMP(bool greenFive, std::size_t capacity) const
{
    const auto bmp = BmpFile::Parse(m_rawData);
    if (!bmp)
        return std::nullopt;
    const auto [width, height] = bmp->size;
    // The 2 counts the words for width and height: 176 by 220 needs 2 * (2 + 38720) = 77444 bytes.
    if (capacity < sizeof(std::uint16_t) * (2 + static_cast<std::size_t>(width) * height)) {
        MessageBox("Exceeded limitation: DD16");
        return std::nullopt;
    }
    if (bmp->bitsPerPixel != 16 && bmp->bitsPerPixel != 32) {
        MessageBox(Format("Incompatiable system configuration [SCP-%d]", bmp->bitsPerPixel));
        return std::nullopt;
    }

    ByteWriter out;
    out.U16(width).U16(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const ByteView pixel = bmp->Row(y).subspan(x * bmp->bitsPerPixel / 8);
            out.U16(bmp->bitsPerPixel == 32 ? From32Bits(pixel, greenFive) : From555(pixel));
        }
    }
    return std::move(out.Data());
}
