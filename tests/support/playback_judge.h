#pragma once

// How a press of an IR remote is taken by a receiver and by a learned button, judged from outside the learner: which
// lengths a receiver tells apart and which it takes for the same, what of a press repeats, whether any learned record
// could hold it and in what words one that none holds is refused, and how a learned record plays it back. It reaches
// the learner only through LearnPulseTrain and PulseTrainOfLearned, so that it judges an earlier learner as well.

#include "irdb/signal/pulse_train.h"
#include "platform/cstring.h"
#include "support/published_frames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace playback {

using published::Frame;
using Refusal = LearnedRecord::Refusal;

// Within what a receiver takes for the same length: `part` of it, or `floor` microseconds; played lengths are rounded
// to whole microseconds.
inline bool Near(int played, int heard, double part, int floor)
{
    return std::abs(played - heard) <= std::max(heard * part, static_cast<double>(floor)) + 1;
}

constexpr std::size_t kTimeValues = 12;
// Lengths of this and more are gaps between frames.
constexpr int kGap = 5000;

// The different lengths, shortest first.
inline std::vector<int> Sorted(std::vector<int> lengths)
{
    std::ranges::sort(lengths);
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    return lengths;
}

// The lengths of a signal that a receiver tells apart, in groups. Sorted, lengths under 5 ms part wherever two
// neighbours lie more than 3 % of the shorter and more than 30 us apart, and gaps wherever the longer is more than a
// quarter longer; closer ones are one length spread by the receiver.
class ToldApart {
public:
    explicit ToldApart(const std::vector<int>& heard)
    {
        const std::vector<int> lengths = Sorted(heard);
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            if (i == 0 || Apart(lengths[i - 1], lengths[i]))
                m_groups.emplace_back();
            m_groups.back().push_back(lengths[i]);
            m_lengths.push_back(lengths[i]);
            m_groupOf.push_back(static_cast<int>(m_groups.size() - 1));
        }
    }

    std::size_t Count() const { return m_groups.size(); }
    int GroupOf(int length) const
    {
        return m_groupOf[static_cast<std::size_t>(std::ranges::lower_bound(m_lengths, length) - m_lengths.begin())];
    }

private:
    static bool Apart(int shorter, int longer)
    {
        if (longer >= kGap)
            return shorter < kGap || longer > shorter * 1.25;
        return longer - shorter > std::max(shorter * 0.03, 30.0);
    }

    std::vector<std::vector<int>> m_groups;
    std::vector<int> m_lengths; // sorted, each once
    std::vector<int> m_groupOf;
};

// Whether two lengths, the shorter first, need time values of their own: the shorter lies within a frame, and they lie
// more than 30 us apart and more than 3 % or 50 us, as a receiver tells them apart or spreads no length so far.
inline bool NeverShare(int shorter, int longer)
{
    const int apart = longer - shorter;
    return shorter < 5000 && apart > 30 && (apart > 50 || apart > shorter * 0.03);
}

inline bool IsGap(int length, bool mark)
{
    return length >= kGap && !mark;
}

// How far a length may play off: 5 % or 50 us within a frame, a quarter for a gap between frames. A mark is no gap.
inline double Allowance(int length, bool mark)
{
    return IsGap(length, mark) ? length / 4.0 : std::max(length / 20.0, 50.0);
}

// How far off a receiver still takes a length for the same: a quarter, or 100 us.
inline double Tolerance(int length)
{
    return std::max(length / 4.0, 100.0);
}

// A record plays a length up to a microsecond off the value that it was meant to have: its counts are 0.68 us, and
// what it plays is rounded to microseconds here.
constexpr double kRounding = 1;

// Whether two lengths were sent as one: within 30 us of each other, as the sum of two half-bits and a whole bit may
// differ, or one of them a length that needs telling apart from no other (0).
inline bool SentAlike(int sent, int other)
{
    constexpr int kSameSent = 30;
    return sent == 0 || other == 0 || std::abs(sent - other) <= kSameSent;
}

