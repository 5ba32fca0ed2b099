#include "remotefile/gen2/records/artwork.h"

#include "remotefile/gen2/records/table.h"
#include "remotefile/record_search.h"

using R2Torv::ImageType;

namespace {

constexpr R2TableForm kImageTable{.evenRecords = true};
constexpr int kLastImageId = 65534;

constexpr std::size_t kFontHeadBytes = 10;
constexpr int kLastGlyphCode = 255;
constexpr int kGlyphCodeBits = 0x7F;

// A byte that is followed by an unused one.
template <typename T>
T ReadPaddedByte(R2VZObjArchive& in)
{
    return static_cast<T>(in.Get<std::uint16_t>() & 0xFF);
}

Bytes PaddedToEven(Bytes slide)
{
    slide.resize(slide.size() + slide.size() % 2);
    return slide;
}

} // namespace

void R2VZObjImage::Read(R2VZObjArchive& in)
{
    type = ReadPaddedByte<ImageType>(in);
    in >> width >> height;
    data = in.ReadBlock(in.Get<std::uint32_t>());
    in.ReadExactly(carriedOver);
    in >> originalSize >> fileName >> themeFileName;
}

void R2VZObjImage::Write(R2VZObjArchive& out) const
{
    out << static_cast<std::uint16_t>(type) << width << height << StoredCount<std::uint32_t>(data.size());
    out.Write(data);
    out.Write(carriedOver);
    out << (type == ImageType::CompressedPictureFile ? originalSize : 0) << fileName << themeFileName;
}

R2VZObjImage* R2VZObjImageList::Create()
{
    const auto id = LowestFreeId(items, 1, kLastImageId);
    if (!id)
        return nullptr;
    const auto place = std::ranges::lower_bound(items, *id, {}, &R2VZObjImage::id);
    return &*items.insert(place, {.id = static_cast<std::uint16_t>(*id)});
}

R2VZObjImage* R2VZObjImageList::Find(int id)
{
    const auto found = std::ranges::lower_bound(items, id, {}, &R2VZObjImage::id);
    return found != items.end() && found->id == id ? &*found : nullptr;
}

const R2VZObjImage* R2VZObjImageList::DuplicateOf(const R2VZObjImage& image) const
{
    return FindRecord(items,
                      [&](const R2VZObjImage& other) { return other.id != image.id && other.data == image.data; });
}

int R2VZObjImageList::CountPCOnly() const
{
    return static_cast<int>(std::ranges::count_if(items, [](const R2VZObjImage& image) {
        return image.type == ImageType::PictureFile || image.type == ImageType::CompressedPictureFile;
    }));
}

void R2VZObjImageList::Read(R2VZObjArchive& in)
{
    ReadRecords(in, items, kImageTable);
    // To a graphic, id 0 means "no image".
    std::erase_if(items, [](const R2VZObjImage& image) { return image.id == 0; });
    std::ranges::sort(items, {}, &R2VZObjImage::id);
    const auto sameId = [](const R2VZObjImage& a, const R2VZObjImage& b) { return a.id == b.id; };
    items.erase(std::unique(items.begin(), items.end(), sameId), items.end());
}

void R2VZObjImageList::Write(R2VZObjArchive& out)
{
    const auto entries = WriteRecords(out, items, kImageTable);
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].position = entries[i].position;
}

bool R2VZObjFont::AppendGlyph(int code, ByteView glyph)
{
    if (code < 0 || code > kLastGlyphCode || bytesPerGlyph == 0 || glyph.size() < bytesPerGlyph)
        return false;
    const std::size_t offset = code * bytesPerGlyph;
    if (offset > glyphs.size())
        return false;
    glyphs.resize(std::max(glyphs.size(), offset + bytesPerGlyph));
    std::ranges::copy(glyph.first(bytesPerGlyph), glyphs.data() + offset);
    highestCode = std::max<int>(highestCode, code);
    return true;
}

std::optional<ByteView> R2VZObjFont::Glyph(int code) const
{
    ByteReader table(glyphs);
    if (bytesPerGlyph == 0 || !table.Seek((code & kGlyphCodeBits) * bytesPerGlyph))
        return std::nullopt;
    return table.Take(bytesPerGlyph);
}

void R2VZObjFont::Read(R2VZObjArchive& in)
{
    const auto length = in.Get<std::uint16_t>();
    if (length < kFontHeadBytes)
        throw CArchiveException(CArchiveException::badData);
    in >> carriedOverWord >> height >> width >> bytesPerLine >> carriedOverByte >> highestCode >> bytesPerGlyph;
    glyphs = in.ReadBlock(length - kFontHeadBytes);
}

void R2VZObjFont::Write(R2VZObjArchive& out) const
{
    out << StoredCount<std::uint16_t>(kFontHeadBytes + glyphs.size());
    out << carriedOverWord << height << width << bytesPerLine << carriedOverByte << highestCode << bytesPerGlyph;
    out.Write(glyphs);
}

void R2VZObjIndicator::PadSlides()
{
    for (Bytes& slide : slides)
        slide = PaddedToEven(std::move(slide));
}

bool R2VZObjIndicator::HasSameSlides(const R2VZObjIndicator& other) const
{
    return std::ranges::equal(slides, other.slides, {}, PaddedToEven, PaddedToEven);
}

void R2VZObjIndicator::Read(R2VZObjArchive& in)
{
    slides.resize(ReadPaddedByte<std::size_t>(in));
    imageType = ReadPaddedByte<ImageType>(in);
    in >> width >> height;
    for (Bytes& slide : slides)
        slide = in.ReadBlock(in.Get<std::uint32_t>());
}

void R2VZObjIndicator::Write(R2VZObjArchive& out) const
{
    out << static_cast<std::uint16_t>(slides.size()) << static_cast<std::uint16_t>(imageType) << width << height;
    for (const Bytes& slide : slides) {
        out << StoredCount<std::uint32_t>(slide.size());
        out.Write(slide);
    }
}
