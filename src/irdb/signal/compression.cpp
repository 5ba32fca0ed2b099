#include "irdb/signal/compression.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// In units of 100 ns. Frames part with a space of 5 ms at least. Nothing plays after a single frame sooner than 20 ms
// after it.
constexpr std::uint32_t kShortestGap = 50'000;
constexpr std::uint32_t kShortestRepeatGap = 200'000;
// A record plays its repeated part twice after the pairs.
constexpr std::size_t kPlayedTurns = 2;
// The counts of a 160-byte record play a step up to 0.5 us off the length that it was chosen for.
constexpr double kRoundedOff = 5;
// A 160-byte record plays a time value some 0.7 us short: one count less, and cut to 100 ns.
constexpr double kPlayedShort = 7;
constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// How far a step may lie from a length of the first frame that it stands for: 5 % or 50 us.
double Allowance(std::uint32_t length)
{
    return std::max(length / 20.0, 500.0);
}

// How far a length may lie from the one heard before a receiver no longer takes it for that: a quarter or 100 us.
double Tolerance(std::uint32_t length)
{
    return std::max(length / 4.0, 1000.0);
}

// Whether a receiver tells two lengths apart, the shorter first: they lie more than 3 % and 30 us apart, and the
// shorter lies under 5 ms. Closer ones are one length that the receiver spreads a little differently each time.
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

// Neighbouring lengths that one step stands for, as indices into the sorted lengths, and the length that it plays.
struct Group {
    std::size_t first;
    std::size_t end;
    double step;
};

// What the error of a length counts against where steps to spare go: a gap's own allowance, a quarter, and for any
// other length 50 us, since a receiver spreads short and long lengths alike and a decoder tells them apart by as
// many microseconds.
double SpareUnit(const LearnedLengths& lengths, std::size_t index)
{
    return lengths.IsGap(index) ? lengths.AllowanceOf(index) : 500.0;
}

// What a step must keep to: each of its lengths within `allowance` times their allowance, or without `capped`, even
// beyond what a receiver takes for the same, and with `laterLoosely`, a length of later frames only as a receiver
// takes it; none further from it than `closeness` times the unit that its error counts against where steps to spare
// go; and with `byRuns`, the lengths of one run only.
struct Limits {
    double allowance = 1;
    bool capped = true;
    bool byRuns = true;
    bool laterLoosely = false;
    double closeness = kUnbounded;

    double Reach(const LearnedLengths& lengths, std::size_t index) const
    {
        const double reach = lengths.Reach(index, allowance, capped, laterLoosely);
        return std::min(reach, closeness * SpareUnit(lengths, index) - kRoundedOff);
    }
};

// A group that grows by one length at a time, with the steps that could stand for its lengths within the limits. Its
// step lies as near the middle of its lengths as their reach lets it.
class GrowingGroup {
public:
    GrowingGroup(const LearnedLengths& lengths, const Limits& limits, std::size_t first)
        : m_lengths(lengths), m_limits(limits), m_group{first, first + 1, static_cast<double>(lengths[first])},
          m_low(lengths[first] - limits.Reach(lengths, first)), m_high(lengths[first] + limits.Reach(lengths, first))
    {
    }

    const Group& Get() const { return m_group; }
    // Takes the next length; false, leaving the group as it was, when no step could then keep to the limits.
    bool Take()
    {
        const std::size_t next = m_group.end;
        if (next >= m_lengths.size() || (m_limits.byRuns && m_lengths.RunOf(next) != m_lengths.RunOf(m_group.first)))
            return false;
        const double shortest = m_lengths[m_group.first];
        const double longest = m_lengths[next];
        const double low = std::max(m_low, longest - m_limits.Reach(m_lengths, next));
        const double high = std::min(m_high, longest + m_limits.Reach(m_lengths, next));
        if (low > high)
            return false;
        m_group = {m_group.first, next + 1, std::clamp((shortest + longest) / 2, low, high)};
        m_low = low;
        m_high = high;
        return true;
    }

private:
    const LearnedLengths& m_lengths;
    const Limits& m_limits;
    Group m_group;
    double m_low;
    double m_high;
};

// How far the step of a group plays its farthest length off, in times the unit that the length's error counts
// against where steps to spare go.
double OffnessOf(const LearnedLengths& lengths, const Group& group)
{
    double off = 0;
    for (std::size_t i = group.first; i < group.end; ++i)
        off = std::max(off, std::abs(group.step - lengths[i]) / SpareUnit(lengths, i));
    return off;
}

// The fewest groups that keep to the limits, each taking as many lengths as it can: since a group that keeps to them
// still does without its longest length, none of them needs more groups.
std::vector<Group> GroupAt(const LearnedLengths& lengths, const Limits& limits)
{
    std::vector<Group> groups;
    for (std::size_t first = 0; first < lengths.size(); first = groups.back().end) {
        GrowingGroup group(lengths, limits, first);
        while (group.Take()) {
        }
        groups.push_back(group.Get());
    }
    return groups;
}

// Whether more than `most` groups keep to the limits: counts them as `GroupAt` makes them, up to one more than that.
bool NeedMore(const LearnedLengths& lengths, const Limits& limits, std::size_t most)
{
    std::size_t groups = 0;
    for (std::size_t first = 0; first < lengths.size() && groups <= most; ++groups) {
        GrowingGroup group(lengths, limits, first);
        while (group.Take()) {
        }
        first = group.Get().end;
    }
    return groups > most;
}

