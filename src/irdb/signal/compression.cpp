#include "irdb/signal/compression.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

constexpr std::size_t kMostLengths = 250;
constexpr std::size_t kMostSeparators = 10;
// In units of 100 ns. Frames part with a space of 5 ms at least; one that is played again waits 20 ms at least.
constexpr std::uint32_t kShortestGap = 50'000;
constexpr std::uint32_t kShortestRepeatGap = 200'000;
// A record plays its repeated part twice after the pairs.
constexpr std::size_t kPlayedTurns = 2;

struct Repeat {
    std::size_t from;
    std::size_t keep;
};

// How many pairs there are up to the end of each frame. A frame ends in one of the two longest spaces.
std::vector<std::size_t> FindFrameEnds(ByteView pairs, std::span<const std::uint32_t> lengths)
{
    const int lastSeparator = lengths[0] > 2 * std::uint64_t{lengths[1]} ? 1 : 2;
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i < pairs.size() && ends.size() < kMostSeparators; ++i)
        if ((pairs[i] & 0x0F) <= lastSeparator)
            ends.push_back(i + 1);
    return ends;
}

std::optional<Repeat> CompareFrames(ByteView pairs, std::vector<std::size_t> ends)
{
    const bool twoSeparators = ends.size() >= 2;
    ends.insert(ends.end(), 2, pairs.size());
    const ByteView first = pairs.first(ends[0]);
    const ByteView second = pairs.first(ends[1]).subspan(ends[0]);
    const ByteView third = pairs.first(ends[2]).subspan(ends[1]);

    if (std::ranges::equal(second, first))
        return Repeat{0, ends[0]};
    if (twoSeparators && std::ranges::equal(third, second))
        return Repeat{ends[0], ends[1]};
    if (second.size() <= first.size() && std::ranges::equal(second, first.last(second.size())))
        return Repeat{ends[0] - second.size(), ends[0]};
    if (twoSeparators && std::ranges::equal(third, first))
        return Repeat{0, ends[1]};
    return std::nullopt;
}

// The shortest stretch that comes at least three times and goes on up to the last pair, whose space is the final gap.
// A row of equal bits inside a frame is no such stretch.
std::optional<Repeat> FindPeriod(ByteView pairs, int dataOffset)
{
    const int reach = static_cast<int>(std::min<std::size_t>(pairs.size() - 1, 255)) - dataOffset;
    for (int period = 3; period < reach / 2; ++period) {
        for (int start = 0; start + period < reach && start + 3 * period < std::ssize(pairs); ++start) {
            if (std::equal(pairs.begin() + start + period, pairs.end() - 1, pairs.begin() + start))
                return Repeat{static_cast<std::size_t>(start), static_cast<std::size_t>(start + period)};
        }
    }
    return std::nullopt;
}

// The length of the space that ends a pair, by its step; 0 for a step that the table lacks.
std::uint32_t SpaceOf(std::uint8_t pair, std::span<const std::uint32_t> steps)
{
    const std::size_t step = (pair & 0x0Fu) - 1u;
    return step < steps.size() ? steps[step] : 0;
}

// Whether the pairs kept and then their repeated part over and over begin with every pair that was heard. The space
// after the last mark was not heard: the record's final gap stands for it. A repeat must have been heard once at least,
// and one that was heard more often than a record plays it must be a frame: it ends in a gap, and so is what a held
// key sends, not a row of like bits within a frame.
bool PlaysAsHeard(ByteView heard, const Repeat& repeat, std::span<const std::uint32_t> steps)
{
    if (repeat.keep > heard.size() || repeat.from > repeat.keep)
        return false;
    const std::size_t period = repeat.keep - repeat.from;
    if (period == 0)
        return repeat.keep == heard.size();
    if (heard.size() < repeat.keep + period)
        return false;
    for (std::size_t i = repeat.keep; i < heard.size(); ++i) {
        const std::uint8_t played = heard[repeat.from + (i - repeat.keep) % period];
        const std::uint8_t mask = i + 1 == heard.size() ? 0xF0 : 0xFF;
        if ((played & mask) != (heard[i] & mask))
            return false;
    }
    return heard.size() <= repeat.keep + kPlayedTurns * period ||
           SpaceOf(heard[repeat.keep - 1], steps) >= kShortestGap;
}

// Whether a receiver would take two lengths for the same: within a quarter of the longer, or 200 us. Lengths that
// stand for different bits of the common protocols lie farther apart.
bool Alike(std::uint32_t a, std::uint32_t b)
{
    constexpr std::uint32_t kCloseEnough = 2000;
    return std::max(a, b) - std::min(a, b) <= std::max(std::max(a, b) / 4, kCloseEnough);
}

// The frames of a signal, in pairs: each ends in a space long enough to part frames, or at the signal's end.
std::vector<std::size_t> FindFrameGaps(std::span<const std::uint32_t> lengths, std::size_t pairCount)
{
    std::vector<std::size_t> ends;
    for (std::size_t pair = 0; pair + 1 < pairCount; ++pair)
        if (2 * pair + 1 < lengths.size() && lengths[2 * pair + 1] >= kShortestGap)
            ends.push_back(pair + 1);
    ends.push_back(pairCount);
    return ends;
}