// The lengths of a signal that time values stand for, each with the values that may play it.
class Spans {
public:
    // The value of `length`, heard at `state`, lies within `reach` of `around`. `sent` is what the length was sent as,
    // or 0 where that does not matter: for a gap, or a signal of which only what was heard is known.
    void Hold(int length, std::size_t state, double around, double reach, int sent)
    {
        Span& span = m_spans.try_emplace(length).first->second;
        span.low = std::max(span.low, around - reach);
        span.high = std::min(span.high, around + reach);
        int& sentAs = span.sent[state % 2];
        span.mixed |= !SentAlike(sentAs, sent);
        sentAs = std::max(sentAs, sent);
    }

    // The fewest time values that play every length within its span, none standing for two neighbours that a receiver
    // tells apart, or for two marks or two spaces that were sent different; none when some length fits no value. Each
    // value takes as many lengths, shortest first, as it can, which never needs more values than any other way of
    // parting them.
    std::optional<std::size_t> FewestValues() const
    {
        std::size_t values = 0;
        double low = 0, high = 0;
        std::array<int, 2> sent{};
        int last = 0;
        for (const auto& [length, span] : m_spans) {
            if (span.mixed || span.low > span.high)
                return std::nullopt;
            const double joinedLow = std::max(low, span.low), joinedHigh = std::min(high, span.high);
            if (values > 0 && !NeverShare(last, length) && SentAlike(sent[0], span.sent[0]) &&
                SentAlike(sent[1], span.sent[1]) && joinedLow <= joinedHigh) {
                low = joinedLow;
                high = joinedHigh;
                sent = {std::max(sent[0], span.sent[0]), std::max(sent[1], span.sent[1])};
            } else {
                ++values;
                low = span.low;
                high = span.high;
                sent = span.sent;
            }
            last = length;
        }
        return values;
    }

    static constexpr double kFar = 1e12;

private:
    struct Span {
        double low = -kFar;
        double high = kFar;
        std::array<int, 2> sent{}; // as a mark, as a space
        bool mixed = false;        // sent as two different marks or spaces
    };

    std::map<int, Span> m_spans;
};

// Whether a receiver tells apart two lengths heard where one is taken for the other: they lie within a frame, more
// than 3 % of the shorter and more than 30 us apart.
inline bool TellsApart(int one, int other)
{
    const int shorter = std::min(one, other), apart = std::abs(one - other);
    return shorter < kGap && apart > 30 && apart > shorter * 0.03;
}

// A receiver moves the edge between a mark and the space after it, so that the one is longer and the other as much
// shorter, where a code moves their sum: a nibble one up adds 135 us to it, a bit flipped in NEC 1125 us. So it takes a
// mark and its space for a like pair each up to 150 us off, as long as their sum lies within 100 us of their like's.
constexpr int kEdgeMoved = 150;
constexpr int kSumSame = 100;

inline bool EdgeMoved(int mark, int space, int likeMark, int likeSpace)
{
    return space < kGap && likeSpace < kGap && std::abs(mark - likeMark) <= kEdgeMoved &&
           std::abs(space - likeSpace) <= kEdgeMoved && std::abs(mark + space - likeMark - likeSpace) <= kSumSame;
}

// Whether the length at `at`, taken for the one at `likeAt` of the same place in its frame, lies off it as a receiver
// that moved the edge between it and the other of its mark and space puts it.
inline bool EdgeMovedAt(const std::vector<int>& lengths, std::size_t at, const std::vector<int>& likes,
                        std::size_t likeAt)
{
    const std::size_t mark = at - at % 2, likeMark = likeAt - likeAt % 2;
    return mark + 1 < lengths.size() && likeMark + 1 < likes.size() &&
           EdgeMoved(lengths[mark], lengths[mark + 1], likes[likeMark], likes[likeMark + 1]);
}