// A group of the lengths from `first` up to `end`, which lie within one that keeps to the limits.
Group GroupOf(const LearnedLengths& lengths, const Limits& limits, std::size_t first, std::size_t end)
{
    GrowingGroup group(lengths, limits, first);
    while (group.Get().end < end && group.Take()) {
    }
    return group.Get();
}

// Splits a group of more than one length where its two halves play their lengths closest.
std::pair<Group, Group> Split(const LearnedLengths& lengths, const Limits& limits, const Group& group)
{
    std::optional<std::pair<Group, Group>> best;
    const auto worse = [&](const std::pair<Group, Group>& halves) {
        return std::max(OffnessOf(lengths, halves.first), OffnessOf(lengths, halves.second));
    };
    for (std::size_t at = group.first + 1; at < group.end; ++at) {
        const std::pair halves{GroupOf(lengths, limits, group.first, at), GroupOf(lengths, limits, at, group.end)};
        if (!best || worse(halves) < worse(*best))
            best = halves;
    }
    return *best;
}

// The least value of one of the limits, `allowance` or `closeness`, from what it is up to `loosest`, at which the
// lengths need no more than that many steps, known to a thousandth.
double LeastOf(double Limits::*limit, const LearnedLengths& lengths, Limits limits, double loosest, std::size_t steps)
{
    constexpr double kPrecision = 1e-3;
    double tooLittle = limits.*limit;
    double enough = loosest;
    while (enough - tooLittle > enough * kPrecision) {
        limits.*limit = (tooLittle + enough) / 2;
        (NeedMore(lengths, limits, steps) ? tooLittle : enough) = limits.*limit;
    }
    return enough;
}

// The states at which the frames of a signal begin: the first, and each after a space of 5 ms or more.
std::vector<std::size_t> FrameStarts(std::span<const std::uint32_t> states)
{
    std::vector<std::size_t> starts{0};
    for (std::size_t state = 1; state + 1 < states.size(); state += 2)
        if (states[state] >= kShortestGap)
            starts.push_back(state + 1);
    return starts;
}

// How a receiver passes the lengths of one frame sent again: each may lie up to 100 us off where it lay before. It
// moves the edges between lengths, not their sums: an edge moved makes the length before it up to 200 us longer and
// the one after it about as much shorter, while their sum stays within 100 us, and the marks of a frame may drift so,
// all longer and the spaces after them all shorter. A mark before a gap moves its end into the gap. A code moves the
// sum: a nibble one up by 135 us, a bit flipped by a whole bit.
constexpr double kSpread = 1000;
constexpr double kEdgeMoved = 2000;
constexpr double kSumKept = 1000;

bool IsGapLength(double length)
{
    return length >= kShortestGap;
}

// Marks of a frame, at least three, that lie off their likes by less than this on the whole are only spread, not
// drifted.
constexpr std::size_t kFewestMarks = 3;
constexpr double kLeastDrift = 250;