// For frames whose lengths differ a little from one frame to the next, as a receiver passes them, so that their
// pairs differ too: the frames from one of the first two on repeat, in turns of one frame or more, each alike the
// frame that it repeats in all but its gap.
std::optional<Repeat> FindAlikeFrames(std::span<const std::uint32_t> lengths, std::size_t pairCount)
{
    const std::vector<std::size_t> ends = FindFrameGaps(lengths, pairCount);
    const auto begin = [&](std::size_t frame) { return frame == 0 ? 0 : ends[frame - 1]; };
    const auto alike = [&](std::size_t frame, std::size_t model) {
        const std::size_t size = ends[frame] - begin(frame);
        if (size != ends[model] - begin(model))
            return false;
        for (std::size_t i = 0; i + 1 < 2 * size; ++i)
            if (!Alike(lengths[2 * begin(frame) + i], lengths[2 * begin(model) + i]))
                return false;
        return true;
    };
    for (std::size_t period = 1; 2 * period <= ends.size(); ++period) {
        for (std::size_t first = 0; first < 2 && first + 2 * period <= ends.size(); ++first) {
            bool repeats = true;
            for (std::size_t frame = first + period; repeats && frame < ends.size(); ++frame)
                repeats = alike(frame, first + (frame - first) % period);
            if (repeats)
                return Repeat{begin(first), ends[first + period - 1]};
        }
    }
    return std::nullopt;
}

} // namespace

YRLearnTimeStep::YRLearnTimeStep(std::span<const std::uint32_t> stateLengths)
{
    for (const std::uint32_t length : stateLengths)
        if (m_lengths.size() < kMostLengths && std::ranges::find(m_lengths, length) == m_lengths.end())
            m_lengths.push_back(length);
    std::ranges::sort(m_lengths, std::greater());

    for (std::uint32_t tolerance = 25600; m_lengths.size() > kMostSteps && tolerance >= 2;
         tolerance -= std::max(tolerance / 10, 1u))
        Cluster(tolerance);
}

void YRLearnTimeStep::Cluster(std::uint32_t tolerance)
{
    const std::uint32_t window = 2 * std::max((m_lengths.front() - m_lengths.back()) / tolerance, 1u);
    std::vector<std::uint32_t> means;
    for (auto first = m_lengths.begin(); first != m_lengths.end();) {
        const auto end = std::find_if(first, m_lengths.end(), [&](auto length) { return *first - length > window; });
        means.push_back(static_cast<std::uint32_t>(std::accumulate(first, end, std::int64_t{0}) / (end - first)));
        first = end;
    }
    m_lengths = std::move(means);
}

int YRLearnTimeStep::IndexOf(std::uint32_t length) const
{
    std::size_t index = 0;
    for (; index + 1 < m_lengths.size(); ++index) {
        const std::uint32_t midpoint = std::midpoint(m_lengths[index + 1], m_lengths[index]);
        if (std::uint64_t{length} + 1 >= midpoint)
            break;
    }
    return static_cast<int>(index);
}

LearnedBits wl_StoreBits(std::span<const std::uint32_t> stateLengths, const YRLearnTimeStep& steps)
{
    const auto nibble = [&](std::size_t i) {
        return 1 + (i < stateLengths.size() ? steps.IndexOf(stateLengths[i]) : 0);
    };
    LearnedBits bits;
    for (std::size_t i = 0; i < stateLengths.size(); i += 2)
        bits.pairs.push_back(static_cast<std::uint8_t>(nibble(i) << 4 | nibble(i + 1)));
    return bits;
}

void wl_ProcessForRepeat(LearnedBits& bits, std::span<const std::uint32_t> stateLengths, const YRLearnTimeStep& steps,
                         int dataOffset)
{
    const std::vector<std::uint32_t>& lengths = steps.GetLengths();
    if (lengths.size() < 2)
        return;
    const std::vector<std::size_t> ends = FindFrameEnds(bits.pairs, lengths);
    if (ends.empty())
        return;

    const auto asHeard = [&](std::optional<Repeat> repeat) {
        return repeat && PlaysAsHeard(bits.pairs, *repeat, lengths) ? repeat : std::nullopt;
    };
    auto repeat = asHeard(CompareFrames(bits.pairs, ends));
    if (!repeat)
        repeat = asHeard(FindPeriod(bits.pairs, dataOffset));
    if (!repeat)
        repeat = FindAlikeFrames(stateLengths, bits.pairs.size());
    if (repeat) {
        bits.repeatFrom = repeat->from;
        bits.pairs.resize(repeat->keep);
        return;
    }
    // The pairs stay whole. They are sent again after their last gap only when it is long enough to part two frames.
    if (SpaceOf(bits.pairs.back(), lengths) >= kShortestRepeatGap)
        bits.repeatFrom = 0;
    else
        bits.playOnce = true;
}