// A press as a learned button takes it. Its frames part at every space of 5 ms or more, and a later frame repeats an
// earlier one where a receiver takes it for that frame: where the press as it was sent is known, each length sent as
// its like; where only what was heard is known, each within a quarter or 100 us of its like, one that a receiver
// tells apart from its like within 100 us, as a length astray, and a mark and its space whose edge the receiver moved.
// The press is what the key sends once, its own frames or parts however far apart, up to where what it sends next
// repeats while the key is held; a release may cut the last frame short, or send a frame of its own after the repeats.
class Press {
public:
    // `sent` is the press as it was sent, length for length, or empty where only what was heard is known.
    explicit Press(const std::vector<int>& heard, const std::vector<int>& sent = {}) : m_heard(heard), m_sent(sent)
    {
        std::size_t start = 0;
        for (std::size_t i = 1; i < heard.size(); i += 2)
            if (heard[i] >= kGap) {
                m_sizes.push_back(i - start);
                start = i + 1;
            }
        m_sizes.push_back(heard.size() - start);
        m_offsets.push_back(0);
        for (const std::size_t size : m_sizes)
            m_offsets.push_back(m_offsets.back() + size + 1);
        m_taken.assign(m_sizes.size() * m_sizes.size(), kUnknown);
        // The fewest frames kept, repeated the way that takes every later frame for one before it where there is one.
        m_keep = m_sizes.size();
        for (std::size_t keep = 1; keep < m_sizes.size() && m_keep == m_sizes.size(); ++keep)
            for (const bool release : {false, true})
                for (std::size_t from = 0; from < keep && m_keep == m_sizes.size(); ++from)
                    if (RepeatsFrom(keep, from, release)) {
                        m_keep = keep;
                        m_from = from;
                    }
        const std::size_t last = m_sizes.size() - 1;
        m_cut = EndsInRepeats() && Takes(last, m_from + (last - m_keep) % (m_keep - m_from)) &&
                m_sizes[last] < m_sizes[m_from + (last - m_keep) % (m_keep - m_from)];
    }

    std::size_t Frames() const { return m_sizes.size(); }
    // The marks and spaces of each frame, without the gap after it.
    const std::vector<std::size_t>& Sizes() const { return m_sizes; }
    // The marks and spaces up to the first frame that repeats an earlier one, without the gap before it: all where
    // nothing repeats.
    std::size_t UpToRepeats() const { return m_offsets[m_keep] - 1; }
    // Those that the key sends once, before what repeats while it is held: the frames before the first that repeats,
    // or where that is the first frame, the first turn of what repeats.
    std::size_t Once() const { return m_offsets[m_from > 0 ? m_from : m_keep] - 1; }
    bool EndsInRepeats() const { return m_keep < Frames(); }
    // Whether the key's release cut the last frame short.
    bool EndsCut() const { return m_cut; }

    // Whether the frames from `keep` on repeat frames `from` to `keep` in turn, the last maybe cut short; with
    // `release`, the last may instead be one of its own after some that repeat.
    bool RepeatsFrom(std::size_t keep, std::size_t from, bool release) const
    {
        for (std::size_t later = keep; later < Frames(); ++later) {
            if (!Takes(later, from + (later - keep) % (keep - from)))
                return release && later > keep && later + 1 == Frames();
        }
        return keep < Frames();
    }

private:
    static constexpr signed char kUnknown = -1;

    int SentOf(std::size_t i) const { return m_sent.empty() || m_sent[i] >= kGap ? 0 : m_sent[i]; }

    // Whether a receiver takes frame `later` for frame `image`; the last frame may be cut short.
    bool Takes(std::size_t later, std::size_t image) const
    {
        signed char& taken = m_taken[later * Frames() + image];
        if (taken != kUnknown)
            return taken != 0;
        const std::size_t size = m_sizes[later];
        taken = later + 1 == Frames() ? size <= m_sizes[image] : size == m_sizes[image];
        for (std::size_t i = 0; taken && i < size; ++i) {
            const std::size_t at = m_offsets[later] + i, like = m_offsets[image] + i;
            const int heard = m_heard[at], other = m_heard[like];
            taken = m_sent.empty() ? std::abs(heard - other) <= (TellsApart(heard, other) ? 100 : Tolerance(heard)) ||
                                         EdgeMovedAt(m_heard, at, m_heard, like)
                                   : SentAlike(SentOf(at), SentOf(like));
        }
        return taken != 0;
    }

