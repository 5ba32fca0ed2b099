// Learned signals of the common protocols play back as they were heard, or are refused whole.

#include "irdb/signal/pulse_train.h"
#include "support/published_decoders.h"
#include "support/published_frames.h"
#include "support/test_data.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <type_traits>

using namespace published;
using Refusal = LearnedRecord::Refusal;

namespace {

struct Protocol {
    const char* name;
    std::vector<Frame> single; // one short press
    std::vector<Frame> held;   // three frames, or as many as it is sent
    bool fits = true;
};

std::vector<Frame> Thrice(const Frame& frame)
{
    return {frame, frame, frame};
}

const Protocol kProtocols[] = {
    {"NEC", {Nec(0x04, 0x08)}, {Nec(0x04, 0x08), NecRepeat(), NecRepeat()}},
    {"NEC repeat code", {NecRepeat()}, Thrice(NecRepeat())},
    {"Sony 12", {Sony(12, 0x12, 0x01)}, Thrice(Sony(12, 0x12, 0x01))},
    {"Sony 15", {Sony(15, 0x33, 0x97)}, Thrice(Sony(15, 0x33, 0x97))},
    {"Sony 20", {Sony(20, 0x7F, 0x1FFF)}, Thrice(Sony(20, 0x7F, 0x1FFF))},
    {"Sony 20 twice, 6.6 ms apart", {Sony(20, 0x7F, 0x1FFF)}, {Sony(20, 0x7F, 0x1FFF), Sony(20, 0x7F, 0x1FFF)}},
    {"RC5 toggle 0", {Rc5(0, 0x00, 0x10)}, Thrice(Rc5(0, 0x00, 0x10))},
    {"RC5 toggle 1", {Rc5(1, 0x05, 0x35)}, Thrice(Rc5(1, 0x05, 0x35))},
    {"RC5X toggle 0", {Rc5(0, 0x14, 0x4A)}, Thrice(Rc5(0, 0x14, 0x4A))},
    {"RC5X toggle 1", {Rc5(1, 0x1F, 0x7F)}, Thrice(Rc5(1, 0x1F, 0x7F))},
    {"RC6", {Rc6(0, 0x00, 0x0C)}, Thrice(Rc6(1, 0x00, 0x0C))},
    {"JVC", {Jvc(0x03, 0x17, true)}, {Jvc(0x03, 0x17, true), Jvc(0x03, 0x17, false), Jvc(0x03, 0x17, false)}},
    {"Sharp",
     {Sharp(0x01, 0x16, false), Sharp(0x01, 0x16, true)},
     {Sharp(0x01, 0x16, false), Sharp(0x01, 0x16, true), Sharp(0x01, 0x16, false)}},
    {"Kaseikyo", {Kaseikyo(0x3D'0100'2002)}, Thrice(Kaseikyo(0x3D'0100'2002))},
    {"Samsung", {Samsung(0x07, 0x02)}, Thrice(Samsung(0x07, 0x02))},
    {"one frame of 200", {LongMessage(199)}, Thrice(LongMessage(199))},
    {"one frame of 600", {LongMessage(599)}, Thrice(LongMessage(599)), false},
};

// The longest space before the last frame, or 0 for a single frame.
int LastGap(const std::vector<int>& heard, std::size_t frames)
{
    if (frames < 2)
        return 0;
    for (std::size_t i = heard.size() - 2;; i -= 2)
        if (heard[i] >= 5000)
            return heard[i];
}

void ExpectPlayedAsHeard(const std::vector<int>& heard, std::size_t frames)
{
    const LearnedRecord learned = LearnPulseTrain({38000, heard});
    ASSERT_TRUE(learned) << "needs " << learned.needed << ", room for " << learned.room;
    const PulseTrain played = PulseTrainOfLearned(learned.bytes).value();
    EXPECT_NEAR(played.carrierHz, 38000, 400);
    ASSERT_GE(played.durations.size(), heard.size());
    for (std::size_t i = 0; i < heard.size(); ++i)
        EXPECT_NEAR(played.durations[i], heard[i], std::max(heard[i] * 0.05, 50.0)) << "duration " << i;
    if (played.durations.size() <= heard.size() + 1)
        return;
    // Played again: a held signal with the period that it was heard with, a single frame not within the 20 ms after it.
    const int gap = played.durations[heard.size()];
    if (const int heardGap = LastGap(heard, frames); heardGap > 0)
        EXPECT_NEAR(gap, heardGap, heardGap * 0.05);
    else
        EXPECT_GE(gap, 20000);
}

} // namespace

TEST(LearnedPlayback, EachFrameAndGapPlaysAsHeardOrTheSignalIsRefusedWhole)
{
    unsigned seed = 1;
    for (const Protocol& protocol : kProtocols) {
        for (const auto& [how, frames] : {std::pair("single", protocol.single), std::pair("held", protocol.held)}) {
            const std::vector<int> clean = Signal(frames);
            for (const auto& [kind, heard] :
                 {std::pair("clean", clean), std::pair("received", AsReceived(clean, ++seed))}) {
                SCOPED_TRACE(Format("%s, %s, %s", protocol.name, how, kind).str());
                if (protocol.fits) {
                    ExpectPlayedAsHeard(heard, frames.size());
                    continue;
                }
                const LearnedRecord learned = LearnPulseTrain({38000, heard});
                EXPECT_EQ(learned.refusal, Refusal::TooLong);
                EXPECT_TRUE(learned.bytes.empty());
                EXPECT_EQ(learned.needed, 599u);
                EXPECT_THAT(learned.room, testing::AllOf(testing::Ge(237u), testing::Le(297u)));
            }
        }
    }
}

TEST(LearnedPlayback, ASingleFrameIsKeptWholeAndPlaysOnce)
{
    // RC5 toggle 0, address 0, command 0x10: the longest space lies within the frame.
    const LearnedRecord rc5 = LearnPulseTrain({36000, Signal({Rc5(0, 0x00, 0x10)})});
    ASSERT_TRUE(rc5);
    EXPECT_EQ(Slice(rc5.bytes, 0, 23), Hex("42 70 000A37 00051B FF 0B 22 12 22 22 22 22 22 21 12 22 22 21 FF"));
    const LearnedRecord nec = LearnPulseTrain({38000, AsReceived(Signal({Nec(0x04, 0x08)}), 9)});
    ASSERT_TRUE(nec);
    EXPECT_EQ(nec.bytes[0] & 0x40, 0) << "the lead space parts no frames";
}