// The middle one of some values, sorted.
double MedianOf(std::vector<double> values)
{
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

// How far the marks of a frame drifted, from how far each lies off: the middle of those offsets, where it is more than
// twice the middle of how far they lie from it; a receiver that only spreads lengths puts them off every which way.
// Nothing where there are too few marks to tell.
double DriftAmong(std::vector<double> offsets)
{
    if (offsets.size() < kFewestMarks)
        return 0;
    const double drift = MedianOf(offsets);
    for (double& offset : offsets)
        offset = std::abs(offset - drift);
    return std::abs(drift) > 2 * MedianOf(std::move(offsets)) ? drift : 0;
}

// The lengths that the marks of some states have, as a receiver spreads them: the middle of each run of their sorted
// lengths, within 50 us of each other and not told apart. Marks of 5 ms or more are left out.
std::vector<double> MarkLengthsOf(std::span<const std::uint32_t> states)
{
    std::vector<std::uint32_t> marks;
    for (std::size_t state = 0; state < states.size(); state += 2)
        if (!IsGapLength(states[state]))
            marks.push_back(states[state]);
    std::ranges::sort(marks);
    std::vector<double> middles;
    for (std::size_t first = 0; first < marks.size();) {
        std::size_t end = first + 1;
        while (end < marks.size() && MayShare(marks[end - 1], marks[end]))
            ++end;
        middles.push_back(MedianOf(
            {marks.begin() + static_cast<std::ptrdiff_t>(first), marks.begin() + static_cast<std::ptrdiff_t>(end)}));
        first = end;
    }
    return middles;
}

// How far the marks of a frame drifted from the mark lengths of what the key sends once, each taken for the nearest.
double DriftOf(std::span<const double> sentOnce, std::span<const std::uint32_t> frame)
{
    std::vector<double> offsets;
    for (std::size_t i = 0; i < frame.size() && !sentOnce.empty(); i += 2) {
        if (IsGapLength(frame[i]))
            continue;
        double offset = kUnbounded;
        for (const double length : sentOnce)
            if (std::abs(frame[i] - length) < std::abs(offset))
                offset = frame[i] - length;
        offsets.push_back(offset);
    }
    return DriftAmong(std::move(offsets));
}

// Whether a length lies within a frame: neither it nor its like is a gap between frames or a mark of 5 ms or more.
bool WithinFrame(std::span<const std::uint32_t> like, std::span<const std::uint32_t> heard, std::size_t i)
{
    return i < heard.size() && !IsGapLength(like[i]) && !IsGapLength(heard[i]);
}

// How far each length heard in a frame lies from its like, and whether a drift shared by its marks was taken out.
struct FrameOffsets {
    std::vector<double> offsets;
    bool drifted = false;
};

// How far each length heard in a frame lies from its like once the drift shared by its marks is taken out, which the
// spaces after them make up for. A frame starts with a mark. Gaps between frames, and marks of 5 ms or more, keep how
// far off they were heard.
FrameOffsets DriftedOffsetsOf(std::span<const std::uint32_t> like, std::span<const std::uint32_t> heard)
{
    const std::size_t size = heard.size();
    const auto within = [&](std::size_t i) { return WithinFrame(like, heard, i); };
    FrameOffsets frame{std::vector<double>(size)};
    std::vector<double>& offsets = frame.offsets;
    std::vector<double> marks;
    for (std::size_t i = 0; i < size; ++i) {
        offsets[i] = static_cast<double>(heard[i]) - like[i];
        if (i % 2 == 0 && within(i))
            marks.push_back(offsets[i]);
    }
    const double drift = std::clamp(DriftAmong(std::move(marks)), -kSpread, kSpread);
    frame.drifted = std::abs(drift) >= kLeastDrift;
    for (std::size_t i = 0; i < size && frame.drifted; i += 2) {
        if (!within(i))
            continue;
        offsets[i] -= drift;
        if (within(i + 1))
            offsets[i + 1] += drift;
    }
    return frame;
}

// A drift is known from the marks only as well as the receiver spreads them: where one was taken out, a length within
// the frame that lies off beyond it counts as lying off by up to 10 us less.
std::vector<double> AllowedForDrift(FrameOffsets frame, std::span<const std::uint32_t> like,
                                    std::span<const std::uint32_t> heard)
{
    constexpr double kDriftKnown = 100;
    for (std::size_t i = 0; i < frame.offsets.size() && frame.drifted; ++i) {
        double& offset = frame.offsets[i];
        if (WithinFrame(like, heard, i))
            offset = offset > 0 ? std::max(offset - kDriftKnown, 0.0) : std::min(offset + kDriftKnown, 0.0);
    }
    return std::move(frame.offsets);
}

// How far each length heard in a frame lies from its like, once what a receiver does to a whole frame is taken out:
// the drift shared by its marks, and edges moved.
std::vector<double> OffsetsOf(std::span<const std::uint32_t> like, std::span<const std::uint32_t> heard)
{
    const std::size_t size = heard.size();
    const auto within = [&](std::size_t i) { return WithinFrame(like, heard, i); };
    FrameOffsets frame = DriftedOffsetsOf(like, heard);
    std::vector<double>& offsets = frame.offsets;
    // The edges after marks first, then those after spaces. An edge moved makes both lengths beside it about as far
    // off, the one longer and the other shorter; it is taken out only where one of them lies beyond a spread.
    const auto moved = [&](std::size_t i) {
        const double shorter = std::min(std::abs(offsets[i]), std::abs(offsets[i + 1]));
        const double longer = std::max(std::abs(offsets[i]), std::abs(offsets[i + 1]));
        return within(i) && within(i + 1) && longer > kSpread && longer <= kEdgeMoved && 2 * shorter >= longer &&
               std::abs(offsets[i] + offsets[i + 1]) <= kSumKept;
    };
    for (const std::size_t first : {0u, 1u})
        for (std::size_t i = first; i + 1 < size; i += 2)
            if (moved(i))
                offsets[i] = offsets[i + 1] = (offsets[i] + offsets[i + 1]) / 2;
    // The end of a mark before a gap moves into the gap: up to 200 us counts as no more than a receiver's spread.
    for (std::size_t i = 0; i < size; i += 2)
        if (within(i) && !within(i + 1) && std::abs(offsets[i]) <= kEdgeMoved)
            offsets[i] = std::clamp(offsets[i], -kSpread, kSpread);
    return AllowedForDrift(std::move(frame), like, heard);
}

// Whether a receiver takes a length heard for its like, `offset` off it once what the receiver does to the whole frame
// is taken out: a gap for a gap within a quarter, a mark of 5 ms or more likewise, and any other within 100 us or
// not told apart from it.
bool Takes(std::uint32_t like, std::uint32_t heard, double offset)
{
    if (IsGapLength(like) || IsGapLength(heard))
        return IsGapLength(like) && IsGapLength(heard) && std::abs(static_cast<double>(heard) - like) <= like / 4.0;
    const auto taken = static_cast<std::uint32_t>(std::max(std::round(like + offset), 0.0));
    return std::abs(offset) <= kSpread || !ToldApart(std::min(like, taken), std::max(like, taken));
}

// Whether a receiver takes the lengths heard in a frame, or in the start of one, for their likes: as they were heard,
// or once what the receiver does to the whole frame is taken out, or where `spread(i)`, as one length that the signal
// shows spread so.
template <typename Spread>
bool TakesFrame(std::span<const std::uint32_t> like, std::span<const std::uint32_t> heard, const Spread& spread)
{
    const std::vector<double> offsets = OffsetsOf(like, heard);
    for (std::size_t i = 0; i < heard.size(); ++i)
        if (!Takes(like[i], heard[i], offsets[i]) &&
            !Takes(like[i], heard[i], static_cast<double>(heard[i]) - like[i]) &&
            (IsGapLength(like[i]) || IsGapLength(heard[i]) || !spread(i)))
            return false;
    return true;
}

// Whether a receiver takes frame `later` of a signal for frame `before`, each length for its like up to the gap that
// ends them, of whatever length. A release may cut the last frame short.
bool RepeatsFrame(std::span<const std::uint32_t> states, const LearnedLengths& spread,
                  std::span<const std::size_t> starts, std::size_t before, std::size_t later)
{
    const std::size_t size = starts[before + 1] - starts[before] - 1;
    const bool last = later + 1 == starts.size();
    const std::size_t heard = (last ? states.size() : starts[later + 1]) - starts[later] - 1;
    if (last ? heard == 0 || heard > size : heard != size)
        return false;
    const auto like = states.subspan(starts[before], heard);
    const auto again = states.subspan(starts[later], heard);
    return TakesFrame(like, again,
                      [&](std::size_t i) { return spread.RunOfLength(like[i]) == spread.RunOfLength(again[i]); });
}

// Where what the key sends once ends, however briefly it is pressed: its frames or parts up to the first that repeats
// an earlier one, or the whole signal.
std::size_t SentOnceEnd(std::span<const std::uint32_t> states)
{
    const LearnedLengths spread(states, states.size(), states.size());
    const std::vector<std::size_t> starts = FrameStarts(states);
    for (std::size_t later = 1; later < starts.size(); ++later)
        for (std::size_t before = 0; before < later; ++before)
            if (RepeatsFrame(states, spread, starts, before, later))
                return starts[later];
    return states.size();
}

// The pairs kept, and the first of them that plays again after the last, over and over.
struct Repeat {
    std::size_t from;
    std::size_t keep;
};

// The state that plays where a state was heard: itself while it is kept, then one of the repeated part.
std::size_t PlayedState(const Repeat& repeat, std::size_t state)
{
    const std::size_t pair = state / 2;
    const std::size_t period = repeat.keep - repeat.from;
    return pair < repeat.keep ? state : 2 * (repeat.from + (pair - repeat.keep) % period) + state % 2;
}

// The ways to repeat that keep no more than `most` pairs, fewest pairs kept first, and of those, the shortest repeated
// part first. What is kept ends in a gap, and what repeats begins where a frame does, or as far before it as the frames
// that follow it are long.
std::vector<Repeat> RepeatsOf(std::span<const std::uint32_t> states, std::size_t most)
{
    const std::size_t pairs = states.size() / 2;
    std::vector<std::size_t> starts = FrameStarts(states);
    for (std::size_t& start : starts)
        start /= 2;
    std::vector<Repeat> repeats;
    for (std::size_t k = 1; k < starts.size() && starts[k] <= most; ++k) {
        const std::size_t keep = starts[k];
        for (std::size_t from = 0; from < k; ++from)
            repeats.push_back({starts[from], keep});
        for (std::size_t next = k + 1; next <= starts.size(); ++next) {
            const std::size_t period = (next < starts.size() ? starts[next] : pairs) - keep;
            if (period <= keep)
                repeats.push_back({keep - period, keep});
        }
    }
    std::ranges::sort(repeats, [](const Repeat& a, const Repeat& b) {
        return a.keep != b.keep ? a.keep < b.keep : a.keep - a.from < b.keep - b.from;
    });
    repeats.erase(std::unique(repeats.begin(), repeats.end(),
                              [](const Repeat& a, const Repeat& b) { return a.keep == b.keep && a.from == b.from; }),
                  repeats.end());
    return repeats;
}

// Whether each state heard after what is kept meets in the repeated part a state that a receiver could take for it:
// a gap for a gap. What lies further off need not be grouped to know that it cannot play as heard.
bool MayPlayAsHeard(std::span<const std::uint32_t> states, const Repeat& repeat)
{
    for (std::size_t state = 2 * repeat.keep; state + 1 < states.size(); ++state) {
        const std::uint32_t heard = states[state];
        const std::uint32_t played = states[PlayedState(repeat, state)];
        const bool gaps = state % 2 == 1 && (heard >= kShortestGap) != (played >= kShortestGap);
        if (gaps || std::abs(static_cast<double>(heard) - played) > Tolerance(heard) + Tolerance(played))
            return false;
    }
    return true;
}

// Whether a frame heard later is another code than the one that plays in its place, heard as `like`: a length there
// lies clearly nearer the middle of another run of the lengths kept than that of its like's run, both as it was heard
// and once what the receiver does to the whole frame is taken out, where the two middles lie as far apart as codes do,
// as with a nibble one up or a bit flipped, or a receiver does not take the length for its like.
bool IsAnotherCode(std::span<const std::uint32_t> like, std::span<const std::uint32_t> heard,
                   const LearnedLengths& kept)
{
    // The middles of runs are known only as well as the few lengths heard in them: a length about as near to both is
    // taken for neither. Codes lie 135 us apart at the nearest; runs nearer each other than this are one length that a
    // receiver spread or drifted.
    constexpr double kClearlyNearer = 250;
    constexpr double kCodesApart = 1250;
    const std::vector<double> offsets = OffsetsOf(like, heard);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        if (IsGapLength(like[i]) || IsGapLength(heard[i]))
            continue;
        const double own = kept.MiddleOfRun(kept.RunOfLength(like[i]));
        const auto nearer = [&](double length, double middle) {
            return std::abs(length - middle) + kClearlyNearer < std::abs(length - own);
        };
        for (std::size_t run = 0; run < kept.Runs(); ++run) {
            const double middle = kept.MiddleOfRun(run);
            if (!IsGapLength(middle) && nearer(heard[i], middle) && nearer(like[i] + offsets[i], middle) &&
                (std::abs(middle - own) >= kCodesApart || !Takes(like[i], heard[i], offsets[i])))
                return true;
        }
    }
    return false;
}

