// Learned signals of the common protocols play back as they were heard, or are refused whole.

#include "irdb/signal/pulse_train.h"
#include "support/published_frames.h"
#include "support/test_data.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <numeric>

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

struct Tally {
    int signals = 0;
    int repeats = 0;     // records that keep a part that repeats, once
    int manyLengths = 0; // signals of more lengths than twelve time values hold within 5 % or 50 us
    double farthest = 0; // the largest part of a length by which such a signal plays it off
    int refused = 0;     // for more lengths than the time values keep apart
    std::vector<std::string> faults;
};

// Whether twelve values can stand for every length within 5 % or 50 us: taken smallest first, each value covers as
// many lengths as it can.
bool FitsTwelve(std::vector<int> lengths)
{
    std::ranges::sort(lengths);
    const auto tolerance = [](int length) { return std::max(length * 0.05, 50.0); };
    int values = 0;
    for (std::size_t first = 0; first < lengths.size(); ++values) {
        const double reach = lengths[first] + tolerance(lengths[first]);
        while (first < lengths.size() && lengths[first] - tolerance(lengths[first]) <= reach)
            ++first;
    }
    return values <= 12;
}

// What is wrong with the learning of a press, or nothing: the first frame plays within 5 % or 50 us of every length,
// the rest within a quarter or 100 us; after a single frame nothing plays within 20 ms, and a held key goes on with
// the gap that it was heard with.
std::string FaultOf(const std::vector<Frame>& frames, const std::vector<int>& heard, bool held, Tally& tally)
{
    ++tally.signals;
    const LearnedRecord learned = LearnPulseTrain({38000, heard});
    if (learned.refusal == Refusal::TooManyLengths) {
        ++tally.refused;
        return {};
    }
    if (!learned)
        return Format("refused (%d)", static_cast<int>(learned.refusal)).str();
    const std::vector<int> played = PulseTrainOfLearned(learned.bytes).value().durations;
    if (played.size() < heard.size())
        return Format("plays %zu of %zu", played.size(), heard.size()).str();
    if (learned.needed < heard.size())
        ++tally.repeats;
    // Played lengths are rounded to whole microseconds. A signal of more lengths than the record holds closely may be
    // played up to a quarter off.
    std::vector<int> lengths = heard;
    int longestSpace = 0;
    for (std::size_t i = 1; i < heard.size(); i += 2)
        longestSpace = std::max(longestSpace, heard[i]);
    lengths.push_back(longestSpace);
    const bool fits = FitsTwelve(lengths);
    tally.manyLengths += !fits;
    const std::size_t first = held ? frames.front().durations.size() : heard.size();
    for (std::size_t i = 0; i < heard.size() && !fits; ++i)
        tally.farthest = std::max(tally.farthest, std::abs(played[i] - heard[i]) / static_cast<double>(heard[i]));
    for (std::size_t i = 0; i < heard.size(); ++i) {
        if (!(i < first && fits ? Near(played[i], heard[i], 0.05, 50) : Near(played[i], heard[i], 0.25, 100)))
            return Format("duration %zu plays %d for %d", i, played[i], heard[i]).str();
    }
    if (played.size() <= heard.size() + 1)
        return {};
    const int gap = played[heard.size()];
    if (!held)
        return gap >= 20000 ? std::string() : Format("plays again %d us after a single press", gap).str();
    const int heardGap = heard[heard.size() - frames.back().durations.size() - 1];
    return Near(gap, heardGap, 0.25, 100) ? std::string() : Format("goes on after %d for %d", gap, heardGap).str();
}

void Try(const char* name, const std::vector<Frame>& frames, bool held, unsigned seed, Tally& tally)
{
    const std::vector<int> clean = Signal(frames);
    for (const auto& [kind, heard] : {std::pair("clean", clean), std::pair("received", AsReceived(clean, seed))}) {
        const std::string fault = FaultOf(frames, heard, held, tally);
        if (!fault.empty() && tally.faults.size() < 5)
            tally.faults.push_back(Format("%s %s %s: %s", name, held ? "held" : "single", kind, fault.c_str()).str());
        else if (!fault.empty())
            tally.faults.push_back({});
    }
}

struct Sweep {
    const char* name;
    int values;
    // The frames of a press of value number `value`, one or as many as a held key sends.
    std::function<std::vector<Frame>(std::uint64_t value, bool held)> press;
};

std::vector<Frame> HeldOrNot(const Frame& frame, bool held)
{
    return held ? Thrice(frame) : std::vector{frame};
}

