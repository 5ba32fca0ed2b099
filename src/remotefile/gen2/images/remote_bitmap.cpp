/*
 * Codes 5-6-5 pixels into the run-length and two-level formats, and draws these and the raw one.
 * Both coders copy the size and then take the pixels in stored order, and no run word or word of
 * levels covers pixels of two rows. Plotter turns the stored order into screen positions, so Draw
 * only has to decode words. Pixels missing from the data are coded as 0 but end the drawing.
 */
#include "remotefile/gen2/images/remote_bitmap.h"

#include "platform/ui/drawing/dc.h"

using R2Torv::ImageType;

namespace remote_bitmap {
namespace {

constexpr std::size_t kSizeBytes = 4;
constexpr unsigned kRunMark = 0x20;
constexpr int kLongestRun = 254;
constexpr int kLevelsPerWord = 8;
constexpr unsigned kBlackLevel = 3;

COLORREF ColorOf(std::uint16_t pixel)
{
    return RGB((pixel >> 11) << 3, (pixel >> 5 & 0x3F) << 2, (pixel & 0x1F) << 3);
}

bool IsBlack(std::uint16_t pixel)
{
    // Nearly black counts too: on a scale of 256, each component must be below 16.
    return (pixel >> 11) < 2 && (pixel >> 5 & 0x3F) < 4 && (pixel & 0x1F) < 2;
}

int LevelShift(int x)
{
    // Two bits for each pixel, the leftmost highest: column 0 is shifted by 14 and column 7 by 0,
    // and column 8 starts a new word at 14.
    return 2 * (kLevelsPerWord - 1 - x % kLevelsPerWord);
}

ByteReader PixelsOf(ByteView data)
{
    return ByteReader(data.subspan(std::min(data.size(), kSizeBytes)));
}

class RunCoder {
public:
    explicit RunCoder(ByteWriter& out) : m_out(out) {}

    void Add(std::uint16_t color)
    {
        // Pixels A A A B become A, 0x0220, B: the colour, a run word for its two repeats, and the
        // next colour. A repeat beyond the longest run is written as a colour again.
        const bool repeats = color == m_last;
        if (repeats && m_repeats < kLongestRun) {
            ++m_repeats;
            return;
        }
        if (m_repeats > 0)
            m_out.U16(m_repeats == 1 ? m_last : RunWord());
        m_out.U16(color);
        m_repeats = 0;
        m_last = repeats ? kNoColor : color;
    }

    void EndRow()
    {
        if (m_repeats == 0)
            return;
        m_out.U16(RunWord());
        m_repeats = 0;
        m_last = kNoColor;
    }

private:
    // Lies outside the 16-bit colours, so it equals none of them.
    static constexpr int kNoColor = -1;

    int RunWord() const { return m_repeats << 8 | kRunMark; }

    ByteWriter& m_out;
    int m_last = kNoColor;
    int m_repeats = 0;
};

// Places pixels in their stored order.
class Plotter {
public:
    Plotter(CDC& dc, CPoint at, CSize size) : m_dc(dc), m_at(at), m_size(size), m_next{0, size.cy - 1} {}

    // Without the test for a zero width, Put would never reach the end of a row.
    bool IsFull() const { return m_size.cx == 0 || m_next.y < 0; }
    int Column() const { return m_next.x; }

    void Put(COLORREF color, int count = 1)
    {
        for (; count > 0 && !IsFull(); --count) {
            m_dc.SetPixel(m_at + m_next, color);
            if (++m_next.x == m_size.cx)
                m_next = {0, m_next.y - 1};
        }
    }

private:
    CDC& m_dc;
    CPoint m_at;
    CSize m_size;
    CPoint m_next;
};

void PutLevels(Plotter& plotter, std::uint16_t word)
{
    // Whatever is left of the word at the end of a row is padding.
    do {
        // Only both bits set mean black. In a row of 10, the second word gives columns 8 and 9;
        // then the column wraps to 0, which ends the loop.
        const bool black = (word >> LevelShift(plotter.Column()) & kBlackLevel) == kBlackLevel;
        plotter.Put(black ? RGB(0, 0, 0) : RGB(255, 255, 255));
    } while (plotter.Column() % kLevelsPerWord != 0);
}

} // namespace

bool IsRemoteType(ImageType type)
{
    return type == ImageType::Raw16 || type == ImageType::RunLength16 || type == ImageType::TwoLevel;
}

CSize SizeOf(ByteView data)
{
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    ByteReader(data).Read(width, height);
    return {width, height};
}

Bytes RunLengthCoded(ByteView raw)
{
    const CSize size = SizeOf(raw);
    ByteReader in = PixelsOf(raw);
    ByteWriter out;
    RunCoder coder(out.U16(size.cx).U16(size.cy));
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x)
            coder.Add(in.U16().value_or(0));
        coder.EndRow();
    }
    return std::move(out.Data());
}

Bytes TwoLevelCoded(ByteView raw, bool allBlack)
{
    const CSize size = SizeOf(raw);
    ByteReader in = PixelsOf(raw);
    ByteWriter out;
    out.U16(size.cx).U16(size.cy);
    for (int y = 0; y < size.cy; ++y) {
        unsigned word = 0;
        for (int x = 0; x < size.cx; ++x) {
            if (IsBlack(in.U16().value_or(0)) || allBlack)
                word |= kBlackLevel << LevelShift(x);
            // A word is written when it is full or the row ends, so a row of 10 takes two words,
            // and the exchange clears the bits for the next one.
            if (LevelShift(x) == 0 || x == size.cx - 1)
                out.U16(std::exchange(word, 0));
        }
    }
    return std::move(out.Data());
}

void Draw(CDC& dc, CPoint at, ImageType type, ByteView data)
{
    Plotter plotter(dc, at, SizeOf(data));
    ByteReader in = PixelsOf(data);
    // Kept from word to word, since a run repeats the colour before it.
    COLORREF color = 0;
    for (std::uint16_t word = 0; !plotter.IsFull() && in.Read(word);) {
        if (type == ImageType::TwoLevel) {
            PutLevels(plotter, word);
        } else if (type == ImageType::RunLength16 && word & kRunMark) {
            // 0x0320 repeats the last colour three times. In raw pixels bit 5 is simply part of
            // green, hence the test of the type.
            plotter.Put(color, word >> 8);
        } else {
            color = ColorOf(word);
            plotter.Put(color);
        }
    }
}

} // namespace remote_bitmap