    std::vector<int> m_heard;
    std::vector<int> m_sent;
    std::vector<std::size_t> m_sizes;
    std::vector<std::size_t> m_offsets;
    mutable std::vector<signed char> m_taken; // of each later frame and earlier one, whether it is taken for it
    // The frames up to the first that repeats, and the one from which they repeat.
    std::size_t m_keep = 0;
    std::size_t m_from = 0;
    bool m_cut = false;
};

// The lengths of a press up to the end of the frame, as it was sent, in which its first `lengths` end: a learned
// button may part XMP's halves, a decoder never does.
inline std::size_t ToFrameEnd(const std::vector<Frame>& frames, std::size_t lengths)
{
    std::size_t end = 0;
    for (const Frame& frame : frames) {
        end += frame.durations.size();
        if (end >= lengths)
            return end;
        ++end;
    }
    return lengths;
}

// Margins on 5 % or 50 us: where twelve values can only just play a first frame so close, a record may or may not.
constexpr double kClearly = 0.98;
constexpr double kPossibly = 1.02;

// The fewest time values that play the first `first` lengths within `margin` times 5 % or 50 us, a gap within as many
// times a quarter, keeping apart the lengths that a receiver tells apart.
inline std::optional<std::size_t> ValuesWithinFivePercent(const std::vector<int>& heard, std::size_t first,
                                                          double margin = 1)
{
    Spans spans;
    for (std::size_t i = 0; i < first; ++i)
        spans.Hold(heard[i], i, heard[i], margin * Allowance(heard[i], i % 2 == 0) - kRounding, 0);
    return spans.FewestValues();
}

inline bool TwelveValuesPlayClose(const std::vector<int>& heard, std::size_t first, double margin)
{
    const std::optional<std::size_t> values = ValuesWithinFivePercent(heard, first, margin);
    return values && *values <= kTimeValues;
}

// Whether any record could hold a press as it was sent, and how, or why none can. A record of n time values has room
// for 155 - 3n mark and space pairs: its bits follow four bytes and n values of three bytes each, and its last byte is
// kept free. It plays the first frame within 5 % or 50 us of what was heard where twelve values can do that, else
// within what a receiver takes for the same, and later frames within the latter; and it never gives one value to two
// lengths that a receiver tells apart or, where the press as it was sent is known, that were sent different. Tried
// are the press kept whole, and its first frames kept with the later ones played as repeats of them where they were
// sent alike, each with the fewest values that it takes, which leave it the most room.
class RecordRoom {
public:
    enum Verdict { Holds, TooLong, TooManyApart, TooFarOff, kVerdicts };
    static constexpr std::array<const char*, kVerdicts> kVerdictNames{
        "held by some record", "too long", "of lengths told apart", "too far off for a receiver"};