// A frame and its inverted copy, and held, the first again.
std::vector<Frame> SentAndInverted(Frame (*frame)(int address, int command, bool inverted), std::uint64_t v, bool held)
{
    const int address = v & 0x1F, command = v >> 5 & 0xFF;
    std::vector frames{frame(address, command, false), frame(address, command, true)};
    if (held)
        frames.push_back(frames.front());
    return frames;
}

const Sweep kSweeps[] = {
    {"RC5 and RC5X, every value and toggle", 8192,
     [](std::uint64_t v, bool held) { return HeldOrNot(Rc5(v & 1, v >> 1 & 0x1F, static_cast<int>(v >> 6)), held); }},
    {"NEC", 1000,
     [](std::uint64_t v, bool held) {
         const Frame frame = Nec(v & 0xFF, v >> 8 & 0xFF);
         return held ? std::vector{frame, NecRepeat(), NecRepeat()} : std::vector{frame};
     }},
    {"Samsung", 1000, [](std::uint64_t v, bool held) { return HeldOrNot(Samsung(v & 0xFF, v >> 8 & 0xFF), held); }},
    {"Sony 12", 1000, [](std::uint64_t v, bool held) { return HeldOrNot(Sony(12, v & 0x7F, v >> 7 & 0x1F), held); }},
    {"Sony 15", 1000, [](std::uint64_t v, bool held) { return HeldOrNot(Sony(15, v & 0x7F, v >> 7 & 0xFF), held); }},
    {"Sony 20", 1000, [](std::uint64_t v, bool held) { return HeldOrNot(Sony(20, v & 0x7F, v >> 7 & 0x1FFF), held); }},
    {"RC6", 1000, [](std::uint64_t v, bool held) { return HeldOrNot(Rc6(v & 1, v >> 1 & 0xFF, v >> 9 & 0xFF), held); }},
    {"JVC", 1000,
     [](std::uint64_t v, bool held) {
         const int address = v & 0xFF, command = v >> 8 & 0xFF;
         if (!held)
             return std::vector{Jvc(address, command, true)};
         return std::vector{Jvc(address, command, true), Jvc(address, command, false), Jvc(address, command, false)};
     }},
    {"Sharp", 1000, [](std::uint64_t v, bool held) { return SentAndInverted(Sharp, v, held); }},
    {"Kaseikyo", 1000, [](std::uint64_t v, bool held) { return HeldOrNot(Kaseikyo(v & 0xFFFF'FFFF'FFFF), held); }},
    {"Denon", 1000, [](std::uint64_t v, bool held) { return SentAndInverted(Denon, v, held); }},
    {"LG", 1000,
     [](std::uint64_t v, bool held) {
         const Frame frame = Lg(v & 0xFFF'FFFF);
         return held ? std::vector{frame, LgRepeat(), LgRepeat()} : std::vector{frame};
     }},
    {"Mitsubishi", 1000,
     [](std::uint64_t v, bool held) { return HeldOrNot(Mitsubishi(v & 0xFF, v >> 8 & 0xFF), held); }},
    {"RC-MM 12", 1000, [](std::uint64_t v, bool held) { return HeldOrNot(RcMm(v & 0xFFF, 12), held); }},
    {"RC-MM 24", 1000, [](std::uint64_t v, bool held) { return HeldOrNot(RcMm(v & 0xFF'FFFF, 24), held); }},
    {"RC-MM 32", 1000, [](std::uint64_t v, bool held) { return HeldOrNot(RcMm(v & 0xFFFF'FFFF, 32), held); }},
    {"XMP", 1000, [](std::uint64_t v, bool held) { return HeldOrNot(Xmp(v), held); }},
};

} // namespace

TEST(LearnedPlayback, WholeRangesOfEachFormatPlayAsHeard)
{
    std::mt19937_64 random(23);
    for (const Sweep& sweep : kSweeps) {
        Tally tally;
        const bool every = sweep.values > 1000;
        for (int value = 0; value < sweep.values; ++value) {
            const std::uint64_t v = every ? static_cast<std::uint64_t>(value) : random();
            for (const bool held : {false, true})
                Try(sweep.name, sweep.press(v, held), held, static_cast<unsigned>(value + 1), tally);
        }
        std::cout << sweep.name << ": " << tally.signals << " signals, " << tally.faults.size() << " faults, "
                  << tally.repeats << " records keep a repeat once";
        if (tally.manyLengths > 0)
            std::cout << ", " << tally.manyLengths << " of more lengths than twelve values hold within 5 % or 50 us, "
                      << "played at most " << std::lround(tally.farthest * 100) << " % off";
        std::cout << ", " << tally.refused << " refused\n";
        EXPECT_EQ(tally.faults.size(), 0u) << testing::PrintToString(tally.faults);
        // XMP tells its sixteen nibbles apart by 135 us: up to sixteen spaces, more than twelve values hold.
        EXPECT_TRUE(std::string_view(sweep.name) == "XMP" || tally.refused == 0) << tally.refused << " refused";
    }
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
        Tally tally;
        EXPECT_EQ(FaultOf(c.frames, heard, c.held, tally), "");
        const LearnedRecord learned = LearnPulseTrain({38000, heard});
        ASSERT_TRUE(learned);
        const std::vector<int> played = PulseTrainOfLearned(learned.bytes).value().durations;
        for (std::size_t i = 0; i < heard.size(); ++i)
            EXPECT_TRUE(Near(played[i], heard[i], 0.05, 50)) << i << ": " << played[i] << " for " << heard[i];
    }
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

std::vector<int> Sorted(std::vector<int> lengths)
{
    std::ranges::sort(lengths);
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    return lengths;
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
    struct Case {
        const char* what;
        std::vector<int> heard;
        bool kept;
    };
    const Case cases[] = {
        {"fifteen lengths apart", Lengths(15, 200, 1.4), false},
        {"XMP of fourteen nibble values", Signal({Xmp(0x0123'4567'89AB'CDCD)}), false},
        {"XMP of eight nibble values", Signal({Xmp(0x0123'4567'0123'4567)}), true},
        {"gaps that share a value within a quarter", Joined(eleven, {6000, 6500, 7000}), true},
        {"gaps too far apart to share one", Joined(eleven, {6000, 20000}), false},
        // Lengths 40 us apart are one length that a receiver spreads, here too widely for one value or two.
        {"a wide spread and eleven lengths", Joined(eleven, chain), false},
        {"a wide spread and five lengths", Joined(Lengths(5, 200, 1.3), chain), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LearnedRecord learned = LearnPulseTrain({38000, c.heard});
        if (!c.kept) {
            EXPECT_EQ(learned.refusal, Refusal::TooManyLengths);
            EXPECT_TRUE(learned.bytes.empty());
            continue;
        }
        ASSERT_TRUE(learned);
        const std::vector<int> played = PulseTrainOfLearned(learned.bytes).value().durations;
        for (std::size_t i = 0; i < c.heard.size(); ++i)
            EXPECT_LE(std::abs(played[i] - c.heard[i]), Allowance(c.heard[i], i % 2 == 0) + 1)
                << i << ": " << played[i] << " for " << c.heard[i];
    }
}

// A mark is no gap between frames, however long: a lead mark of 6 ms plays within 5 % or 50 us as any length of a frame
// does, and shares no time value with a gap 15 % longer. Each signal is a frame, a gap of 6.9 ms and the frame
// again, of fourteen different lengths.
TEST(LearnedPlayback, AMarkOfFiveMillisecondsOrMorePlaysAsCloselyAsAnyLengthOfAFrame)
{
    const auto twice = [](int last) {
        const std::vector<int> frame{6000, 300, 400, 520, 680, 880, 1150, 1500, 1950, 2500, 3300, last, 500};
        return Joined(Joined(frame, {6900}), frame);
    };
    struct Case {
        const char* what;
        std::vector<int> heard;
        bool kept;
    };
    const Case cases[] = {
        // 1500 and 1545 lie close enough to share a value, which leaves the lead mark one of its own.
        {"two spaces that may share a value", twice(1545), true},
        {"twelve lengths told apart besides the mark and the gap", twice(4300), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LearnedRecord learned = LearnPulseTrain({38000, c.heard});
        if (!c.kept) {
            EXPECT_EQ(learned.refusal, Refusal::TooManyLengths);
            continue;
        }
        ASSERT_TRUE(learned);
        const std::vector<int> played = PulseTrainOfLearned(learned.bytes).value().durations;
        for (std::size_t i = 0; i < c.heard.size(); ++i)
            EXPECT_LE(std::abs(played[i] - c.heard[i]), Allowance(c.heard[i], i % 2 == 0) + 1)
                << i << ": " << played[i] << " for " << c.heard[i];
    }
}

namespace {

// The least part of its allowance by which some twelve values can play every length, as a record plays a value up to
// half a microsecond off; found by trying every way of parting the sorted lengths into twelve runs or fewer, none of
// which holds two neighbours that need values of their own. The lengths differ, so that each is a mark or a space.
double LeastOff(const std::vector<int>& heard)
{
    const std::vector<int> lengths = Sorted(heard);
    const std::size_t n = lengths.size();
    const auto gap = [&](int length) {
        const auto at = std::ranges::find(heard, length) - heard.begin();
        return length >= 5000 && at % 2 == 1;
    };
    // A run of lengths within a frame plays within its allowance times `off`; a run of gaps, five times within it.
    const auto held = [&](std::size_t first, std::size_t end, double off) {
        double low = 0, high = 1e12;
        const double reach = std::all_of(lengths.begin() + first, lengths.begin() + end, gap) ? 5 : 1;
        for (std::size_t i = first; i < end; ++i) {
            const double allowance = off * reach * std::max(lengths[i] / 20.0, 50.0) - 0.5;
            low = std::max(low, lengths[i] - allowance);
            high = std::min(high, lengths[i] + allowance);
        }
        return low <= high;
    };
    // offs[first][end]: the least that holds the run first..end-1 with one value, or none.
    constexpr double kNone = 1e9;
    std::vector offs(n, std::vector<double>(n + 1, kNone));
    for (std::size_t first = 0; first < n; ++first) {
        offs[first][first + 1] = 0;
        for (std::size_t end = first + 2; end <= n && !NeverShare(lengths[end - 2], lengths[end - 1]); ++end) {
            double enough = 1000, tooLittle = 0;
            for (int round = 0; round < 50; ++round)
                (held(first, end, (enough + tooLittle) / 2) ? enough : tooLittle) = (enough + tooLittle) / 2;
            offs[first][end] = enough;
        }
    }
    // best[runs][end]: the least at which that many runs hold the first `end` lengths.
    std::vector best(13, std::vector<double>(n + 1, kNone));
    best[0][0] = 0;
    for (std::size_t runs = 1; runs <= 12; ++runs)
        for (std::size_t end = 1; end <= n; ++end)
            for (std::size_t first = 0; first < end; ++first)
                best[runs][end] = std::min(best[runs][end], std::max(best[runs - 1][first], offs[first][end]));
    double least = kNone;
    for (const std::vector<double>& row : best)
        least = std::min(least, row[n]);
    return least;
}

} // namespace

TEST(LearnedPlayback, TwelveTimeValuesPlayTheLengthsOfASignalAsCloselyAsTheyCan)
{
    std::mt19937 random(142);
    int apart = 0, tooFar = 0, kept = 0;
    for (int round = 0; round < 400; ++round) {
        // 13 to 21 different lengths of 150 us to 3 ms, 20 ms or 0.4 s in steps of 10 us, so that some lie just 10 us
        // apart, alternately marks and spaces, as one frame.
        const double longest = round % 4 == 3 ? 400000 : round % 4 == 2 ? 20000 : 3000;
        std::uniform_real_distribution<double> spread(std::log(150.0), std::log(longest));
        std::vector<int> heard;
        while (heard.size() < static_cast<std::size_t>(13 + 2 * (round % 5)))
            if (const int length = 10 * static_cast<int>(std::exp(spread(random)) / 10);
                std::ranges::count(heard, length) == 0)
                heard.push_back(length);
        const double least = LeastOff(heard);
        SCOPED_TRACE(Format("round %d, %d parts, at best %.3f of the allowance", round, PartsOf(heard), least).str());
        const LearnedRecord learned = LearnPulseTrain({38000, heard});
        if (PartsOf(heard) > 12 || least > 1.02) {
            ++(PartsOf(heard) > 12 ? apart : tooFar);
            EXPECT_EQ(learned.refusal, Refusal::TooManyLengths);
            continue;
        }
        if (least > 0.98)
            continue;
        ++kept;
        ASSERT_TRUE(learned) << "refused though twelve values keep every length apart and close enough";
        EXPECT_EQ(learned.bytes[0] & 0x3F, 12) << "every time value is used";
        const std::vector<int> played = PulseTrainOfLearned(learned.bytes).value().durations;
        double farthest = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            // A played length is rounded to a microsecond, and a record's counts round it off by less than one more.
            const int off = std::max(std::abs(played[i] - heard[i]) - 1, 0);
            farthest = std::max(farthest, off / Allowance(heard[i], i % 2 == 0));
        }
        EXPECT_LE(farthest, least * 1.01 + 0.01);
    }
    std::cout << "400 signals of 13 to 21 lengths: " << apart << " refused for lengths told apart, " << tooFar
              << " for lengths too far off, " << kept << " kept\n";
}