// Whether the pairs kept and then their repeated part over and over, as a held key sends them, give back every mark
// and space that was heard: what the key sends once with the steps that it was heard with, and each later frame as a
// receiver takes it for the frame that plays in its place, played by steps that it takes for what it heard and that
// play no other code. Without `loosely`, each later length also lies within the run of lengths of its step, as the
// lengths of one frame share a step, as heard or once a drift of its frame, which the receiver's is, is taken out. The
// space after the last mark was not heard: the record's final gap stands for it. The repeated part ends in a gap that
// parts frames, so that a row of like bits within a frame is not taken for one. Where the record plays on after the
// end of what was heard, it waits 20 ms there, unless `soon`: frames heard to repeat then go on with the gap that they
// were heard with. Nothing plays again within 20 ms after what the key sends once.
bool PlaysAsHeard(std::span<const std::uint32_t> states, const LearnedLengths& kept, const Repeat& repeat,
                  const YRLearnTimeStep& steps, std::size_t sentOnceEnd, bool loosely, bool soon)
{
    const std::vector<std::uint32_t>& lengths = steps.GetLengths();
    const auto stepOf = [&](std::size_t state) {
        return static_cast<std::size_t>(steps.IndexOf(states[PlayedState(repeat, state)]));
    };
    if (lengths[stepOf(2 * repeat.keep - 1)] < kShortestGap)
        return false;
    const std::vector<std::size_t> starts = FrameStarts(states);
    const std::size_t end = states.size() - 1;
    const std::vector<double> sentOnceMarks = MarkLengthsOf(states.first(std::min(sentOnceEnd, end)));
    // How far the frame before drifted from what the key sends once, and from what played in its place: the last kept
    // plays as heard.
    const std::size_t lastKept = *std::prev(std::ranges::upper_bound(starts, 2 * repeat.keep - 1));
    double driftBefore = DriftOf(sentOnceMarks, states.subspan(lastKept, 2 * repeat.keep - 1 - lastKept));
    double playedDriftBefore = 0;
    std::vector<std::uint32_t> like;
    std::vector<std::uint32_t> played;
    for (std::size_t begin = 2 * repeat.keep; begin < end;) {
        const auto next = std::ranges::upper_bound(starts, begin);
        const std::size_t frameEnd = next == starts.end() ? end : std::min(*next, end);
        like.clear();
        played.clear();
        for (std::size_t state = begin; state < frameEnd; ++state) {
            const std::size_t step = stepOf(state);
            if (state < sentOnceEnd && step != static_cast<std::size_t>(steps.IndexOf(states[state])))
                return false;
            like.push_back(states[PlayedState(repeat, state)]);
            // A step plays some 0.7 us short of its value.
            played.push_back(SaturatedCast<std::uint32_t>(lengths[step] - kPlayedShort));
        }
        const auto heard = states.subspan(begin, frameEnd - begin);
        // Strictly, each later length shares the step as heard, or, where the frame drifted from what the key sends
        // once and the one that plays in its place did not, once that drift is taken out: it is the receiver's. The
        // drift of what plays then changes only where the receiver's did, as its drift lasts from frame to frame.
        const double drift = DriftOf(sentOnceMarks, heard);
        const double likeDrift = DriftOf(sentOnceMarks, like);
        const bool drifted = !loosely && std::abs(drift) >= kLeastDrift && std::abs(likeDrift) < kLeastDrift &&
                             (std::abs(drift - driftBefore) >= kLeastDrift ||
                              std::abs(drift - likeDrift - playedDriftBefore) < kLeastDrift);
        driftBefore = drift;
        playedDriftBefore = drift - likeDrift;
        const std::vector<double> undrifted =
            drifted ? AllowedForDrift(DriftedOffsetsOf(like, heard), like, heard) : std::vector<double>();
        for (std::size_t i = 0; i < heard.size() && !loosely; ++i) {
            const std::size_t step = stepOf(begin + i);
            if (begin + i < sentOnceEnd || steps.TakesFor(step, heard[i]))
                continue;
            if (!drifted || !steps.TakesFor(step, SaturatedCast<std::uint32_t>(std::round(like[i] + undrifted[i]))))
                return false;
        }
        // A length that a receiver takes for the one kept at its place may play as far off as a record may play any.
        const std::vector<double> offsets = OffsetsOf(like, heard);
        const auto spread = [&](std::size_t i) {
            const bool likeKept = Takes(like[i], heard[i], offsets[i]) ||
                                  Takes(like[i], heard[i], static_cast<double>(heard[i]) - like[i]);
            return steps.Spreads(static_cast<std::size_t>(stepOf(begin + i)), heard[i]) ||
                   (likeKept &&
                    std::abs(static_cast<double>(played[i]) - heard[i]) <= Tolerance(heard[i]) - kRoundedOff);
        };
        if (!TakesFrame(played, heard, spread) || IsAnotherCode(like, heard, kept))
            return false;
        begin = frameEnd;
    }
    const std::size_t pairs = states.size() / 2;
    const std::size_t period = repeat.keep - repeat.from;
    return repeat.keep + kPlayedTurns * period <= pairs || (soon && sentOnceEnd < states.size()) ||
           lengths[stepOf(states.size() - 1)] >= kShortestRepeatGap;
}

