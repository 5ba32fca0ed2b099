#include "irdb/signal/compression.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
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

std::size_t NibbleOf(ByteView pairs, std::size_t state)
{
    return state % 2 == 0 ? pairs[state / 2] >> 4 : pairs[state / 2] & 0x0F;
}

// Where the first frame ends: at the first space of 20 ms or more, or else at the first long enough to part frames, or
// with the signal. A frame may part its halves by a shorter gap than the one after it.
std::size_t FirstFrameEnd(std::span<const std::uint32_t> heard)
{
    std::size_t firstGap = heard.size();
    for (std::size_t state = 1; state + 1 < heard.size(); state += 2) {
        if (heard[state] >= kShortestRepeatGap)
            return state;
        if (heard[state] >= kShortestGap)
            firstGap = std::min(firstGap, state);
    }
    return firstGap;
}

// Whether the pairs kept and then their repeated part over and over, as a held key sends them, give back every mark
// and space that was heard: the first frame with the steps that it was heard with, so that it plays as closely as the
// steps can, and the rest as a receiver takes them. The space after the last mark was not heard: the record's final
// gap stands for it. The repeated part ends in a gap that parts frames, so that a row of like bits within a frame is
// not taken for one; and what plays after the end of what was heard waits a gap, of 20 ms at least unless the repeated
// part was heard twice more whole: after a single frame, or after two alike ones a short gap apart, as the halves of
// one frame may be, nothing plays again soon.
bool PlaysAsHeard(ByteView pairs, const Repeat& repeat, std::span<const std::uint32_t> heard,
                  const YRLearnTimeStep& steps)
{
    const std::vector<std::uint32_t>& lengths = steps.GetLengths();
    if (repeat.keep > pairs.size() || repeat.from >= repeat.keep || 2 * pairs.size() != heard.size())
        return false;
    const std::size_t period = repeat.keep - repeat.from;
    const std::size_t playedPairs = repeat.keep + kPlayedTurns * period;
    if (SpaceOf(pairs[repeat.keep - 1], lengths) < kShortestGap)
        return false;
    const auto played = [&](std::size_t state) {
        const std::size_t pair = state / 2 < repeat.keep ? state / 2 : repeat.from + (state / 2 - repeat.keep) % period;
        return NibbleOf(pairs, 2 * pair + state % 2);
    };
    const std::size_t firstFrameEnd = FirstFrameEnd(heard);
    for (std::size_t state = 0; state + 1 < heard.size(); ++state) {
        const std::size_t nibble = played(state);
        if (state < firstFrameEnd ? nibble != NibbleOf(pairs, state)
                                  : nibble < 1 || nibble > lengths.size() || !steps.TakesFor(nibble - 1, heard[state]))
            return false;
    }
    if (playedPairs <= pairs.size())
        return true;
    const bool heardTwiceAgain = pairs.size() >= repeat.keep + 2 * period;
    const std::size_t last = played(heard.size() - 1);
    return last >= 1 && last <= lengths.size() &&
           lengths[last - 1] >= (heardTwiceAgain ? kShortestGap : kShortestRepeatGap);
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
// pairs differ too: the first turn of frames, from one of the first two on and heard to begin again, that `plays`
// takes.
std::optional<Repeat> FindAlikeFrames(std::span<const std::uint32_t> lengths, std::size_t pairCount,
                                      const std::function<bool(const Repeat&)>& plays)
{
    const std::vector<std::size_t> ends = FindFrameGaps(lengths, pairCount);
    for (std::size_t period = 1; period < ends.size(); ++period) {
        for (std::size_t first = 0; first < 2 && first + period < ends.size(); ++first) {
            const Repeat repeat{first == 0 ? 0 : ends[first - 1], ends[first + period - 1]};
            if (plays(repeat))
                return repeat;
        }
    }
    return std::nullopt;
}

// How far a step may lie from a length within a frame that it stands for, in units of 100 ns: 5 % or 50 us. A gap
// between frames may lie five times as far off, a quarter.
double Allowance(std::uint32_t length)
{
    return std::max(length / 20.0, 500.0);
}

// Whether a receiver tells two lengths apart, the shorter first: they lie more than 3 % and 30 us apart, and the
// shorter lies under 5 ms. Closer ones are one length that the receiver spreads a little differently each
// time.
bool ToldApart(std::uint32_t shorter, std::uint32_t longer)
{
    constexpr std::uint32_t kSpread = 300;
    const std::uint32_t apart = longer - shorter;
    return shorter < kShortestGap && apart > kSpread && 100 * std::uint64_t{apart} > 3 * std::uint64_t{shorter};
}

// Whether one step may stand for two neighbouring lengths: they are not told apart, and lie within 50 us of each other
// or are both 5 ms or longer. A receiver spreads one length by some 40 us each way at the most, so that two long spaces
// of a signal that counts in steps of 135 us, which may lie within 3 % of each other, keep steps of their own.
bool MayShare(std::uint32_t shorter, std::uint32_t longer)
{
    constexpr std::uint32_t kWidestSpread = 500;
    return !ToldApart(shorter, longer) && (shorter >= kShortestGap || longer - shorter <= kWidestSpread);
}

// Neighbouring lengths that one step stands for, as indices into the sorted lengths: `first` up to `end`.
struct Group {
    std::size_t first;
    std::size_t end;
};

// The different lengths of a signal, shortest first, and which of them are gaps between frames: lengths of 5 ms or
// more that are only ever heard as spaces. A mark is no gap, however long, and plays as closely as any length of a
// frame.
class SortedLengths {
public:
    explicit SortedLengths(std::span<const std::uint32_t> stateLengths)
        : m_lengths(stateLengths.begin(), stateLengths.end())
    {
        std::ranges::sort(m_lengths);
        m_lengths.erase(std::unique(m_lengths.begin(), m_lengths.end()), m_lengths.end());
        std::vector<std::uint32_t> longMarks;
        for (std::size_t state = 0; state < stateLengths.size(); state += 2)
            if (stateLengths[state] >= kShortestGap)
                longMarks.push_back(stateLengths[state]);
        std::ranges::sort(longMarks);
        m_longMarksBefore.push_back(0);
        for (const std::uint32_t length : m_lengths)
            m_longMarksBefore.push_back(m_longMarksBefore.back() +
                                        (std::ranges::binary_search(longMarks, length) ? 1 : 0));
    }

    std::size_t size() const { return m_lengths.size(); }
    std::uint32_t operator[](std::size_t index) const { return m_lengths[index]; }
    // Whether every length of the group is a gap.
    bool AreGaps(const Group& group) const
    {
        return m_lengths[group.first] >= kShortestGap && m_longMarksBefore[group.end] == m_longMarksBefore[group.first];
    }

private:
    std::vector<std::uint32_t> m_lengths;
    // Of the lengths before each, how many are marks of 5 ms or more.
    std::vector<std::size_t> m_longMarksBefore;
};

// How far the step of a group plays its farthest length off, as a part of its allowance: more than 1 is too far. The
// step lies between the group's ends, as far from each as their allowances are wide, and a record's counts play it up
// to 0.5 us further off.
double OffOf(const SortedLengths& ascending, const Group& group)
{
    constexpr double kRoundedOff = 5;
    constexpr double kGapReach = 5;
    const std::uint32_t low = ascending[group.first];
    const std::uint32_t high = ascending[group.end - 1];
    const double reach = ascending.AreGaps(group) ? kGapReach : 1;
    return high == low ? 0 : (high - low + 2 * kRoundedOff) / (Allowance(low) + Allowance(high)) / reach;
}

std::uint32_t StepOf(const SortedLengths& ascending, const Group& group)
{
    // A record plays a time value some 0.7 us short: one count less, and cut to 100 ns.
    constexpr double kPlayedShort = 7;
    const double low = ascending[group.first];
    const double high = ascending[group.end - 1];
    const double lowAllowance = Allowance(ascending[group.first]);
    const double highAllowance = Allowance(ascending[group.end - 1]);
    return static_cast<std::uint32_t>(
        std::lround((low * highAllowance + high * lowAllowance) / (lowAllowance + highAllowance) + kPlayedShort));
}

// The fewest groups that stand for the sorted lengths with none played further off than `off`, each within a run of
// lengths that may share a step: each takes as many lengths as it can. Taking as many as one can never needs more
// groups than any other way of parting them.
std::vector<Group> GroupAt(const SortedLengths& ascending, std::span<const std::size_t> runs, double off)
{
    std::vector<Group> groups;
    for (std::size_t first = 0; first < ascending.size();) {
        Group group{first, first + 1};
        while (group.end < ascending.size() && runs[group.end] == runs[first] &&
               OffOf(ascending, {first, group.end + 1}) <= off)
            ++group.end;
        groups.push_back(group);
        first = group.end;
    }
    return groups;
}

// Splits a group of more than one length where its two halves play their lengths closest.
std::pair<Group, Group> Split(const SortedLengths& ascending, const Group& group)
{
    const auto worse = [&](std::size_t at) {
        return std::max(OffOf(ascending, {group.first, at}), OffOf(ascending, {at, group.end}));
    };
    std::size_t best = group.first + 1;
    for (std::size_t at = best + 1; at < group.end; ++at)
        if (worse(at) < worse(best))
            best = at;
    return {{group.first, best}, {best, group.end}};
}

// The groups, at most twelve and at least one for each run, whose farthest length plays as little off as can be: the
// least that that many groups can come to, found by halving. Then each step left over splits the group that plays
// farthest off.
std::vector<Group> ChooseGroups(const SortedLengths& ascending, std::span<const std::size_t> runs)
{
    constexpr std::size_t kMostSteps = YRLearnTimeStep::kMostSteps;
    double enough = 0;
    for (const Group& run : GroupAt(ascending, runs, std::numeric_limits<double>::infinity()))
        enough = std::max(enough, OffOf(ascending, run));
    // Close enough once it is known to a thousandth.
    constexpr double kPrecision = 1e-3;
    double tooLittle = 0;
    while (ascending.size() > kMostSteps && enough - tooLittle > enough * kPrecision) {
        const double off = (tooLittle + enough) / 2;
        (GroupAt(ascending, runs, off).size() <= kMostSteps ? enough : tooLittle) = off;
    }
    std::vector<Group> groups = GroupAt(ascending, runs, enough);
    while (!groups.empty() && groups.size() < kMostSteps) {
        const auto worst =
            std::ranges::max_element(groups, std::less(), [&](const Group& group) { return OffOf(ascending, group); });
        if (worst->end - worst->first < 2)
            break;
        const auto [low, high] = Split(ascending, *worst);
        *worst = high;
        groups.insert(worst, low);
    }
    return groups;
}

} // namespace