    RecordRoom(const std::vector<int>& heard, const std::vector<std::size_t>& frameSizes, std::size_t firstFrame,
               const std::vector<int>& sent = {})
        : m_heard(heard), m_sent(sent), m_sizes(frameSizes), m_firstFrame(firstFrame),
          m_close(TwelveValuesPlayClose(heard, firstFrame, kPossibly))
    {
        m_offsets.push_back(0);
        for (const std::size_t size : frameSizes)
            m_offsets.push_back(m_offsets.back() + size + 1);
        const std::size_t frames = frameSizes.size();
        // Kept whole, then kept up to frame `keep` and repeated from frame `from`.
        std::vector<std::pair<std::size_t, std::size_t>> ways{{frames, 0}};
        for (std::size_t keep = 1; keep < frames; ++keep)
            for (std::size_t from = 0; from < keep; ++from)
                ways.emplace_back(keep, from);
        std::size_t fewestValues = SIZE_MAX, fewestParts = SIZE_MAX, leastRoom = SIZE_MAX;
        for (const auto& [keep, from] : ways) {
            const std::optional<Spans> spans = SpansOf(keep, from, true);
            if (!spans)
                continue;
            const std::size_t pairs = (keep == frames ? heard.size() + 1 : m_offsets[keep]) / 2;
            const std::optional<std::size_t> values = spans->FewestValues();
            if (values && *values <= kTimeValues && pairs + kBytesPerValue * *values <= kRecordPairs) {
                verdict = Holds;
                why = keep == frames ? Format("a record of %zu time values holds it whole", *values).str()
                                     : Format("a record of %zu time values holds frames 1 to %zu, and the later ones "
                                              "as repeats from frame %zu",
                                              *values, keep, from + 1)
                                           .str();
                return;
            }
            if (values && *values <= kTimeValues && pairs + kBytesPerValue * *values < leastRoom) {
                leastRoom = pairs + kBytesPerValue * *values;
                why =
                    Format("too long under every choice: at best %zu pairs with %zu time values, which leave room for "
                           "%zu",
                           pairs, *values, kRecordPairs - kBytesPerValue * *values)
                        .str();
            }
            fewestValues = std::min(fewestValues, values.value_or(SIZE_MAX));
            fewestParts = std::min(fewestParts, SpansOf(keep, from, false)->FewestValues().value_or(SIZE_MAX));
        }
        const auto count = [](std::size_t values) {
            return values < SIZE_MAX ? std::to_string(values) : std::string("more");
        };
        verdict = leastRoom < SIZE_MAX ? TooLong : fewestParts > kTimeValues ? TooManyApart : TooFarOff;
        if (verdict == TooManyApart)
            why = "its lengths told apart take " + count(fewestParts) + " time values";
        else if (verdict == TooFarOff)
            why = "its lengths within what a receiver takes for the same take " + count(fewestValues) + " time values";
    }

    Verdict verdict = TooLong;
    // How a record holds it, or why none can.
    std::string why;

    static constexpr std::size_t kRecordPairs = 155;
    static constexpr std::size_t kBytesPerValue = 3;

private:
    int SentOf(std::size_t i) const { return m_sent.empty() || m_sent[i] >= kGap ? 0 : m_sent[i]; }

    // The spans of a record that keeps frames up to `keep`, and plays the later ones as repeats from frame `from`;
    // `bounded` false keeps only the lengths apart. None where the later frames were not sent as those that they
    // would repeat. The last may be cut short: a record that plays it whole plays what the key sends when held a
    // little longer.
    std::optional<Spans> SpansOf(std::size_t keep, std::size_t from, bool bounded) const
    {
        const std::size_t frames = m_sizes.size();
        for (std::size_t later = keep; later < frames; ++later) {
            const std::size_t size = m_sizes[later], image = m_sizes[from + (later - keep) % (keep - from)];
            if (later + 1 == frames ? size > image : size != image)
                return std::nullopt;
        }
        const std::size_t kept = keep == frames ? m_heard.size() : m_offsets[keep];
        const auto imageOf = [&](std::size_t i) { return m_offsets[from] + (i - kept) % (kept - m_offsets[from]); };
        for (std::size_t i = kept; i < m_heard.size(); ++i)
            if (!SentAlike(SentOf(i), SentOf(imageOf(i))))
                return std::nullopt;
        Spans spans;
        for (std::size_t i = 0; i < kept; ++i) {
            const double reach = !bounded                      ? Spans::kFar
                                 : i < m_firstFrame && m_close ? Allowance(m_heard[i], i % 2 == 0)
                                                               : Tolerance(m_heard[i]);
            spans.Hold(m_heard[i], i, m_heard[i], reach - kRounding, SentOf(i));
        }
        for (std::size_t i = kept; bounded && i < m_heard.size(); ++i) {
            // A later length that a receiver tells apart from the one that plays for it is taken for that one only
            // within 100 us, as a length astray, or where the receiver moved the edge between it and the other of its
            // mark and space, within 150 us.
            const std::size_t image = imageOf(i);
            const bool apart = TellsApart(m_heard[i], m_heard[image]);
            const double reach = EdgeMovedAt(m_heard, i, m_heard, image) ? kEdgeMoved
                                 : apart                                 ? 100
                                                                         : Tolerance(m_heard[i]);
            spans.Hold(m_heard[image], image, m_heard[i], reach - kRounding, SentOf(image));
        }
        return spans;
    }