// How far off the steps play the later frames, kept or repeated, at the most, in times what a receiver takes for the
// same.
double LaterOffness(std::span<const std::uint32_t> states, const Repeat& repeat, const YRLearnTimeStep& steps,
                    std::size_t sentOnceEnd)
{
    const std::vector<std::uint32_t>& lengths = steps.GetLengths();
    double off = 0;
    for (std::size_t state = sentOnceEnd; state + 1 < states.size(); ++state) {
        const std::uint32_t played = lengths[steps.IndexOf(states[PlayedState(repeat, state)])];
        off = std::max(off, std::abs(static_cast<double>(played) - states[state]) / Tolerance(states[state]));
    }
    return off;
}

LearnedBits wl_StoreBits(std::span<const std::uint32_t> states, const YRLearnTimeStep& steps)
{
    const auto nibble = [&](std::size_t i) { return 1 + (i < states.size() ? steps.IndexOf(states[i]) : 0); };
    LearnedBits bits;
    for (std::size_t i = 0; i < states.size(); i += 2)
        bits.pairs.push_back(static_cast<std::uint8_t>(nibble(i) << 4 | nibble(i + 1)));
    return bits;
}

// One way of laying out a signal: kept whole, or with a repeat, judged strictly or as a receiver takes it.
struct Way {
    std::optional<Repeat> repeat;
    bool loosely = false;
    // Whether the record may play on within 20 ms after what was heard, as frames heard to repeat went on.
    bool soon = false;
};