YRLearnTimeStep::YRLearnTimeStep(std::span<const std::uint32_t> stateLengths)
{
    const SortedLengths ascending(stateLengths);
    // The parts of the lengths, and the runs of neighbours within them that one step may stand for.
    std::vector<std::size_t> parts(ascending.size());
    std::vector<std::size_t> runs(ascending.size());
    for (std::size_t i = 1; i < ascending.size(); ++i) {
        parts[i] = parts[i - 1] + (ToldApart(ascending[i - 1], ascending[i]) ? 1 : 0);
        runs[i] = runs[i - 1] + (MayShare(ascending[i - 1], ascending[i]) ? 0 : 1);
    }
    m_apart = runs.empty() || runs.back() < kMostSteps;
    const std::vector<Group> groups = ChooseGroups(ascending, m_apart ? runs : std::vector<std::size_t>(runs.size()));
    // A signal of no more lengths than steps keeps each length as it is.
    const bool grouped = ascending.size() > kMostSteps;
    for (std::size_t i = groups.size(); i-- > 0;) {
        const Group& group = groups[i];
        const std::uint32_t low = ascending[group.first];
        const std::uint32_t below = i > 0 ? ascending[groups[i - 1].end - 1] : 0;
        m_lengths.push_back(grouped ? StepOf(ascending, group) : low);
        m_lowerBounds.push_back(i > 0 ? below + (low - below + 1) / 2 : 0);
        m_parts.push_back(parts[group.first]);
    }
}

