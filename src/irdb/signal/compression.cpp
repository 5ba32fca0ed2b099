#include "irdb/signal/compression.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace {

constexpr std::size_t kMostSeparators = 10;
// In units of 100 ns. Frames part with a space of 5 ms at least. Nothing plays after a single frame sooner than 20 ms
// after it.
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

// The frames that repeat, in the order in which they are tried.
std::vector<Repeat> CompareFrames(ByteView pairs, std::vector<std::size_t> ends)
{
    const bool twoSeparators = ends.size() >= 2;
    ends.insert(ends.end(), 2, pairs.size());
    const ByteView first = pairs.first(ends[0]);
    const ByteView second = pairs.first(ends[1]).subspan(ends[0]);
    const ByteView third = pairs.first(ends[2]).subspan(ends[1]);

    std::vector<Repeat> repeats;
    if (std::ranges::equal(second, first))
        repeats.push_back({0, ends[0]});
    if (twoSeparators && std::ranges::equal(third, second))
        repeats.push_back({ends[0], ends[1]});
    if (second.size() <= first.size() && std::ranges::equal(second, first.last(second.size())))
        repeats.push_back({ends[0] - second.size(), ends[0]});
    if (twoSeparators && std::ranges::equal(third, first))
        repeats.push_back({0, ends[1]});
    return repeats;
}