// Whether a pair after the first ends in a space of one of the two longest steps, or of the longest alone when it is
// more than twice as long as the second: the signal then has frames, which a record whole may send again.
bool HasSeparators(ByteView pairs, std::span<const std::uint32_t> steps)
{
    if (steps.size() < 2)
        return false;
    const std::size_t lastSeparator = steps[0] > 2 * std::uint64_t{steps[1]} ? 1 : 2;
    return std::any_of(pairs.begin() + 1, pairs.end(),
                       [&](std::uint8_t pair) { return (pair & 0x0Fu) <= lastSeparator; });
}

// Without `repeats`, the record plays what it keeps once, and has no say on whether it may be sent again.
LearnedLayout LaidOut(std::span<const std::uint32_t> states, const YRLearnTimeStep& steps, const Way& way, bool repeats)
{
    LearnedLayout layout{steps.GetLengths(), wl_StoreBits(states, steps), !steps.KeepsApart(), !steps.PlaysWithin()};
    LearnedBits& bits = layout.bits;
    if (way.repeat) {
        bits.repeatFrom = way.repeat->from;
        bits.pairs.resize(way.repeat->keep);
    } else if (repeats && HasSeparators(bits.pairs, steps.GetLengths())) {
        // A release that cut the last frame to a lone mark, one that the first mark's step plays, leaves that mark
        // to the first frame sent again, so that it does not stray between the frames while the key is held.
        const std::size_t size = states.size();
        if (size >= 4 && states[size - 3] >= kShortestRepeatGap &&
            steps.IndexOf(states[size - 2]) == steps.IndexOf(states[0]))
            bits.pairs.pop_back();
        // Kept whole, the frames are sent again after their last gap only when it is long enough to part two frames.
        const std::size_t last = (bits.pairs.back() & 0x0Fu) - 1u;
        if (steps.GetLengths()[last] >= kShortestRepeatGap)
            bits.repeatFrom = 0;
        else
            bits.playOnce = true;
    }
    return layout;
}

// What the key sends however briefly it is pressed, and whether a record holds it, of a signal that no record holds:
// laid out alone, ending in the longest space before its end, as a receiver passes a signal.
LearnedLayout::Briefest BriefestOf(std::span<const std::uint32_t> states, std::size_t sentOnceEnd,
                                   const LearnedLayout& layout, const LearnedRoom& room, bool repeats)
{
    const auto statesOfRoom = [&](std::size_t steps) { return std::max<std::size_t>(2 * room(steps), 1) - 1; };
    if (sentOnceEnd == states.size())
        return {states.size() - 1, statesOfRoom(layout.steps.size()), false};
    std::vector<std::uint32_t> once(states.begin(), states.begin() + static_cast<std::ptrdiff_t>(sentOnceEnd));
    once.back() = 0;
    for (std::size_t state = 1; state + 1 < once.size(); state += 2)
        once.back() = std::max(once.back(), once[state]);
    const LearnedLayout alone = wl_LayOut(once, room, repeats);
    return {once.size() - 1, statesOfRoom(alone.steps.size()), !alone.briefest};
}

} // namespace

