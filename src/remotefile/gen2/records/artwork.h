#pragma once

// The images, fonts and indicators of a file.

#include "platform/bytes.h"
#include "remotefile/gen2/ids.h"

#include <array>

class R2VZObjArchive;

struct R2VZObjImage {
    void Read(R2VZObjArchive& in);
    void Write(R2VZObjArchive& out) const;

    std::uint16_t id = 0;
    R2Torv::ImageType type = R2Torv::ImageType::None;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    Bytes data;
    std::array<std::uint8_t, 4> carriedOver{};
    std::uint32_t originalSize = 0;
    CString fileName;
    CString themeFileName;
    // Where the last save put the record.
    std::uint32_t position = 0;
};

struct R2VZObjImageList {
    R2VZObjImage* Create();
    R2VZObjImage* Find(int id);
    // Another image with the same data, whatever its type.
    const R2VZObjImage* DuplicateOf(const R2VZObjImage& image) const;
    int CountPCOnly() const;

    void Read(R2VZObjArchive& in);
    void Write(R2VZObjArchive& out);

    // In ascending id.
    std::vector<R2VZObjImage> items;
};

struct R2VZObjFont {
    bool AppendGlyph(int code, ByteView glyph);
    std::optional<ByteView> Glyph(int code) const;

    void Read(R2VZObjArchive& in);
    void Write(R2VZObjArchive& out) const;

    std::uint8_t id = 0;
    std::uint16_t carriedOverWord = 0;
    std::uint8_t height = 0;
    std::uint8_t width = 0;
    std::uint8_t bytesPerLine = 0;
    std::uint8_t carriedOverByte = 0;
    std::uint8_t highestCode = 0;
    std::uint8_t bytesPerGlyph = 0;
    Bytes glyphs;
};

using VZOBJ_INDICATOR_SLIDE = Bytes;

struct R2VZObjIndicator {
    static constexpr std::size_t kMostSlides = 255;

    // Slides are stored with an even length, and keep it from then on.
    void PadSlides();
    bool HasSameSlides(const R2VZObjIndicator& other) const;

    void Read(R2VZObjArchive& in);
    void Write(R2VZObjArchive& out) const;

    std::uint16_t id = 0;
    R2Torv::ImageType imageType = R2Torv::ImageType::None;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::vector<VZOBJ_INDICATOR_SLIDE> slides;
};

using R2VZObjFontList = std::vector<R2VZObjFont>;
using R2VZObjIndicatorList = std::vector<R2VZObjIndicator>;