    std::vector<int> m_heard;
    std::vector<int> m_sent;
    std::vector<std::size_t> m_sizes;
    std::vector<std::size_t> m_offsets;
    std::size_t m_firstFrame;
    bool m_close;
};

// What a refusal of a press that no record holds says, as the press shows it. One too long says that a shorter press
// may fit where the press ends in repeats and what it sends up to them fits a record, else that the key cannot be
// learned; one for its lengths says so.
inline Refusal RefusalFor(const RecordRoom& room, const Press& press, const std::vector<int>& heard,
                          const std::vector<int>& sent)
{
    if (room.verdict == RecordRoom::Holds)
        return Refusal::None;
    if (room.verdict != RecordRoom::TooLong)
        return Refusal::TooManyLengths;
    if (!press.EndsInRepeats())
        return Refusal::FirstFrameTooLong;
    const auto upToRepeats = [&](const std::vector<int>& lengths) {
        return lengths.empty() ? lengths : std::vector(lengths.begin(), lengths.begin() + press.UpToRepeats());
    };
    const std::vector<int> brief = upToRepeats(heard), briefSent = upToRepeats(sent);
    const Press briefPress(brief, briefSent);
    const RecordRoom briefRoom(brief, briefPress.Sizes(), briefPress.Once(), briefSent);
    // A briefer press fits where some record holds it, or where a learned button keeps it.
    const bool fits = briefRoom.verdict == RecordRoom::Holds || LearnPulseTrain({38000, brief});
    return fits ? Refusal::TooLong : Refusal::FirstFrameTooLong;
}

inline const char* NameOf(Refusal refusal)
{
    constexpr std::pair<Refusal, const char*> kNames[] = {
        {Refusal::None, "None"},
        {Refusal::Silent, "Silent"},
        {Refusal::TooLong, "TooLong"},
        {Refusal::FirstFrameTooLong, "FirstFrameTooLong"},
        {Refusal::TooManyLengths, "TooManyLengths"},
    };
    for (const auto& [each, name] : kNames)
        if (each == refusal)
            return name;
    return "another refusal";
}

struct Outcome {
    bool refused = false;
    Refusal refusal = Refusal::None;
    // Whether twelve values can play its first frame within 5 % or 50 us, which it must then do.
    bool close = false;
    std::string fault;
    std::vector<int> played;
};

// What a record plays while its key is held for as long as it was heard: here it plays its bits once and the part that
// repeats twice more, and a remote goes on with that part for as long as the key is held.
inline std::vector<int> PlayedWhileHeld(ByteView record, std::size_t heard)
{
    constexpr std::uint8_t kNoRepeat = 0x40;
    std::vector<int> played = PulseTrainOfLearned(record).value().durations;
    const std::size_t data = 4 + 3 * std::size_t{record[0] & 0x3Fu};
    const std::size_t repeat = record[data - 2], end = record[data - 1];
    if (record[0] & kNoRepeat || repeat > end)
        return played;
    const auto period = static_cast<std::ptrdiff_t>(2 * (end + 1 - repeat));
    while (played.size() < heard && std::ssize(played) >= period) {
        const std::vector<int> again(played.end() - period, played.end());
        played.insert(played.end(), again.begin(), again.end());
    }
    return played;
}