LearnedLengths::LearnedLengths(std::span<const std::uint32_t> states, std::size_t end, std::size_t sentOnceEnd)
{
    const std::size_t taken = std::min(states.size(), std::max(end, sentOnceEnd));
    // Each state's length, whether it lies after the first frame, and whether it is a gap between frames.
    std::vector<std::tuple<std::uint32_t, bool, bool>> heard;
    for (std::size_t state = 0; state < taken; ++state)
        heard.emplace_back(states[state], state >= sentOnceEnd, state % 2 == 1 && states[state] >= kShortestGap);
    std::ranges::sort(heard);
    for (const auto& [length, later, gap] : heard) {
        const double allowance = gap ? length / 4.0 : Allowance(length);
        if (!m_lengths.empty() && m_lengths.back() == length) {
            m_allowances.back() = std::min(m_allowances.back(), allowance);
            m_later.back() = m_later.back() && later;
            m_gaps.back() = m_gaps.back() && gap;
            continue;
        }
        m_runs.push_back(m_lengths.empty() ? 0 : m_runs.back() + (MayShare(m_lengths.back(), length) ? 0 : 1));
        m_lengths.push_back(length);
        m_allowances.push_back(allowance);
        m_tolerances.push_back(Tolerance(length));
        m_later.push_back(later);
        m_gaps.push_back(gap);
    }
    std::vector<std::size_t> counts(Runs());
    m_middles.assign(Runs(), 0);
    for (std::size_t i = 0; i < m_lengths.size(); ++i) {
        m_middles[m_runs[i]] += m_lengths[i];
        ++counts[m_runs[i]];
    }
    for (std::size_t run = 0; run < m_middles.size(); ++run)
        m_middles[run] /= static_cast<double>(counts[run]);
}

std::size_t LearnedLengths::RunOfLength(std::uint32_t length) const
{
    const auto at = std::ranges::lower_bound(m_lengths, length);
    return m_runs[std::min(static_cast<std::size_t>(at - m_lengths.begin()), m_runs.size() - 1)];
}

double LearnedLengths::Reach(std::size_t index, double allowance, bool capped, bool laterLoosely) const
{
    const double reach = laterLoosely && m_later[index] ? m_tolerances[index] : allowance * m_allowances[index];
    return (capped ? std::min(reach, m_tolerances[index]) : reach) - kRoundedOff;
}

std::size_t YRLearnTimeStep::Fewest(const LearnedLengths& lengths)
{
    return GroupAt(lengths, {.allowance = kUnbounded, .laterLoosely = true}).size();
}

YRLearnTimeStep::YRLearnTimeStep(const LearnedLengths& lengths, std::size_t most)
{
    const std::size_t steps = std::clamp<std::size_t>(most, 1, kMostSteps);
    // Lengths of later frames play only as a receiver takes them, where the steps do not play them closer anyway.
    Limits limits{.laterLoosely = true};
    double slack = 1;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        slack = std::max(slack, lengths.Slack(i));
    m_apart = lengths.Runs() <= steps;
    m_within = m_apart && !NeedMore(lengths, {.allowance = kUnbounded, .laterLoosely = true}, steps);
    if (!m_within) {
        // No steps play every length as a receiver takes it: they then stand for all lengths as closely as they can,
        // of one run each where there are few enough runs.
        limits = {.capped = false, .byRuns = m_apart};
        double enough = 2;
        while (NeedMore(lengths, {enough, false, m_apart}, steps))
            enough *= 2;
        limits.allowance = LeastOf(&Limits::allowance, lengths, limits, enough, steps);
    } else if (NeedMore(lengths, limits, steps)) {
        // Too few steps to play the first frame within its allowance: it plays as close as they can.
        limits.allowance = LeastOf(&Limits::allowance, lengths, limits, slack, steps);
    }
    m_firstFrameClose = m_within && limits.allowance == 1;
    m_close = m_firstFrameClose && !NeedMore(lengths, {.laterLoosely = false}, steps);
    // Steps to spare go where they make the largest error smallest, gaps included; a signal of no more lengths than
    // steps gives each length its own.
    double loosest = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        loosest = std::max(loosest, (limits.Reach(lengths, i) + kRoundedOff) / SpareUnit(lengths, i));
    limits.closeness = 0;
    if (lengths.size() > steps)
        limits.closeness = LeastOf(&Limits::closeness, lengths, limits, loosest, steps);
    std::vector<Group> groups = GroupAt(lengths, limits);
    // Where a step is left over, it splits the group that plays farthest off.
    while (groups.size() < steps) {
        const auto worst = std::ranges::max_element(groups, std::less(),
                                                    [&](const Group& group) { return OffnessOf(lengths, group); });
        if (worst->end - worst->first < 2)
            break;
        const auto [low, high] = Split(lengths, limits, *worst);
        *worst = high;
        groups.insert(worst, low);
    }
    // A signal of no more lengths than steps keeps each length as it is.
    const bool grouped = groups.size() < lengths.size();
    for (std::size_t i = groups.size(); i-- > 0;) {
        const Group& group = groups[i];
        const std::uint32_t low = lengths[group.first];
        const std::uint32_t below = i > 0 ? lengths[groups[i - 1].end - 1] : 0;
        m_lengths.push_back(grouped ? SaturatedCast<std::uint32_t>(std::round(group.step + kPlayedShort)) : low);
        m_lowerBounds.push_back(i > 0 ? static_cast<std::uint32_t>(below + (std::uint64_t{low} - below + 1) / 2) : 0);
        m_lows.push_back(low);
        m_highs.push_back(lengths[group.end - 1]);
    }
}

int YRLearnTimeStep::IndexOf(std::uint32_t length) const
{
    std::size_t index = 0;
    while (index + 1 < m_lengths.size() && length < m_lowerBounds[index])
        ++index;
    return static_cast<int>(index);
}