namespace {

// Within what a receiver takes for the same length: `part` of it, or `floor` microseconds; played lengths are rounded
// to whole microseconds.
bool Near(int played, int heard, double part, int floor)
{
    return std::abs(played - heard) <= std::max(heard * part, static_cast<double>(floor)) + 1;
}

constexpr std::size_t kTimeValues = 12;
// Lengths of this and more are gaps between frames.
constexpr int kGap = 5000;

// The different lengths, shortest first.
std::vector<int> Sorted(std::vector<int> lengths)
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
    // The time values that keep the groups apart and play every length within 5 % or 50 us: in each group, taken
    // shortest first, a value stands for as many lengths as it can.
    std::size_t ValuesWithinFivePercent() const
    {
        const auto tolerance = [](int length) { return std::max(length * 0.05, 50.0); };
        std::size_t values = 0;
        for (const std::vector<int>& group : m_groups) {
            for (std::size_t first = 0; first < group.size(); ++values) {
                double reach = group[first] + tolerance(group[first]);
                for (; first < group.size() && group[first] - tolerance(group[first]) <= reach; ++first)
                    reach = std::min(reach, group[first] + tolerance(group[first]));
            }
        }
        return values;
    }

    // The time values that keep the groups apart and give each length sent within a frame values of its own: with
    // fewer, some lengths that were sent as two would play as one. `sent` is the signal as it was sent.
    std::size_t ValuesToReadAsSent(const std::vector<int>& heard, const std::vector<int>& sent) const
    {
        std::set<std::pair<int, int>> kinds;
        for (std::size_t i = 0; i < heard.size(); ++i)
            kinds.emplace(GroupOf(heard[i]), heard[i] < kGap ? sent[i] : 0);
        return kinds.size();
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

struct Outcome {
    // With the message for more different lengths than a learned button can hold.
    bool refused = false;
    // With the message for a signal too long to learn.
    bool tooLong = false;
    // Refused so, though twelve time values could have kept apart what must stay apart.
    bool keepable = false;
    // Whether twelve values can play the signal within 5 % or 50 us, which its first frame must then do.
    bool close = false;
    std::string fault;
    std::vector<int> played;
};

// How a press plays once learned, and what is wrong with that. A signal may be refused for its lengths; `keepable`
// tells whether twelve time values could have kept apart the lengths that a receiver tells apart and, where `sent`
// gives the signal as it was sent, those that were sent different. Otherwise the first frame plays within 5 % or 50 us
// where twelve values can do that, and never plays two lengths told apart as one value; later frames and gaps play
// within a quarter or 100 us; after a single frame nothing plays within 20 ms, and a held key goes on with the gap that
// it was heard with. A single press counts whole as its first frame.
Outcome Learn(const std::vector<Frame>& frames, const std::vector<int>& heard, bool held,
              const std::vector<int>& sent = {})
{
    Outcome outcome;
    const ToldApart apart(heard);
    const LearnedRecord learned = LearnPulseTrain({38000, heard});
    if (!learned) {
        outcome.refused = true;
        outcome.tooLong = learned.refusal == Refusal::TooLong;
        if (learned.refusal != Refusal::TooManyLengths)
            outcome.fault =
                Format("refused as %s, needs %zu of %zu", learned.refusal == Refusal::TooLong ? "too long" : "silent",
                       learned.needed, learned.room)
                    .str();
        else
            outcome.keepable = (sent.empty() ? apart.Count() : apart.ValuesToReadAsSent(heard, sent)) <= kTimeValues;
        return outcome;
    }
    outcome.played = PulseTrainOfLearned(learned.bytes).value().durations;
    const std::vector<int>& played = outcome.played;
    if (played.size() < heard.size()) {
        outcome.fault = Format("plays %zu of %zu", played.size(), heard.size()).str();
        return outcome;
    }
    const std::size_t first = held ? frames.front().durations.size() : heard.size();
    outcome.close = apart.ValuesWithinFivePercent() <= kTimeValues;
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
        if (!(i < first && outcome.close ? Near(played[i], heard[i], 0.05, 50)
                                         : Near(played[i], heard[i], 0.25, 100))) {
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
    const int heardGap = heard[heard.size() - frames.back().durations.size() - 1];
    if (!Near(gap, heardGap, 0.25, 100))
        outcome.fault = Format("goes on after %d for %d", gap, heardGap).str();
    return outcome;
}

template <typename Code>
std::string Text(const Code& code)
{
    std::ostringstream text;
    if constexpr (std::is_integral_v<Code>)
        text << "0x" << std::hex;
    text << code;
    return text.str();
}

// A frame as it is sent, and what is wrong with it as a decoder reads it back from durations played for it, if
// anything.
struct Sent {
    Frame frame;
    std::function<std::string(Durations played, int stretch)> misread;
};

template <typename Code>
Sent Sends(Frame frame, std::optional<Code> (*decode)(Durations, int), Code code)
{
    return {std::move(frame), [decode, code](Durations played, int stretch) {
                const std::optional<Code> read = decode(played, stretch);
                if (!read)
                    return std::string("reads nothing");
                return *read == code ? std::string() : "reads " + Text(*read) + " for " + Text(code);
            }};
}

std::vector<Frame> FramesOf(const std::vector<Sent>& sent)
{
    std::vector<Frame> frames;
    for (const Sent& each : sent)
        frames.push_back(each.frame);
    return frames;
}

// Reads each frame back where it was heard, between the gaps: a record plays a length for each length heard.
std::string Misread(const std::vector<Sent>& sent, const std::vector<int>& durations, int stretch)
{
    std::size_t offset = 0;
    for (std::size_t k = 0; k < sent.size(); offset += sent[k++].frame.durations.size() + 1) {
        const std::size_t size = sent[k].frame.durations.size();
        if (offset + size > durations.size())
            return Format("frame %zu of %zu is cut", k + 1, sent.size()).str();
        if (const std::string fault = sent[k].misread(Durations(durations).subspan(offset, size), stretch);
            !fault.empty())
            return Format("frame %zu of %zu %s", k + 1, sent.size(), fault.c_str()).str();
    }
    return {};
}

struct Receiver {
    const char* name;
    int stretch;
    int jitter;
};

constexpr Receiver kReceivers[] = {{"clean", 0, 0}, {"receiver", 80, 20}, {"coarse", 120, 40}};

struct Sweep {
    const char* name;
    int values; // more than 1000: each value up to it; else that many at random
    // The frames of a press of value `value`, one or as many as a held key sends.
    std::function<std::vector<Sent>(std::uint64_t value, bool held)> press;
    // Whether its signals may be refused: twelve time values cannot keep most of them apart.
    bool mayRefuse = false;
    // Why a held press may be refused as too long under the coarse receiver, if it may.
    const char* heldTooLong = nullptr;
};

std::vector<Sent> HeldOrNot(const Sent& frame, bool held)
{
    return held ? std::vector{frame, frame, frame} : std::vector{frame};
}

// Seven bits of command, then the rest of address.
std::vector<Sent> SonyPress(int bits, std::uint64_t v, bool held)
{
    const int command = v & 0x7F;
    const int address = static_cast<int>(v >> 7) & ((1 << (bits - 7)) - 1);
    return HeldOrNot(Sends(Sony(bits, command, address), DecodeSony, SonyCode{bits, command, address}), held);
}

// A frame and its inverted copy, and held, the first again.
std::vector<Sent> SentAndInverted(Frame (*frame)(int address, int command, bool inverted),
                                  std::optional<PairedCode> (*decode)(Durations, int), std::uint64_t v, bool held)
{
    const int address = v & 0x1F, command = v >> 5 & 0xFF;
    std::vector sent{Sends(frame(address, command, false), decode, PairedCode{address, command, false}),
                     Sends(frame(address, command, true), decode, PairedCode{address, command, true})};
    if (held)
        sent.push_back(sent.front());
    return sent;
}

// Sixteen nibbles drawn from two to eight values.
std::uint64_t FewNibbles(std::uint64_t v)
{
    std::mt19937_64 random(v);
    const std::uint64_t kinds = 2 + v % 7;
    std::uint64_t nibbles = 0;
    for (int nibble = 0; nibble < 16; ++nibble)
        nibbles = nibbles << 4 | (v >> 4 * (random() % kinds) & 0xF);
    return nibbles;
}

const Sweep kSweeps[] = {
    {"RC5 and RC5X, every value and toggle", 8192,
     [](std::uint64_t v, bool held) {
         const int toggle = v & 1, address = v >> 1 & 0x1F, command = static_cast<int>(v >> 6);
         return HeldOrNot(Sends(Rc5(toggle, address, command), DecodeRc5, ToggleCode{toggle, address, command}), held);
     }},
    {"NEC", 1000,
     [](std::uint64_t v, bool held) {
         const int address = v & 0xFF, command = v >> 8 & 0xFF;
         const Sent frame = Sends(Nec(address, command), DecodeNec, NecCode{address, command});
         const Sent repeat = Sends(NecRepeat(), DecodeNec, NecCode{.repeat = true});
         return held ? std::vector{frame, repeat, repeat} : std::vector{frame};
     }},
    {"Samsung", 1000,
     [](std::uint64_t v, bool held) {
         const int address = v & 0xFF, command = v >> 8 & 0xFF;
         return HeldOrNot(Sends(Samsung(address, command), DecodeSamsung, AddressCommand{address, command}), held);
     }},
    {"Sony 12", 1000, [](std::uint64_t v, bool held) { return SonyPress(12, v, held); }},
    {"Sony 15", 1000, [](std::uint64_t v, bool held) { return SonyPress(15, v, held); }},
    {"Sony 20", 1000, [](std::uint64_t v, bool held) { return SonyPress(20, v, held); }},
    {"RC6", 1000,
     [](std::uint64_t v, bool held) {
         const int toggle = v & 1, address = v >> 1 & 0xFF, command = v >> 9 & 0xFF;
         return HeldOrNot(Sends(Rc6(toggle, address, command), DecodeRc6, ToggleCode{toggle, address, command}), held);
     }},
    {"JVC", 1000,
     [](std::uint64_t v, bool held) {
         const int address = v & 0xFF, command = v >> 8 & 0xFF;
         const Sent frame = Sends(Jvc(address, command, true), DecodeJvc, JvcCode{address, command, true});
         const Sent again = Sends(Jvc(address, command, false), DecodeJvc, JvcCode{address, command, false});
         return held ? std::vector{frame, again, again} : std::vector{frame};
     }},
    {"Sharp", 1000, [](std::uint64_t v, bool held) { return SentAndInverted(Sharp, DecodeSharp, v, held); }},
    {"Kaseikyo", 1000,
     [](std::uint64_t v, bool held) {
         const std::uint64_t bits = v & 0xFFFF'FFFF'FFFF;
         return HeldOrNot(Sends(Kaseikyo(bits), DecodeKaseikyo, bits), held);
     },
     false,
     "three frames are longer than a record holds, and the coarse receiver may spread the three lead spaces of 1.6 ms "
     "more than 3 % and 30 us apart, so that a receiver tells one frame's from another's and no frame may stand for "
     "another"},
    {"Denon", 1000, [](std::uint64_t v, bool held) { return SentAndInverted(Denon, DecodeDenon, v, held); }},
    {"LG", 1000,
     [](std::uint64_t v, bool held) {
         const auto bits = static_cast<std::uint32_t>(v & 0xFFF'FFFF);
         const Sent frame = Sends(Lg(bits), DecodeLg, LgCode{bits});
         const Sent repeat = Sends(LgRepeat(), DecodeLg, LgCode{.repeat = true});
         return held ? std::vector{frame, repeat, repeat} : std::vector{frame};
     }},
    {"Mitsubishi", 1000,
     [](std::uint64_t v, bool held) {
         const int address = v & 0xFF, command = v >> 8 & 0xFF;
         return HeldOrNot(Sends(Mitsubishi(address, command), DecodeMitsubishi, AddressCommand{address, command}),
                          held);
     }},
    {"RC-MM 12", 1000,
     [](std::uint64_t v, bool held) {
         const auto bits = static_cast<std::uint32_t>(v & 0xFFF);
         return HeldOrNot(Sends(RcMm(bits, 12), DecodeRcMm, RcMmCode{bits, 12}), held);
     }},
    {"RC-MM 24", 1000,
     [](std::uint64_t v, bool held) {
         const auto bits = static_cast<std::uint32_t>(v & 0xFF'FFFF);
         return HeldOrNot(Sends(RcMm(bits, 24), DecodeRcMm, RcMmCode{bits, 24}), held);
     }},
    {"RC-MM 32", 1000,
     [](std::uint64_t v, bool held) {
         const auto bits = static_cast<std::uint32_t>(v);
         return HeldOrNot(Sends(RcMm(bits, 32), DecodeRcMm, RcMmCode{bits, 32}), held);
     }},
    {"XMP", 1000, [](std::uint64_t v, bool held) { return HeldOrNot(Sends(Xmp(v), DecodeXmp, v), held); }, true},
    {"XMP of few nibble values", 1000,
     [](std::uint64_t v, bool held) {
         const std::uint64_t nibbles = FewNibbles(v);
         return HeldOrNot(Sends(Xmp(nibbles), DecodeXmp, nibbles), held);
     },
     true},
};

// Calls `press` with each press that the sweep makes, single and held.
void ForEachPress(const Sweep& sweep,
                  const std::function<void(std::uint64_t v, bool held, const std::vector<Sent>& sent)>& press)
{
    std::mt19937_64 random(23);
    for (int value = 0; value < sweep.values; ++value) {
        const std::uint64_t v = sweep.values > 1000 ? static_cast<std::uint64_t>(value) : random();
        for (const bool held : {false, true})
            press(v, held, sweep.press(v, held));
    }
}

std::string Joined(const std::vector<std::string>& faults)
{
    std::string joined;
    for (const std::string& fault : faults)
        joined += (joined.empty() ? "" : "; ") + fault;
    return joined;
}

struct Tally {
    int signals = 0;
    int refused = 0;
    int keepable = 0; // refused though twelve values could keep it apart
    int loose = 0;    // kept, of more lengths than twelve values hold within 5 % or 50 us
    int faults = 0;
    int misread = 0; // kept, and a frame of it plays as another code or none
    int tooLong = 0; // held, and refused as too long for the reason that its sweep names
    std::vector<std::string> firstFaults;

    void Add(const std::string& fault)
    {
        if (!fault.empty() && ++faults <= 3)
            firstFaults.push_back(fault);
    }
};

} // namespace

TEST(LearnedPlayback, LengthsPartWhereAReceiverTellsThemApart)
{
    struct Case {
        std::vector<int> lengths;
        std::size_t groups;
        std::size_t values; // within 5 % or 50 us
    };
    const Case cases[] = {
        {{562, 590, 1687, 1716}, 2, 2},         // 28 and 29 us apart: one length each, spread
        {{1716, 1838}, 2, 2},                   // RC5's long space and long mark as a receiver passes them
        {{2110, 2245}, 2, 2},                   // two XMP nibbles
        {{409, 450}, 2, 2},                     // 41 us and 10 % apart
        {{1000, 1029}, 1, 1},                   // 29 us apart
        {{2000, 2050}, 1, 1},                   // 2.5 % apart
        {{1000, 1030, 1060, 1090, 1120}, 1, 2}, // one spread that a value within 5 % cannot cover
        {{13000, 16000}, 1, 2},                 // gaps within a quarter
        {{13000, 17000}, 2, 2},
        {{4990, 5010}, 2, 2}, // a gap is never a spread length
    };
    for (const Case& c : cases) {
        const ToldApart apart(c.lengths);
        EXPECT_EQ(apart.Count(), c.groups) << testing::PrintToString(c.lengths);
        EXPECT_EQ(apart.ValuesWithinFivePercent(), c.values) << testing::PrintToString(c.lengths);
    }
}

TEST(PublishedDecoders, ReadEveryPressOfTheSweepAsSentThroughEachReceiver)
{
    for (const Sweep& sweep : kSweeps) {
        Tally tally;
        ForEachPress(sweep, [&](std::uint64_t v, bool held, const std::vector<Sent>& sent) {
            const std::vector<int> clean = Signal(FramesOf(sent));
            for (const Receiver& receiver : kReceivers) {
                const std::vector<int> heard =
                    AsReceived(clean, static_cast<unsigned>(v + 1), receiver.stretch, receiver.jitter);
                if (const std::string fault = Misread(sent, heard, receiver.stretch); !fault.empty())
                    tally.Add(Format("%s %s 0x%llx, %s: %s", sweep.name, held ? "held" : "single",
                                     static_cast<unsigned long long>(v), receiver.name, fault.c_str())
                                  .str());
            }
        });
        EXPECT_EQ(tally.faults, 0) << testing::PrintToString(tally.firstFaults);
    }
}

TEST(PublishedDecoders, ReadADurationMovedToANeighbouringLengthAsAnotherCodeOrAsNothing)
{
    struct Case {
        const char* what;
        Sent sent;
        std::size_t at; // the duration moved
        int by;
        const char* read;
    };
    const std::uint64_t nibbles = 0x1234'5678'9ABC'DEF0;
    const Case cases[] = {
        {"an XMP space a nibble longer", Sends(Xmp(nibbles), DecodeXmp, nibbles), 21, 135,
         "reads 0x123456789bbcdef0 for 0x123456789abcdef0"},
        {"an XMP space a nibble shorter", Sends(Xmp(nibbles), DecodeXmp, nibbles), 1, -135,
         "reads 0x23456789abcdef0 for 0x123456789abcdef0"},
        {"an XMP space longer than nibble 15", Sends(Xmp(nibbles), DecodeXmp, nibbles), 31, 135, "reads nothing"},
        {"an XMP space less than halfway to the next nibble", Sends(Xmp(nibbles), DecodeXmp, nibbles), 21, 67, ""},
        {"an XMP space past halfway to the next nibble", Sends(Xmp(nibbles), DecodeXmp, nibbles), 21, 68,
         "reads 0x123456789bbcdef0 for 0x123456789abcdef0"},
        {"an RC-MM space a pair longer", Sends(RcMm(0xE4'1B'C6, 24), DecodeRcMm, RcMmCode{0xE4'1B'C6, 24}), 5, 167,
         "reads 24 bits 0xf41bc6 for 24 bits 0xe41bc6"},
        {"an RC-MM space longer than pair 3", Sends(RcMm(0xE4'1B'C6, 24), DecodeRcMm, RcMmCode{0xE4'1B'C6, 24}), 3, 167,
         "reads nothing"},
        {"a NEC one as a zero", Sends(Nec(0x04, 0x08), DecodeNec, NecCode{0x04, 0x08}), 53, -1125, "reads nothing"},
        {"a NEC lead space as a repeat code's", Sends(Nec(0x04, 0x08), DecodeNec, NecCode{0x04, 0x08}), 1, -2250,
         "reads nothing"},
        {"a Samsung address copy's zero as a one", Sends(Samsung(0x07, 0x02), DecodeSamsung, AddressCommand{7, 2}), 25,
         1130, "reads nothing"},
        {"a Sony one as a zero", Sends(Sony(12, 0x12, 0x01), DecodeSony, SonyCode{12, 0x12, 0x01}), 4, -600,
         "reads 12 bits 16/1 for 12 bits 18/1"},
        {"a Sony mark halfway between zero and one", Sends(Sony(12, 0x12, 0x01), DecodeSony, SonyCode{12, 0x12, 0x01}),
         4, -300, "reads nothing"},
        {"an RC5 half-bit doubled", Sends(Rc5(1, 0x05, 0x35), DecodeRc5, ToggleCode{1, 0x05, 0x35}), 2, 889,
         "reads nothing"},
        {"an RC6 trailer half-bit as a short one", Sends(Rc6(1, 0x00, 0x0C), DecodeRc6, ToggleCode{1, 0x00, 0x0C}), 8,
         -889, "reads nothing"},
        {"a JVC one as a zero", Sends(Jvc(0x03, 0x17, true), DecodeJvc, JvcCode{0x03, 0x17, true}), 3, -1048,
         "reads 2/23 for 3/23"},
        {"a Sharp check bit as a one", Sends(Sharp(0x01, 0x16, false), DecodeSharp, PairedCode{1, 0x16, false}), 29,
         1000, "reads nothing"},
        {"a Denon expansion bit as a one", Sends(Denon(0x01, 0x16, false), DecodeDenon, PairedCode{1, 0x16, false}), 27,
         1056, "reads nothing"},
        {"a Kaseikyo zero as a one", Sends(Kaseikyo(0x3D'0100'2002), DecodeKaseikyo, std::uint64_t{0x3D'0100'2002}), 3,
         864, "reads 0x3d01002003 for 0x3d01002002"},
        {"an LG repeat code's lead space as a frame's", Sends(LgRepeat(), DecodeLg, LgCode{.repeat = true}), 1, 2000,
         "reads nothing"},
        {"a Mitsubishi zero as a one", Sends(Mitsubishi(0x0F, 0xF0), DecodeMitsubishi, AddressCommand{0x0F, 0xF0}), 1,
         1000, "reads 143/240 for 15/240"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Receiver& receiver : kReceivers) {
            std::vector<int> heard = AsReceived(c.sent.frame.durations, 7, receiver.stretch, 0);
            EXPECT_EQ(c.sent.misread(heard, receiver.stretch), "") << receiver.name;
            heard[c.at] += c.by;
            EXPECT_EQ(c.sent.misread(heard, receiver.stretch), c.read) << receiver.name;
        }
    }
    // Cut short or going on, a frame reads as nothing.
    const Sent nec = Sends(Nec(0x04, 0x08), DecodeNec, NecCode{0x04, 0x08});
    const std::vector<int>& durations = nec.frame.durations;
    EXPECT_EQ(nec.misread(Durations(durations).first(durations.size() - 2), 0), "reads nothing");
    std::vector<int> longer = durations;
    longer.insert(longer.end(), {562, 562});
    EXPECT_EQ(nec.misread(longer, 0), "reads nothing");
}

TEST(PublishedDecoders, ReadEveryXmpNibbleAndRcMmPairMovedByOneStepAsAnotherCodeOrAsNothing)
{
    const std::uint64_t nibbles = 0x0F1E'2D3C'4B5A'6978;
    const Sent xmp = Sends(Xmp(nibbles), DecodeXmp, nibbles);
    const Sent rcMm = Sends(RcMm(0x1B'E4'6C'93, 32), DecodeRcMm, RcMmCode{0x1B'E4'6C'93, 32});
    for (const auto& [sent, step] : {std::pair(&xmp, 135), std::pair(&rcMm, 167)}) {
        for (const Receiver& receiver : kReceivers) {
            const std::vector<int> heard = AsReceived(sent->frame.durations, 3, receiver.stretch, receiver.jitter);
            ASSERT_EQ(sent->misread(heard, receiver.stretch), "") << receiver.name;
            for (std::size_t at = 1; at < heard.size(); at += 2) {
                for (const int by : {-step, step}) {
                    std::vector<int> moved = heard;
                    moved[at] += by;
                    EXPECT_TRUE(heard[at] >= kGap || !sent->misread(moved, receiver.stretch).empty())
                        << receiver.name << ", space " << at << " by " << by;
                }
            }
        }
    }
}

TEST(LearnedPlayback, WholeRangesOfEachFormatPlayAsHeard)
{
    std::vector<std::string> faulty;
    for (const Sweep& sweep : kSweeps) {
        std::array<Tally, std::size(kReceivers)> tallies;
        ForEachPress(sweep, [&](std::uint64_t v, bool held, const std::vector<Sent>& sent) {
            const std::vector<Frame> frames = FramesOf(sent);
            const std::vector<int> clean = Signal(frames);
            for (std::size_t r = 0; r < std::size(kReceivers); ++r) {
                const Receiver& receiver = kReceivers[r];
                Tally& tally = tallies[r];
                const std::vector<int> heard =
                    AsReceived(clean, static_cast<unsigned>(v + 1), receiver.stretch, receiver.jitter);
                const Outcome outcome = Learn(frames, heard, held, clean);
                ++tally.signals;
                tally.refused += outcome.refused;
                tally.keepable += outcome.keepable;
                tally.loose += !outcome.refused && !outcome.close;
                std::vector<std::string> faults;
                const bool tooLongAsNamed = outcome.tooLong && held && sweep.heldTooLong && receiver.jitter > 20;
                tally.tooLong += tooLongAsNamed;
                if (!outcome.fault.empty() && !tooLongAsNamed)
                    faults.push_back(outcome.fault);
                else if (outcome.refused && !sweep.mayRefuse && !tooLongAsNamed)
                    faults.push_back(Format("refused, of %zu lengths told apart", ToldApart(heard).Count()).str());
                if (const std::string misread =
                        outcome.refused ? std::string() : Misread(sent, outcome.played, receiver.stretch);
                    !misread.empty()) {
                    ++tally.misread;
                    faults.push_back(misread);
                }
                if (!faults.empty())
                    tally.Add(Format("%s 0x%llx: %s", held ? "held" : "single", static_cast<unsigned long long>(v),
                                     Joined(faults).c_str())
                                  .str());
            }
        });
        std::cout << sweep.name << "\n";
        for (std::size_t r = 0; r < std::size(kReceivers); ++r) {
            const Tally& tally = tallies[r];
            std::cout << Format("  %-9s %6d signals %6d refused %6d faults %6d misread", kReceivers[r].name,
                                tally.signals, tally.refused, tally.faults, tally.misread)
                             .str();
            if (tally.keepable > 0)
                std::cout << ", " << tally.keepable << " refused though twelve values could keep them apart";
            if (tally.loose > 0)
                std::cout << ", " << tally.loose << " kept of more lengths than twelve values hold within 5 % or 50 us";
            if (tally.tooLong > 0)
                std::cout << ", " << tally.tooLong << " held refused as too long: " << sweep.heldTooLong;
            std::cout << "\n";
            for (const std::string& fault : tally.firstFaults)
                std::cout << "      " << fault << "\n";
            if (tally.faults > 0)
                faulty.push_back(Format("%s, %s", sweep.name, kReceivers[r].name).str());
        }
    }
    EXPECT_THAT(faulty, testing::IsEmpty());
}

// Signals whose faults were seen, each as it was heard: its frames, each with the gap after it. Each plays every length
// within 5 % or 50 us of what was heard, later frames too.
TEST(LearnedPlayback, HeardSignalsPlayAsHeard)
{
    const auto frame = [](std::vector<int> durations, int gap) {
        const int length = std::accumulate(durations.begin(), durations.end(), 0);
        return Frame{std::move(durations), length + gap};
    };
    struct Case {
        const char* what;
        std::vector<Frame> frames;
        bool held = false;
    };
    const Case cases[] = {
        // A receiver's RC5 frame that ends in a row of like bits.
        {"RC5",
         {frame({976, 792, 1868, 801, 977, 1688, 952, 809, 1864, 819, 981, 800, 979, 1678, 956, 816, 1868, 1706, 1867},
                0)}},
        // The first lengths of an RC-MM frame whose spaces a receiver passes at 200 us.
        {"RC-MM", {frame({491, 212, 237, 191, 264, 196, 245, 178, 231}, 0)}},
        // A cable box's XMP frame as a receiver caught it: nine nibble values, 135 us apart, and the gap between its
        // halves.
        {"cable box",
         {frame({268, 836, 269, 1660, 267, 701, 268, 2757, 266, 1250, 266, 1249, 267, 1112, 267, 2619, 268, 12942,
                 268, 837, 269, 2345, 267, 701, 268, 700,  268, 701,  267, 1112, 268, 701,  268, 700,  268},
                0)}},
        // A capture whose last frame, a single mark, lies within a quarter of the one before.
        {"last frame alike",
         {frame({261, 316, 273, 317}, 18941), frame({397, 265, 161, 359, 2644, 980}, 8973), frame({4432}, 11324),
          frame({5168}, 0)}},
        // A camera's remote: its two frames part with a gap of 41 ms.
        {"camera", {frame({558, 7421, 558}, 41630), frame({559, 7420, 559}, 0)}, true},
        // A held key whose long mark is a quarter shorter in one frame.
        {"long marks",
         {frame({20000, 2000, 500}, 30000), frame({15000, 2000, 500}, 30000), frame({20000, 2000, 500}, 0)},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> heard = Signal(c.frames);
        const Outcome outcome = Learn(c.frames, heard, c.held);
        EXPECT_EQ(outcome.fault, "");
        ASSERT_FALSE(outcome.refused);
        for (std::size_t i = 0; i < heard.size(); ++i)
            EXPECT_TRUE(Near(outcome.played[i], heard[i], 0.05, 50))
                << i << ": " << outcome.played[i] << " for " << heard[i];
    }
    // The cable box's nibbles play as they were heard, from a receiver that passes marks some 58 us longer.
    const std::vector<int> cableBox = Signal(cases[2].frames);
    const std::vector<int> played = Learn(cases[2].frames, cableBox, false).played;
    EXPECT_EQ(DecodeXmp(cableBox, 58), 0x170F'443E'1C00'0300u);
    EXPECT_EQ(DecodeXmp(Durations(played).first(cableBox.size()), 58), 0x170F'443E'1C00'0300u);
}

// Time values that the parts of a signal leave over split the lengths that a receiver spread, so that each plays closer
// than 5 %: here a receiver's RC5 frame of four lengths, each spread by some 30 us.
TEST(LearnedPlayback, TimeValuesLeftOverPlayTheSpreadLengthsCloser)
{
    const std::vector<int> heard{969, 815, 1838, 804, 970, 797, 970, 810, 983, 800, 973,  797, 958,
                                 811, 981, 824,  964, 821, 983, 802, 966, 828, 982, 1716, 961};
    const LearnedRecord learned = LearnPulseTrain({36000, heard});
    ASSERT_TRUE(learned);
    EXPECT_EQ(learned.bytes[0] & 0x3F, 12) << "every time value is used";
    const std::vector<int> played = PulseTrainOfLearned(learned.bytes).value().durations;
    for (std::size_t i = 0; i < heard.size(); ++i)
        EXPECT_TRUE(Near(played[i], heard[i], 0, 8)) << i << ": " << played[i] << " for " << heard[i];
}

namespace {

// Whether two lengths, the shorter first, need time values of their own: the shorter lies within a frame, and they lie
// more than 30 us apart and more than 3 % or 50 us, as a receiver tells them apart or spreads no length so far.
bool NeverShare(int shorter, int longer)
{
    const int apart = longer - shorter;
    return shorter < 5000 && apart > 30 && (apart > 50 || apart > shorter * 0.03);
}

// How far a length may play off: 5 % or 50 us within a frame, a quarter for a gap between frames. A mark is no gap.
double Allowance(int length, bool mark)
{
    return length >= 5000 && !mark ? length / 4.0 : std::max(length / 20.0, 50.0);
}

// How far a length may play off before a receiver no longer takes it for itself: a quarter or 100 us.
double Tolerance(int length)
{
    return std::max(length / 4.0, 100.0);
}

// How far the length heard at `at` may play off: within the first frame, which ends at the first space of 20 ms or
// else of 5 ms, by its allowance; in a later frame, as far as a receiver takes it for itself.
double AllowanceAt(const std::vector<int>& heard, std::size_t at)
{
    std::size_t firstFrameEnd = heard.size();
    for (const int gap : {20000, 5000})
        for (std::size_t i = 1; i < heard.size() && firstFrameEnd == heard.size(); i += 2)
            if (heard[i] >= gap)
                firstFrameEnd = i;
    return at < firstFrameEnd || (at % 2 == 1 && heard[at] >= 5000) ? Allowance(heard[at], at % 2 == 0)
                                                                    : Tolerance(heard[at]);
}

int PartsOf(const std::vector<int>& heard)
{
    const std::vector<int> sorted = Sorted(heard);
    int parts = 1;
    for (std::size_t i = 1; i < sorted.size(); ++i)
        parts += NeverShare(sorted[i - 1], sorted[i]);
    return parts;
}

// Lengths in microseconds from `first`, each `ratio` times the one before; within a frame they alternate as marks and
// spaces.
std::vector<int> Lengths(int count, double first, double ratio)
{
    std::vector<int> lengths;
    for (double length = first; std::ssize(lengths) < count; length *= ratio)
        lengths.push_back(static_cast<int>(length));
    return lengths;
}

std::vector<int> Joined(std::vector<int> lengths, const std::vector<int>& more)
{
    lengths.insert(lengths.end(), more.begin(), more.end());
    return lengths;
}

} // namespace

TEST(LearnedPlayback, LengthsThatAReceiverTellsApartNeverShareATimeValue)
{
    // Each length 1.3 times the one before, up to 2.8 ms, so that a receiver tells every two apart.
    const std::vector<int> eleven = Lengths(11, 200, 1.3);
    std::vector<int> chain;
    for (int length = 3000; length <= 3600; length += 40)
        chain.push_back(length);
    const auto twice = [](int last) {
        const std::vector<int> frame{6000, 300, 400, 520, 680, 880, 1150, 1500, 1950, 2500, 3300, last, 500};
        return Joined(Joined(frame, {6900}), frame);
    };
    enum Outcome { Refused, KeptClose, KeptAsAReceiverTakesIt };
    struct Case {
        const char* what;
        std::vector<int> heard;
        Outcome outcome;
    };
    const Case cases[] = {
        {"fifteen lengths apart", Lengths(15, 200, 1.4), Refused},
        {"XMP of fourteen nibble values", Signal({Xmp(0x0123'4567'89AB'CDCD)}), Refused},
        {"XMP of eight nibble values", Signal({Xmp(0x0123'4567'0123'4567)}), KeptClose},
        {"gaps that share a value within a quarter", Joined(eleven, {6000, 6500, 7000}), KeptClose},
        {"gaps too far apart to share one", Joined(eleven, {6000, 20000}), Refused},
        // Lengths 40 us apart are one length that a receiver spreads, here too widely for one value to play within
        // 5 %, but well within what a receiver takes for the same.
        {"a wide spread and eleven lengths", Joined(eleven, chain), KeptAsAReceiverTakesIt},
        {"a wide spread and five lengths", Joined(Lengths(5, 200, 1.3), chain), KeptClose},
        // A mark is no gap between frames, however long: a lead mark of 6 ms plays within 5 % or 50 us as any length
        // of a frame does, and a gap of 6.9 ms may share its value as long as the gap plays within a quarter. Each is a
        // frame, the gap and the frame again, of fourteen lengths; 1500 and 1545 lie close enough to share a value.
        {"a long lead mark and two spaces that may share a value", twice(1545), KeptClose},
        {"a long lead mark that shares its value with the gap", twice(4300), KeptClose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LearnedRecord learned = LearnPulseTrain({38000, c.heard});
        if (c.outcome == Refused) {
            EXPECT_EQ(learned.refusal, Refusal::TooManyLengths);
            EXPECT_TRUE(learned.bytes.empty());
            continue;
        }
        ASSERT_TRUE(learned);
        const std::vector<int> played = PulseTrainOfLearned(learned.bytes).value().durations;
        for (std::size_t i = 0; i < c.heard.size(); ++i)
            EXPECT_LE(std::abs(played[i] - c.heard[i]),
                      (c.outcome == KeptClose ? Allowance(c.heard[i], i % 2 == 0) : Tolerance(c.heard[i])) + 1)
                << i << ": " << played[i] << " for " << c.heard[i];
    }
}

namespace {

// The ways of parting the sorted lengths of one frame into runs of which one value each plays every length, none of
// which holds two neighbours that need values of their own, as a record plays a value up to half a microsecond off.
// The lengths differ, so that each is a mark or a space.
class Partings {
public:
    explicit Partings(const std::vector<int>& heard) : m_lengths(Sorted(heard))
    {
        for (const int length : m_lengths) {
            const auto at = std::ranges::find(heard, length) - heard.begin();
            m_allowances.push_back(AllowanceAt(heard, static_cast<std::size_t>(at)));
        }
    }

    // The least part of its allowance by which some twelve values can play every length, each within what a
    // receiver takes for it; more than 1e6 when none can.
    double LeastOff() const
    {
        double enough = 1e7, tooLittle = 0;
        for (int round = 0; round < 60; ++round) {
            const double off = (enough + tooLittle) / 2;
            (Fewest(off) <= 12 ? enough : tooLittle) = off;
        }
        return enough;
    }

    // The least, in microseconds, by which twelve values can play every length within `off` times its allowance.
    double LeastSpread(double off) const
    {
        const std::size_t n = m_lengths.size();
        constexpr double kNone = 1e12;
        std::vector best(13, std::vector<double>(n + 1, kNone));
        best[0][0] = 0;
        for (std::size_t runs = 1; runs <= 12; ++runs)
            for (std::size_t end = 1; end <= n; ++end)
                for (std::size_t first = 0; first < end; ++first)
                    if (const std::optional<double> spread = Spread(first, end, off))
                        best[runs][end] = std::min(best[runs][end], std::max(best[runs - 1][first], *spread));
        double least = kNone;
        for (const std::vector<double>& row : best)
            least = std::min(least, row[n]);
        return least;
    }

private:
    // How far the one value of the run first..end-1 plays its farthest length at best, or none when no value plays
    // each within `off` times its allowance and within what a receiver takes for it.
    std::optional<double> Spread(std::size_t first, std::size_t end, double off) const
    {
        double low = 0, high = 1e12;
        for (std::size_t i = first; i < end; ++i) {
            if (i > first && NeverShare(m_lengths[i - 1], m_lengths[i]))
                return std::nullopt;
            const double reach = std::min(off * m_allowances[i], Tolerance(m_lengths[i])) - 0.5;
            low = std::max(low, m_lengths[i] - reach);
            high = std::min(high, m_lengths[i] + reach);
        }
        if (low > high)
            return std::nullopt;
        const double value = std::clamp((m_lengths[first] + m_lengths[end - 1]) / 2.0, low, high);
        return std::max(value - m_lengths[first], m_lengths[end - 1] - value);
    }

    // The fewest runs that play every length within `off` times its allowance.
    std::size_t Fewest(double off) const
    {
        std::size_t runs = 0;
        for (std::size_t first = 0; first < m_lengths.size(); ++runs) {
            std::size_t end = first + 1;
            while (end < m_lengths.size() && Spread(first, end + 1, off))
                ++end;
            first = end;
        }
        return runs;
    }

    std::vector<int> m_lengths;
    std::vector<double> m_allowances;
};

} // namespace

TEST(LearnedPlayback, TwelveTimeValuesPlayTheLengthsOfASignalAsCloselyAsTheyCan)
{
    std::mt19937 random(142);
    int apart = 0, tooFar = 0, close = 0, loose = 0;
    for (int round = 0; round < 400; ++round) {
        // 13 to 21 different lengths of 150 us to 3 ms, 20 ms or 0.4 s in steps of 10 us, so that some lie just 10 us
        // apart, alternately marks and spaces; the long spaces part frames.
        const double longest = round % 4 == 3 ? 400000 : round % 4 == 2 ? 20000 : 3000;
        std::uniform_real_distribution<double> spread(std::log(150.0), std::log(longest));
        std::vector<int> heard;
        while (heard.size() < static_cast<std::size_t>(13 + 2 * (round % 5)))
            if (const int length = 10 * static_cast<int>(std::exp(spread(random)) / 10);
                std::ranges::count(heard, length) == 0)
                heard.push_back(length);
        const Partings partings(heard);
        const double least = partings.LeastOff();
        SCOPED_TRACE(Format("round %d, %d parts, at best %.3f of the allowance", round, PartsOf(heard), least).str());
        const LearnedRecord learned = LearnPulseTrain({38000, heard});
        if (PartsOf(heard) > 12 || least > 1e6) {
            ++(PartsOf(heard) > 12 ? apart : tooFar);
            EXPECT_EQ(learned.refusal, Refusal::TooManyLengths);
            continue;
        }
        if (least > 0.98 && least < 1.02)
            continue;
        ASSERT_TRUE(learned) << "refused though twelve values keep every length apart and as a receiver takes it";
        EXPECT_EQ(learned.bytes[0] & 0x3F, 12) << "every time value is used";
        const std::vector<int> played = PulseTrainOfLearned(learned.bytes).value().durations;
        double farthest = 0, widest = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            // A played length is rounded to a microsecond, and a record's counts round it off by less than one more.
            const int off = std::max(std::abs(played[i] - heard[i]) - 1, 0);
            farthest = std::max(farthest, off / AllowanceAt(heard, i));
            widest = std::max(widest, static_cast<double>(off));
            EXPECT_LE(off, Tolerance(heard[i])) << i << ": " << played[i] << " for " << heard[i];
        }
        if (least <= 1) {
            // Within its allowance, each value left over plays the lengths closer, in microseconds, as far as it can,
            // where no later frame may play as a repeat of another.
            ++close;
            EXPECT_LE(farthest, 1.0);
            if (std::ranges::none_of(heard, [](int length) { return length >= 5000; })) {
                EXPECT_LE(widest, partings.LeastSpread(1) + 0.6);
            }
        } else {
            ++loose;
            EXPECT_LE(farthest, least * 1.01 + 0.01);
        }
    }
    std::cout << "400 signals of 13 to 21 lengths: " << apart << " refused for lengths told apart, " << tooFar
              << " for lengths beyond what a receiver takes for them, " << close << " kept within 5 % or 50 us, "
              << loose << " kept as close as twelve values can\n";
}
