#include "irdb/signal/compression.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

constexpr std::size_t kMostLengths = 250;
constexpr std::size_t kMostSeparators = 10;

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

void wl_ProcessForRepeat(LearnedBits& bits, const YRLearnTimeStep& steps, int dataOffset)
{
    if (steps.GetLengths().size() < 2)
        return;
    const std::vector<std::size_t> ends = FindFrameEnds(bits.pairs, steps.GetLengths());
    if (ends.empty())
        return;

    auto repeat = CompareFrames(bits.pairs, ends);
    if (!repeat)
        repeat = FindPeriod(bits.pairs, dataOffset).value_or(Repeat{0, bits.pairs.size()});
    bits.repeatFrom = repeat->from;
    bits.pairs.resize(repeat->keep);
}