// How a press plays once learned, and what is wrong with that. Whether a refusal is right is for `RecordRoom` to say.
// The first frame plays within 5 % or 50 us where twelve values can do that, else within what a receiver takes for the
// same, and never plays two lengths told apart as one value; later frames and gaps play within a quarter or 100 us,
// or as a receiver that moved the edge between a mark and its space takes them; after a single frame nothing plays
// within 20 ms, and a held key goes on after a gap that it was heard with. The first frame is all that the key sends
// once, before what repeats, to the end of a frame as it was sent.
inline Outcome Learn(const std::vector<Frame>& frames, const std::vector<int>& heard, bool held, const Press& press,
                     int carrierHz = 38000)
{
    Outcome outcome;
    const LearnedRecord learned = LearnPulseTrain({carrierHz, heard});
    if (!learned) {
        outcome.refused = true;
        outcome.refusal = learned.refusal;
        if (learned.refusal == Refusal::Silent)
            outcome.fault = "refused as silent";
        return outcome;
    }
    const std::size_t first = ToFrameEnd(frames, press.Once());
    // Whether the values that the record has room for beside the pairs that it keeps, twelve at most, could play its
    // first frame within 5 % or 50 us, and the rest that it keeps as a receiver takes them.
    const std::size_t pairs = (learned.needed + 1) / 2;
    const std::size_t values = std::min(kTimeValues, (RecordRoom::kRecordPairs - pairs) / RecordRoom::kBytesPerValue);
    Spans kept;
    for (std::size_t i = 0; i < std::min(heard.size(), 2 * pairs); ++i)
        kept.Hold(heard[i], i, heard[i],
                  (i < first ? kClearly * Allowance(heard[i], i % 2 == 0) : Tolerance(heard[i])) - kRounding, 0);
    const std::optional<std::size_t> closeValues = kept.FewestValues();
    outcome.close = closeValues && *closeValues <= values;
    outcome.played =
        held ? PlayedWhileHeld(learned.bytes, heard.size()) : PulseTrainOfLearned(learned.bytes).value().durations;
    const std::vector<int>& played = outcome.played;
    if (played.size() < heard.size()) {
        outcome.fault = Format("plays %zu of %zu", played.size(), heard.size()).str();
        return outcome;
    }
    const ToldApart apart(heard);
    std::map<int, std::size_t> playedFor; // a played length, and where it first plays for one heard
    for (std::size_t i = 0; i < first; ++i) {
        const auto [at, added] = playedFor.emplace(played[i], i);
        const int other = heard[at->second];
        if (!added && heard[i] < kGap && other < kGap && apart.GroupOf(other) != apart.GroupOf(heard[i])) {
            outcome.fault = Format("plays %d and %d, told apart, both as %d", other, heard[i], played[i]).str();
            return outcome;
        }
    }
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const bool close = i < first && outcome.close && !IsGap(heard[i], i % 2 == 0);
        const bool edgeMoved = i >= first && EdgeMovedAt(played, i, heard, i);
        if (!(close ? Near(played[i], heard[i], 0.05, 50) : Near(played[i], heard[i], 0.25, 100) || edgeMoved)) {
            outcome.fault = Format("duration %zu plays %d for %d", i, played[i], heard[i]).str();
            return outcome;
        }
    }
    if (played.size() <= heard.size() + 1)
        return outcome;
    const int gap = played[heard.size()];
    if (!held) {
        if (gap < 20000)
            outcome.fault = Format("plays again %d us after a single press", gap).str();
        return outcome;
    }
    // A key released within a frame goes on with the rest of it.
    if (press.EndsCut())
        return outcome;
    std::string gaps;
    for (std::size_t k = 0, end = 0; k + 1 < frames.size(); ++k) {
        end += frames[k].durations.size() + 1;
        if (Near(gap, heard[end - 1], 0.25, 100))
            return outcome;
        gaps += Format("%s%d", gaps.empty() ? "" : ", ", heard[end - 1]).str();
    }
    outcome.fault = Format("goes on after %d for %s", gap, gaps.c_str()).str();
    return outcome;
}

} // namespace playback
