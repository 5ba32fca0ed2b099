/*
 * Draws stored pictures pixel by pixel and turns palette indexes into colours. The bits of
 * `format` choose between two decoders, one for rows of packed pixels and one for runs of greys,
 * and both stop at the end of the data or of the picture. Data that end early therefore leave the
 * remaining pixels as they were. Rendering creates a bitmap and uses the same drawing path.
 */
#include "browser/model/bitmap.h"

#include "platform/trace.h"
#include "platform/ui/drawing/dc.h"

#include <array>

namespace {

constexpr int kCubeSide = 6;
constexpr int kCubeStep = 51;
constexpr int kCubeColors = kCubeSide * kCubeSide * kCubeSide;
constexpr std::array<COLORREF, 24> kFixedColors{0xF0D0C0, 0xF0B090, 0xF09070, 0xD07050, 0xE06030, 0xE05040,
                                                0xC04020, 0xB03020, 0xD0A0A0, 0xA07070, 0x905050, 0x724030,
                                                0x803030, 0x702020, 0x701010, 0x501010, 0xD0B0D0, 0xB090B0,
                                                0x908090, 0xA080A0, 0x908090, 0x907090, 0x807080, 0x806080};
// 216 + 24 = 240, which leaves the indexes 240 to 255 for the greys.
constexpr int kFirstGrey = kCubeColors + kFixedColors.size();
constexpr std::array<COLORREF, 4> kGreyCodes{0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF};

constexpr std::size_t kTracedBytes = 100;
// The limit is 1,048,576 pixels; a picture of 1024 by 1024 is still rendered.
constexpr std::int64_t kMostRenderedPixels = 1 << 20;
constexpr unsigned kRunMark = 0x80;
constexpr int kShortestRun = 4;

COLORREF Grey(unsigned bits)
{
    // Only the two lowest bits count, so callers may pass a shifted byte without masking it.
    return kGreyCodes[bits & 3];
}

// Rows of pixels packed from the highest bits of each byte down. Each row is padded to a multiple of `rowUnit` bytes.
template <typename ColorOf>
void DrawRows(CDC& dc, const CRect& place, ByteView data, int bitsPerPixel, int rowUnit, ColorOf colorOf)
{
    const int unitBits = 8 * rowUnit;
    // Rounds each row up to whole units. With 2 bits for each pixel and units of 2 bytes, 5 pixels
    // (10 bits) take 2 bytes and 9 pixels (18 bits) take 4.
    const std::size_t rowBytes = (place.Width() * bitsPerPixel + unitBits - 1) / unitBits * rowUnit;
    for (int y = 0; y < place.Height(); ++y) {
        for (int x = 0; x < place.Width(); ++x) {
            const int bit = x * bitsPerPixel;
            const std::size_t at = y * rowBytes + bit / 8;
            // The offsets never go down from here, so the first pixel beyond the data ends the
            // picture.
            if (at >= data.size())
                return;
            // The leftmost pixel is in the highest bits: for the second 2-bit pixel the shift is 8
            // - 2 - 2 = 4. This needs a pixel size that divides 8, so that no pixel crosses a
            // byte.
            const unsigned value = data[at] >> (8 - bitsPerPixel - bit % 8) & ((1 << bitsPerPixel) - 1);
            dc.SetPixel(place.TopLeft() + CPoint{x, y}, colorOf(value));
        }
    }
}

// Each byte is either a run of one grey or three single pixels.
void DrawGreyRuns(CDC& dc, const CRect& place, ByteView data)
{
    // Counts pixels over the whole picture, so a run may go on into the next row. With a width of
    // 10, pixel 25 is at x 5, y 2.
    int drawn = 0;
    const auto put = [&](unsigned grey, int count) {
        for (; count > 0 && drawn / place.Width() < place.Height(); --count, ++drawn)
            dc.SetPixel(place.TopLeft() + CPoint{drawn % place.Width(), drawn / place.Width()}, Grey(grey));
    };
    for (const std::uint8_t byte : data) {
        if (byte & kRunMark) {
            // Five bits hold the length less 4, giving runs of 4 to 35, and the lowest two the
            // grey. 0x85 is 5 pixels of grey 1.
            put(byte, (byte >> 2 & 0x1F) + kShortestRun);
            continue;
        }
        // The leftmost pixel comes from the highest pair: 0x1B gives the greys 1, 2 and 3.
        for (const int shift : {4, 2, 0})
            put(byte >> shift, 1);
    }
}

void TraceStart(ByteView data)
{
    CString text = "\n";
    for (const std::uint8_t byte : data.first(std::min(data.size(), kTracedBytes)))
        text += Format("%02X ", byte);
    Trace(text);
}

} // namespace

COLORREF UBPaletteColor(std::uint8_t index)
{
    if (index < kCubeColors) {
        // The index is a number in base 6 with red as its lowest digit. Index 8 is 2 + 1 * 6,
        // which gives RGB(102, 51, 0).
        const auto level = [index](int stride) { return index / stride % kCubeSide * kCubeStep; };
        return RGB(level(1), level(kCubeSide), level(kCubeSide * kCubeSide));
    }
    if (index < kFirstGrey)
        return kFixedColors[index - kCubeColors];
    // Runs from 255 at index 240 down to 15 at index 255.
    const int grey = 255 - 16 * (index - kFirstGrey);
    return RGB(grey, grey, grey);
}

bool UBItemBitmap::Draw(CDC& dc, CPoint topLeft) const
{
    if (!HasData())
        return false;
    const CRect place = CRect::At(topLeft, size);
    const bool compressed = format & kCompressed;
    // At depth 0, `format` also holds the two greys: 0x00C0 draws set bits with grey 3 and clear
    // bits with grey 0.
    const unsigned depth = format & kDepthBits;
    if (compressed)
        TraceStart(*pixels);
    // Must come before the decoders, because DrawGreyRuns divides by the width.
    if (place.IsRectEmpty())
        return true;

    // Compressed 8-bit pictures are of a kind that we cannot draw.
    if (depth == 0)
        DrawRows(dc, place, *pixels, 1, 1, [this](unsigned bit) { return Grey(format >> (bit ? 6 : 4)); });
    else if (depth == 1 && compressed)
        DrawGreyRuns(dc, place, *pixels);
    else if (depth == 1)
        DrawRows(dc, place, *pixels, 2, 2, Grey);
    else if (!compressed)
        DrawRows(dc, place, *pixels, 8, 1, UBPaletteColor);
    // True means that there were data, even for a kind of picture that draws nothing.
    return true;
}

CBitmap UBItemBitmap::Render() const
{
    // The product is taken in 64 bits, as a large width and height could overflow an int.
    if (!HasData() || std::int64_t{size.cx} * size.cy > kMostRenderedPixels)
        return {};
    CBitmap bitmap(size);
    CDC dc(bitmap);
    Draw(dc, {});
    return bitmap;
}