// The first stretch, shortest first, that comes at least three times and goes on up to the last pair, whose space is
// the final gap, and that `plays` takes.
std::optional<Repeat> FindPeriod(ByteView pairs, int dataOffset, const std::function<bool(const Repeat&)>& plays)
{
    const int reach = static_cast<int>(std::min<std::size_t>(pairs.size() - 1, 255)) - dataOffset;
    for (int period = 3; period < reach / 2; ++period) {
        for (int start = 0; start + period < reach && start + 3 * period < std::ssize(pairs); ++start) {
            const Repeat repeat{static_cast<std::size_t>(start), static_cast<std::size_t>(start + period)};
            if (std::equal(pairs.begin() + start + period, pairs.end() - 1, pairs.begin() + start) && plays(repeat))
                return repeat;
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

std::uint32_t LengthOf(std::size_t nibble, std::span<const std::uint32_t> steps)
{
    return nibble >= 1 && nibble <= steps.size() ? steps[nibble - 1] : 0;
}

// Whether a receiver takes a played length for the heard one: within a quarter of it, or 100 us.
bool PlaysAs(std::uint32_t played, std::uint32_t heard)
{
    constexpr std::uint32_t kCloseEnough = 1000;
    return std::max(played, heard) - std::min(played, heard) <= std::max(heard / 4, kCloseEnough);
}

// Whether the pairs kept and then their repeated part over and over, as a held key sends them, give back every mark
// and space that was heard. The space after the last mark was not heard: the record's final gap stands for it. The
// repeated part ends in a gap that parts frames, so that a row of like bits within a frame is not taken for one; and
// what plays after the end of what was heard waits a gap, of 20 ms at least when the repeated part was not heard again
// whole, as after a single frame.
bool PlaysAsHeard(ByteView pairs, const Repeat& repeat, std::span<const std::uint32_t> heard,
                  std::span<const std::uint32_t> steps)
{
    if (repeat.keep > pairs.size() || repeat.from >= repeat.keep || 2 * pairs.size() != heard.size())
        return false;
    const std::size_t period = repeat.keep - repeat.from;
    const std::size_t playedPairs = repeat.keep + kPlayedTurns * period;
    if (SpaceOf(pairs[repeat.keep - 1], steps) < kShortestGap)
        return false;
    const auto played = [&](std::size_t state) {
        const std::size_t pair = state / 2 < repeat.keep ? state / 2 : repeat.from + (state / 2 - repeat.keep) % period;
        return LengthOf(state % 2 == 0 ? pairs[pair] >> 4 : pairs[pair] & 0x0F, steps);
    };
    for (std::size_t state = 0; state + 1 < heard.size(); ++state)
        if (!PlaysAs(played(state), heard[state]))
            return false;
    if (playedPairs <= pairs.size())
        return true;
    const bool heardAgain = pairs.size() >= repeat.keep + period;
    return played(heard.size() - 1) >= (heardAgain ? kShortestGap : kShortestRepeatGap);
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
// pairs differ too: the first turn of frames, from one of the first two on, that `plays` takes.
std::optional<Repeat> FindAlikeFrames(std::span<const std::uint32_t> lengths, std::size_t pairCount,
                                      const std::function<bool(const Repeat&)>& plays)
{
    const std::vector<std::size_t> ends = FindFrameGaps(lengths, pairCount);
    for (std::size_t period = 1; 2 * period <= ends.size(); ++period) {
        for (std::size_t first = 0; first < 2 && first + 2 * period <= ends.size(); ++first) {
            const Repeat repeat{first == 0 ? 0 : ends[first - 1], ends[first + period - 1]};
            if (plays(repeat))
                return repeat;
        }
    }
    return std::nullopt;
}

// The pairs with each length of the part that repeats played as the mean of that length over the turns heard, for a
// receiver that passes each frame of a held key more coarsely than their first may stand for the rest.
Bytes PlayedAsTheirMean(ByteView pairs, const Repeat& repeat, std::span<const std::uint32_t> heard,
                        const YRLearnTimeStep& steps)
{
    Bytes averaged = ToBytes(pairs);
    const std::size_t period = 2 * (repeat.keep - repeat.from);
    for (std::size_t state = 2 * repeat.from; state < 2 * repeat.keep && state < heard.size(); ++state) {
        double sum = 0;
        int turns = 0;
        for (std::size_t turn = state; turn + 1 < heard.size() || turn == state; turn += period, ++turns)
            sum += heard[turn];
        const auto nibble = static_cast<std::uint8_t>(1 + steps.IndexOf(static_cast<std::uint32_t>(sum / turns)));
        std::uint8_t& pair = averaged[state / 2];
        pair = state % 2 == 0 ? static_cast<std::uint8_t>(nibble << 4 | (pair & 0x0F)) : (pair & 0xF0) | nibble;
    }
    return averaged;
}

// How far a step may lie from a length that it stands for, in units of 100 ns: at a scale of 1, 5 % or 50 us, less what
// a record's counts round off; at a scale of 5, a quarter.
double Tolerance(std::uint32_t length, double scale)
{
    constexpr double kRoundedOff = 5;
    return std::max(scale * length / 20, 500.0) - kRoundedOff;
}

// Groups neighbouring lengths, smallest first, each group as many as one step can stand for within the tolerance at
// that scale; none when that takes more than `most`. Each group's step lies equally far from its ends, by their
// tolerance.
std::vector<std::uint32_t> GroupLengths(std::span<const std::uint32_t> ascending, double scale, std::size_t most)
{
    std::vector<std::uint32_t> steps;
    for (std::size_t first = 0; first < ascending.size();) {
        if (steps.size() == most)
            return {};
        const double low = ascending[first];
        const double lowTolerance = Tolerance(ascending[first], scale);
        std::size_t last = first;
        while (last + 1 < ascending.size() &&
               ascending[last + 1] - Tolerance(ascending[last + 1], scale) <= low + lowTolerance)
            ++last;
        const double high = ascending[last];
        const double highTolerance = Tolerance(ascending[last], scale);
        // A record plays a time value some 0.7 us short: one count less, and cut to 100 ns.
        constexpr double kPlayedShort = 7;
        steps.push_back(static_cast<std::uint32_t>(
            std::lround((low * highTolerance + high * lowTolerance) / (lowTolerance + highTolerance) + kPlayedShort)));
        first = last + 1;
    }
    return steps;
}

} // namespace

YRLearnTimeStep::YRLearnTimeStep(std::span<const std::uint32_t> stateLengths)
    : m_lengths(stateLengths.begin(), stateLengths.end())
{
    std::ranges::sort(m_lengths);
    m_lengths.erase(std::unique(m_lengths.begin(), m_lengths.end()), m_lengths.end());
    if (m_lengths.size() > kMostSteps)
        Fit(std::move(m_lengths));
    std::ranges::reverse(m_lengths);
}

// The tolerance itself when that leaves few enough steps, so that lengths that a receiver passes a little differently
// from one frame to the next share one; else the smallest scale of it that does, found by halving. At a scale of 19 a
// step stands for lengths up to 39 times apart, and twelve steps for any that a signal has.
void YRLearnTimeStep::Fit(std::vector<std::uint32_t> ascending)
{
    if (m_lengths = GroupLengths(ascending, 1, kMostSteps); !m_lengths.empty())
        return;
    double enough = 19;
    double tooLittle = 1;
    for (int round = 0; round < 40; ++round) {
        const double scale = (tooLittle + enough) / 2;
        (GroupLengths(ascending, scale, kMostSteps).empty() ? tooLittle : enough) = scale;
    }
    m_lengths = GroupLengths(ascending, enough, kMostSteps);
    if (m_lengths.empty())
        m_lengths = GroupLengths(ascending, enough, ascending.size());
    m_lengths.erase(std::unique(m_lengths.begin(), m_lengths.end()), m_lengths.end());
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

    const std::function<bool(const Repeat&)> plays = [&](const Repeat& repeat) {
        return PlaysAsHeard(bits.pairs, repeat, stateLengths, lengths);
    };
    std::optional<Repeat> repeat;
    for (const Repeat& candidate : CompareFrames(bits.pairs, ends))
        if (!repeat && plays(candidate))
            repeat = candidate;
    if (!repeat)
        repeat = FindPeriod(bits.pairs, dataOffset, plays);
    if (!repeat)
        repeat = FindAlikeFrames(stateLengths, bits.pairs.size(), plays);
    if (!repeat) {
        // Only for a part heard three times, so that the two halves of one frame are never taken for a held key.
        repeat = FindAlikeFrames(stateLengths, bits.pairs.size(), [&](const Repeat& candidate) {
            if (bits.pairs.size() < candidate.keep + 2 * (candidate.keep - candidate.from))
                return false;
            Bytes averaged = PlayedAsTheirMean(bits.pairs, candidate, stateLengths, steps);
            if (!PlaysAsHeard(averaged, candidate, stateLengths, lengths))
                return false;
            bits.pairs = std::move(averaged);
            return true;
        });
    }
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