int YRLearnTimeStep::IndexOf(std::uint32_t length) const
{
    std::size_t index = 0;
    while (index + 1 < m_lengths.size() && length < m_lowerBounds[index])
        ++index;
    return static_cast<int>(index);
}

bool YRLearnTimeStep::PlaysClose(std::uint32_t played, std::uint32_t heard, bool mark)
{
    const std::uint32_t off = std::max(played, heard) - std::min(played, heard);
    return heard >= kShortestGap && !mark ? off <= heard / 4 : off <= Allowance(heard);
}

bool YRLearnTimeStep::TakesFor(std::size_t step, std::uint32_t heard) const
{
    constexpr std::uint32_t kJitter = 1000;
    const std::uint32_t played = m_lengths[step];
    const std::uint32_t off = std::max(played, heard) - std::min(played, heard);
    if (played >= kShortestGap && heard >= kShortestGap)
        return off <= heard / 4;
    return off <= std::max(heard / 4, kJitter) && m_parts[step] == m_parts[static_cast<std::size_t>(IndexOf(heard))];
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
        return PlaysAsHeard(bits.pairs, repeat, stateLengths, steps);
    };
    std::optional<Repeat> repeat;
    for (const Repeat& candidate : CompareFrames(bits.pairs, ends))
        if (!repeat && plays(candidate))
            repeat = candidate;
    if (!repeat)
        repeat = FindPeriod(bits.pairs, dataOffset, plays);
    if (!repeat)
        repeat = FindAlikeFrames(stateLengths, bits.pairs.size(), plays);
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
