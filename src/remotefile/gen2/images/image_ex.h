#pragma once

#include "remotefile/gen2/handles/pictures/image.h"

#include <array>

class CBitmap;
class CPictureEx2;

// Draws a stored image, and turns screen bitmaps into the remote's pixel formats.
class R2DKLImageEx {
public:
    using RGBQUAD = std::array<std::uint8_t, 4>;
    struct Colormapped {
        Bytes indices;
        std::vector<RGBQUAD> palette;
    };

    static constexpr std::size_t kUsualCapacity = 600000;

    R2DKLImageEx() = default;
    explicit R2DKLImageEx(const R2DKLImage& image) : m_image(image) {}

    void From(const R2DKLImage& image) { m_image = image; }

    // These replace the image's data, with 16-bit or with black and white pixels. A bitmap whose 16-bit form exceeds
    // the capacity is refused with a message, and the image stays as it was.
    bool LoadFromDibBits(const CBitmap& bitmap, bool compress, std::size_t capacity = kUsualCapacity) const;
    bool LoadFromDibBitsMONO2BITS(const CBitmap& bitmap, bool allBlack) const;
    // Replaces the image with a picture of 240 by 320 pixels that has it, unscaled, at the top left.
    bool StretchImage() const;

    // What the data say, whatever size was stored with them.
    CSize GetDimension() const;
    // In a picture file, white is transparent.
    void Draw(CDC& dc, CPoint topLeft) const;
    // Only for picture files.
    bool CopyToBmpFile(const CString& path) const;
    // Not supported: always false.
    bool Save2BMP16bits() const { return false; }

    // A BMP file from one byte for each pixel. GetStatus says "OK", or why there is none.
    std::optional<Bytes> SaveBMP_ToBuffer(ByteView pixels, CSize size, int bitsPerPixel,
                                          std::span<const RGBQUAD> palette);
    const CString& GetStatus() const { return m_status; }
    // Shades of grey from three bytes for each pixel; nothing when the pixels are too few.
    static std::optional<Colormapped> MakeColormapped_16bits(ByteView pixels, CSize size, int stride, int colors);

private:
    CPictureEx2 w_Decode() const;

    CString m_status;
    R2DKLImage m_image;
};
