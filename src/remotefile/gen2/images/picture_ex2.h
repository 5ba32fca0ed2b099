#pragma once

#include "platform/ui/drawing/picture.h"

class R2DKLImage;

// A picture on its way into a configuration.
class CPictureEx2 : public CPictureEx {
public:
    ByteView GetRawData() const { return m_rawData; }
    bool StoreToDKLImage(const R2DKLImage& image) const;

    // For a BMP picture of 16 or 32 bits: its width, its height and its pixels as 5-6-5 words. `greenFive` clears the
    // lowest green bit. Tells the user about another depth, or a result of more than `capacity` bytes.
    std::optional<Bytes> DIB_To_DIB16BMP(bool greenFive, std::size_t capacity) const;
};
