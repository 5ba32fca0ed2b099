/*
 * Computes, writes and checks the layout of BMP files. Headers and Parse share the header sizes,
 * and both rely on RowBytes for the padded length of a row. A parsed file keeps a view of its
 * rows, from which Row cuts single ones.
 */
#include "platform/ui/drawing/bmp_file.h"

namespace {

constexpr std::string_view kMagic = "BM";
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr std::size_t kHeaderBytes = 14 + kInfoHeaderBytes;
constexpr std::size_t kPaletteEntryBytes = 4;

constexpr std::size_t kRowsOffsetField = 10;
constexpr std::size_t kWidthField = 18;
constexpr std::size_t kHeightField = 22;
constexpr std::size_t kDepthField = 28;

} // namespace

std::size_t BmpFile::RowBytes(int width, int bitsPerPixel)
{
    // Rounds up to whole 32-bit units: 3 pixels of 24 bits are 72 bits, so (72 + 31) / 32 * 4
    // gives 12 bytes.
    return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

ByteWriter BmpFile::Headers(CSize size, int bitsPerPixel, int colors)
{
    const std::size_t rowsOffset = kHeaderBytes + kPaletteEntryBytes * colors;
    const std::size_t rowsBytes = RowBytes(size.cx, bitsPerPixel) * size.cy;
    ByteWriter out;
    out.Append(AsBytes(kMagic)).U32(rowsOffset + rowsBytes).U32(0).U32(rowsOffset);
    out.U32(kInfoHeaderBytes).U32(size.cx).U32(size.cy).U16(1).U16(bitsPerPixel);
    out.U32(0).U32(rowsBytes).U32(0).U32(0).U32(colors).U32(colors);
    return out;
}

std::optional<BmpFile> BmpFile::Parse(ByteView file)
{
    if (file.size() < kHeaderBytes || !AsText(file).starts_with(kMagic))
        return std::nullopt;
    const CSize size{LoadNumber<std::int32_t>(file, kWidthField), LoadNumber<std::int32_t>(file, kHeightField)};
    const int depth = LoadNumber<std::uint16_t>(file, kDepthField);
    ByteReader in(file);
    // The height is tested first because it divides below; dividing also spares a product that
    // could overflow.
    if (size.cx < 1 || size.cy < 1 || !in.Seek(LoadNumber<std::uint32_t>(file, kRowsOffsetField)) ||
        RowBytes(size.cx, depth) > in.Remaining() / size.cy)
        return std::nullopt;
    return BmpFile{size, depth, file.subspan(in.Position())};
}

ByteView BmpFile::Row(int index) const
{
    const std::size_t length = RowBytes(size.cx, bitsPerPixel);
    // Index 0 is the bottom row of the picture.
    return rows.subspan(index * length, length);
}