bool YRLearnTimeStep::Near(std::size_t step, std::uint32_t heard, bool (*alike)(std::uint32_t, std::uint32_t)) const
{
    if (std::abs(static_cast<double>(m_lengths[step]) - heard) > Tolerance(heard) - kRoundedOff)
        return false;
    const std::uint32_t low = m_lows[step];
    const std::uint32_t high = m_highs[step];
    return (heard >= low && heard <= high) || (heard < low && alike(heard, low)) ||
           (heard > high && alike(high, heard));
}

bool YRLearnTimeStep::Spreads(std::size_t step, std::uint32_t heard) const
{
    return Near(step, heard, [](std::uint32_t shorter, std::uint32_t longer) { return !ToldApart(shorter, longer); });
}

bool YRLearnTimeStep::TakesFor(std::size_t step, std::uint32_t heard) const
{
    return Near(step, heard, MayShare);
}

LearnedLayout wl_LayOut(std::span<const std::uint32_t> states, const LearnedRoom& room, bool repeats)
{
    // Nothing heard lays out as nothing: no steps, no pairs.
    if (states.empty())
        return {};
    const std::size_t sentOnceEnd = SentOnceEnd(states);
    const LearnedLengths whole(states, states.size(), sentOnceEnd);
    // Strict repeats first, then the signal whole, then strict repeats that play on soon after what was heard, as a
    // message sent twice a short gap apart does, then the repeats as a receiver takes them. A repeat that keeps more
    // than any record holds is tried only as far as what the key sends once, to tell how long the signal is at the
    // least.
    std::vector<Way> ways;
    const std::vector<Repeat> repeatsOf = repeats && whole.size() >= 2
                                              ? RepeatsOf(states, std::max(room(1), sentOnceEnd / 2 + 1))
                                              : std::vector<Repeat>();
    for (const Repeat& repeat : repeatsOf)
        ways.push_back({repeat, false, false});
    ways.push_back({});
    if (sentOnceEnd < states.size())
        for (const Repeat& repeat : repeatsOf)
            ways.push_back({repeat, false, true});
    for (const Repeat& repeat : repeatsOf)
        ways.push_back({repeat, true, true});

    const auto plays = [&](const Way& way, const LearnedLengths& kept, const YRLearnTimeStep& steps) {
        return steps.KeepsApart() && steps.PlaysWithin() &&
               (!way.repeat || PlaysAsHeard(states, kept, *way.repeat, steps, sentOnceEnd, way.loosely, way.soon));
    };
    // Of the ways that would play as heard with more steps than fit, the one with the fewest pairs, for its record to
    // cut.
    std::optional<std::pair<Way, std::size_t>> tooLong;
    // A way whose first frames play within their allowance comes first; only where none does, one that plays them as
    // close as it can. Of the repeats as a receiver takes them, the one that plays the later frames closest.
    for (const bool firstFrameClose : {true, false}) {
        std::optional<std::tuple<double, Way, YRLearnTimeStep>> closest;
        for (const Way& way : ways) {
            if (way.repeat && !MayPlayAsHeard(states, *way.repeat))
                continue;
            const std::size_t kept = way.repeat ? way.repeat->keep : states.size() / 2;
            const LearnedLengths lengths = way.repeat ? LearnedLengths(states, 2 * kept, sentOnceEnd) : whole;
            // As many steps as fit play the lengths closest. Fewer, which may be needed to play them as heard, are
            // tried only while they still play each length within its allowance, or where none does, as close as
            // they can.
            std::size_t fitting = YRLearnTimeStep::kMostSteps;
            while (fitting > 0 && kept > room(fitting))
                --fitting;
            const std::size_t most = std::min(fitting, lengths.size());
            for (std::size_t fewer = most; fewer > 0; --fewer) {
                YRLearnTimeStep steps(lengths, fewer);
                if (!steps.KeepsApart() || !steps.PlaysWithin() ||
                    (firstFrameClose && ((fewer < most && !steps.PlaysClose()) || !steps.PlaysFirstFrameClose())))
                    break;
                if (!plays(way, lengths, steps))
                    continue;
                if (!way.loosely)
                    return LaidOut(states, steps, way, repeats);
                const double off = LaterOffness(states, *way.repeat, steps, sentOnceEnd);
                if (!closest || off < std::get<0>(*closest))
                    closest.emplace(off, way, std::move(steps));
                break;
            }
            if (fitting < YRLearnTimeStep::kMostSteps && (!tooLong || kept < tooLong->second)) {
                const YRLearnTimeStep fewest(lengths, YRLearnTimeStep::Fewest(lengths));
                if (plays(way, lengths, fewest))
                    tooLong = {way, kept};
            }
        }
        if (closest)
            return LaidOut(states, std::get<2>(*closest), std::get<1>(*closest), repeats);
    }
    LearnedLayout layout;
    if (tooLong) {
        const Way& way = tooLong->first;
        const LearnedLengths lengths(states, way.repeat ? 2 * way.repeat->keep : states.size(), sentOnceEnd);
        layout = LaidOut(states, YRLearnTimeStep(lengths, YRLearnTimeStep::Fewest(lengths)), way, repeats);
    } else {
        layout = LaidOut(states, YRLearnTimeStep(whole, YRLearnTimeStep::kMostSteps), {}, repeats);
    }
    layout.briefest = BriefestOf(states, sentOnceEnd, layout, room, repeats);
    return layout;
}
