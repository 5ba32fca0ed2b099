// Learned signals of the common protocols play back as they were heard, or are refused whole.
//
// These tests reach the learner only through LearnPulseTrain and PulseTrainOfLearned, which every learner has had for
// long, so that scripts/compare-learners.sh builds them with an earlier learner too.

#include "irdb/signal/pulse_train.h"
#include "support/playback_judge.h"
#include "support/published_decoders.h"
#include "support/published_frames.h"
#include "support/test_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>
#include <type_traits>

using namespace playback;
using namespace published;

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
                EXPECT_EQ(learned.refusal, Refusal::FirstFrameTooLong);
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

TEST(LearnedPlayback, ALoneMarkThatEndsAHoldIsNotPlayedAgainBetweenItsFrames)
{
    // A key held for two frames and let go just after the third began: while the key is held, that mark goes on with
    // the rest of its frame, and no lone mark plays between frames.
    for (const Frame& frame : {Sony(12, 0x12, 0x01), Nec(0x04, 0x08)}) {
        SCOPED_TRACE(testing::PrintToString(frame.durations.front()));
        const std::vector<int> once = Signal({frame});
        std::vector<int> heard = Signal({frame, frame, frame});
        const std::size_t mark = 2 * (once.size() + 1);
        heard.resize(mark + 1);
        const LearnedRecord learned = LearnPulseTrain({38000, heard});
        ASSERT_TRUE(learned);
        const std::vector<int> played = PlayedWhileHeld(learned.bytes, mark + once.size());
        ASSERT_GE(played.size(), mark + once.size());
        for (std::size_t i = 0; i < once.size(); ++i)
            EXPECT_NEAR(played[mark + i], once[i], 2) << i;
    }
}

TEST(LearnedPlayback, HeldFramesWithCoarserJitterAreStillKept)
{
    // A receiver that samples coarsely passes each frame of a held key a little differently, here by up to 120 us from
    // one frame to the next: the press is still kept, its first frame played as it was heard, within 5 % or 50 us where
    // twelve values can do that, and the later ones as a receiver takes them for the same.
    for (const Protocol& protocol : kProtocols) {
        if (!protocol.fits)
            continue;
        for (unsigned seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(Format("%s, seed %u", protocol.name, seed).str());
            const std::vector<int> sent = Signal(protocol.held);
            const std::vector<int> heard = AsReceived(sent, seed, 80, 60);
            const Outcome outcome = Learn(protocol.held, heard, true, Press(heard, sent));
            EXPECT_FALSE(outcome.refused);
            EXPECT_EQ(outcome.fault, "");
        }
    }
}

namespace {

// A frame as it is sent, and what is wrong with it as a decoder reads it back from durations played for it, if
// anything.
struct Sent {
    Frame frame;
    std::function<std::string(Durations played, int stretch)> misread;
};

// `decode` reads a frame's durations played with a receiver's stretch, as an optional code.
template <typename Decode, typename Code>
Sent Sends(Frame frame, Decode decode, Code code)
{
    return {std::move(frame), [decode, code](Durations played, int stretch) {
                const std::optional<Code> read = decode(played, stretch);
                if (!read)
                    return std::string("reads nothing");
                return *read == code ? std::string() : "reads " + CodeText(*read) + " for " + CodeText(code);
            }};
}

std::vector<Frame> FramesOf(const std::vector<Sent>& sent)
{
    std::vector<Frame> frames;
    for (const Sent& each : sent)
        frames.push_back(each.frame);
    return frames;
}

// What is wrong with each frame as a decoder reads it back where it was heard, between the gaps, if anything: a record
// plays a length for each length heard. A receiver that drifted, frame by frame as `drift` says, stretched the frames
// that it drifted in further: what plays for such a frame reads right as the receiver passed it then or before.
std::vector<std::string> FrameFaults(const std::vector<Sent>& sent, const std::vector<int>& durations, int stretch,
                                     const std::vector<int>& drift = {})
{
    std::vector<std::string> faults;
    std::size_t offset = 0;
    for (std::size_t k = 0; k < sent.size(); ++k) {
        const std::size_t size = sent[k].frame.durations.size();
        if (offset + size > durations.size()) {
            faults.emplace_back("is cut");
        } else {
            const Durations played = Durations(durations).subspan(offset, size);
            faults.push_back(sent[k].misread(played, stretch));
            if (!faults.back().empty() && k < drift.size() && drift[k] != 0 &&
                sent[k].misread(played, stretch + drift[k]).empty())
                faults.back().clear();
        }
        offset += size + 1;
    }
    return faults;
}

std::string Misread(const std::vector<Sent>& sent, const std::vector<int>& durations, int stretch,
                    const std::vector<int>& drift = {})
{
    const std::vector<std::string> faults = FrameFaults(sent, durations, stretch, drift);
    for (std::size_t k = 0; k < faults.size(); ++k)
        if (!faults[k].empty())
            return Format("frame %zu of %zu %s", k + 1, faults.size(), faults[k].c_str()).str();
    return {};
}

// Whether the receiver passed frame `k` so that a length sent different from the one at its place in another frame of
// the same size lies within 100 us of that one as heard: a receiver takes the two for the same, so the frame is not
// heard clearly as its own.
bool HeardLikeAnotherFrame(const std::vector<Sent>& sent, const std::vector<int>& heard, const std::vector<int>& clean,
                           std::size_t k)
{
    constexpr int kSentApart = 30, kSpread = 100;
    std::vector<std::size_t> starts;
    for (std::size_t j = 0, at = 0; j < sent.size(); at += sent[j++].frame.durations.size() + 1)
        starts.push_back(at);
    const std::size_t size = sent[k].frame.durations.size();
    for (std::size_t j = 0; j < sent.size(); ++j) {
        if (j == k || sent[j].frame.durations.size() != size)
            continue;
        for (std::size_t p = 0; p < size && starts[j] + p < heard.size() && starts[k] + p < heard.size(); ++p) {
            const std::size_t a = starts[k] + p, b = starts[j] + p;
            if (std::abs(clean[a] - clean[b]) > kSentApart && std::abs(heard[a] - heard[b]) <= kSpread)
                return true;
        }
    }
    return false;
}

// Whether a receiver passed lengths within frames that were sent different so that they join one run of neighbours
// that may share a value, no two more than 50 us apart nor told apart: nothing that hears them can then know them for
// two.
bool JoinsLengthsSentDifferent(const std::vector<int>& heard, const std::vector<int>& sent)
{
    std::vector<std::pair<int, int>> lengths;
    for (std::size_t i = 0; i < heard.size(); ++i)
        if (sent[i] < kGap)
            lengths.emplace_back(heard[i], sent[i]);
    std::ranges::sort(lengths);
    // Each run of neighbours that may share a value, with the lengths that they were sent as.
    for (std::size_t first = 0; first < lengths.size();) {
        std::size_t end = first + 1;
        while (end < lengths.size() && !NeverShare(lengths[end - 1].first, lengths[end].first))
            ++end;
        for (std::size_t i = first + 1; i < end; ++i)
            if (!SentAlike(lengths[i].second, lengths[first].second))
                return true;
        first = end;
    }
    return false;
}

struct Receiver {
    const char* name;
    int stretch;
    int jitter;
    // Lengths spread normally with a deviation of `jitter`, else evenly up to it.
    bool normal = false;
    // Passes lengths further off than 40 us: a press may then be refused wherever no record holds it, and a frame may
    // play as another code where a decoder reads the frame as heard so too, or where the receiver passed lengths sent
    // different so close that they join one run of lengths that may share a value.
    bool rough = false;
    // Drifts in a press of several frames: from a later frame on, or in some later frames only, it passes the marks
    // 30 to 60 us longer and the spaces after them as much shorter. It hears only such presses, and a frame may play as
    // another code where the drift put lengths sent different so close that they join one run.
    bool drifts = false;
};

constexpr Receiver kReceivers[] = {
    {"clean", 0, 0},
    {"receiver", 80, 20},
    {"coarse", 120, 40},
    {"jitter 60", 80, 60, false, true},
    {"normal 20", 80, 20, true, true},
    {"drift", 80, 20, false, false, true},
};

// How a receiver passes the presses of a sweep beyond its stretch and spread.
enum class Passes {
    AsItDoes,
    // One length of one frame, the first or a later one, 40 to 60 us off its like.
    OneLengthAstray,
    // The lead of each frame, its first mark and space, spread by up to 100 us from frame to frame.
    LeadSpread,
    // In each frame after the first, at one to three places, the edge between a mark and the long space after it moved
    // by 100 to 130 us, the mark longer and the space as much shorter, their sum kept.
    EdgesMoved,
};

enum class Presses { SingleAndHeld, Single, Held };

struct Sweep {
    const char* name;
    int values; // more than 1000: each value up to it; else that many at random
    // The frames of a press of value `value`, one or as many as a held key sends.
    std::function<std::vector<Sent>(std::uint64_t value, bool held)> press;
    // Why its signals may be refused for lengths that twelve time values cannot keep apart or play close enough, as
    // XMP of many nibble values, if they may.
    const char* refusedApart = nullptr;
    Presses presses = Presses::SingleAndHeld;
    Passes passes = Passes::AsItDoes;
    // Through a rougher receiver, one press in this many at the most may have a fault of the kinds that such a
    // receiver may cause.
    int roughShare = 25;
};

// Puts one length under 2 ms of one frame, the first or a later one, 40 to 60 us off its like as the receiver passes
// them, as a receiver now and then does.
void PutAstray(std::vector<int>& heard, const std::vector<int>& clean, const std::vector<Sent>& sent, int stretch,
               std::uint64_t v)
{
    constexpr int kShort = 2000;
    std::mt19937_64 random(v);
    const std::size_t frame = v % 2 == 0 || sent.size() == 1 ? 0 : 1 + random() % (sent.size() - 1);
    std::size_t offset = 0;
    for (std::size_t k = 0; k < frame; ++k)
        offset += sent[k].frame.durations.size() + 1;
    std::vector<std::size_t> short_;
    for (std::size_t i = offset; i < offset + sent[frame].frame.durations.size(); ++i)
        if (clean[i] < kShort)
            short_.push_back(i);
    const std::size_t at = short_[random() % short_.size()];
    const int by = 40 + static_cast<int>(random() % 21);
    heard[at] = clean[at] + (at % 2 == 0 ? stretch : -stretch) + (random() % 2 == 0 ? by : -by);
}

// Spreads the lead of each frame, its first mark and space, in place of the receiver's own spread: each lies at one of
// two lengths 80 to 100 us apart, either side of what the receiver's stretch makes of it, as some receivers pass the
// leads of a held key.
void SpreadLeads(std::vector<int>& heard, const std::vector<int>& clean, const std::vector<Sent>& sent, int stretch,
                 std::uint64_t v)
{
    std::mt19937_64 random(v ^ 0x1EAD);
    const std::array<int, 2> apart{80 + static_cast<int>(random() % 21), 80 + static_cast<int>(random() % 21)};
    std::size_t offset = 0;
    for (const Sent& each : sent) {
        for (std::size_t i = offset; i < offset + 2; ++i) {
            const int half = apart[i - offset] / 2;
            heard[i] = clean[i] + (i % 2 == 0 ? stretch : -stretch) + (random() % 2 == 0 ? half : -half);
        }
        offset += each.frame.durations.size() + 1;
    }
}

// Moves, in each frame after the first, the edge between a mark and the space after it at one to three places where
// that space is long, by 100 to 130 us: the mark longer than the receiver's stretch makes it and the space as much
// shorter, so that their sum is what was sent.
void MoveEdges(std::vector<int>& heard, const std::vector<int>& clean, const std::vector<Sent>& sent, int stretch,
               std::uint64_t v)
{
    std::mt19937_64 random(v ^ 0xED9E);
    std::size_t offset = sent.front().frame.durations.size() + 1;
    for (std::size_t k = 1; k < sent.size(); ++k) {
        const std::size_t size = sent[k].frame.durations.size();
        std::vector<std::size_t> marks; // after the lead, each before a space more than twice as long
        for (std::size_t i = offset + 2; i + 1 < offset + size; i += 2)
            if (clean[i + 1] > 2 * clean[i])
                marks.push_back(i);
        for (auto places = 1 + random() % 3; places > 0 && !marks.empty(); --places) {
            const auto pick = static_cast<std::ptrdiff_t>(random() % marks.size());
            const std::size_t at = marks[static_cast<std::size_t>(pick)];
            marks.erase(marks.begin() + pick);
            heard[at] = clean[at] + stretch + 100 + static_cast<int>(random() % 31);
            heard[at + 1] = clean[at] + clean[at + 1] - heard[at];
        }
        offset += size + 1;
    }
}

// Drifts frames `from` to `to`, not including `to`, by `by` us: the marks longer and the spaces after them, the gap
// after the frame too, as much shorter. How far it drifted, frame by frame.
std::vector<int> DriftFrames(std::vector<int>& heard, const std::vector<Sent>& sent, std::size_t from, std::size_t to,
                             int by)
{
    std::vector<int> drift(sent.size());
    std::size_t offset = 0;
    for (std::size_t k = 0; k < sent.size(); ++k) {
        const std::size_t size = sent[k].frame.durations.size();
        if (k >= from && k < to) {
            drift[k] = by;
            for (std::size_t i = offset; i < std::min(offset + size + 1, heard.size()); ++i)
                heard[i] += i % 2 == 0 ? by : -by;
        }
        offset += size + 1;
    }
    return drift;
}

// Drifts from a later frame on, or in some later frames only, by 30 to 60 us.
std::vector<int> Drift(std::vector<int>& heard, const std::vector<Sent>& sent, std::uint64_t v)
{
    std::mt19937_64 random(v ^ 0xD81F7);
    const int by = 30 + static_cast<int>(random() % 31);
    const std::size_t from = 1 + random() % (sent.size() - 1);
    const std::size_t to =
        v % 2 == 0 || from + 1 == sent.size() ? sent.size() : from + 1 + random() % (sent.size() - from - 1);
    return DriftFrames(heard, sent, from, to, by);
}

// Whether the receiver hears a press of the sweep: one that drifts hears only presses of several frames, and none whose
// edges were moved, which a drift would put further off than a receiver takes for the same, nor does one that spreads
// lengths by more than 40 us each way; it and a rough one hear one in four of a sweep of many values, which keeps the
// sweep short under the sanitizers.
bool Hears(const Receiver& receiver, const Sweep& sweep, std::uint64_t v, const std::vector<Sent>& sent)
{
    constexpr int kManyValues = 300;
    constexpr int kWidestJitter = 40;
    if (receiver.drifts && (sent.size() < 2 || sweep.passes == Passes::EdgesMoved))
        return false;
    if (receiver.jitter > kWidestJitter && sweep.passes == Passes::EdgesMoved)
        return false;
    return (!receiver.rough && !receiver.drifts) || sweep.values <= kManyValues || v % 4 == 0;
}

// A press as the receiver passes it, and how far it drifted in each frame.
struct Heard {
    std::vector<int> durations;
    std::vector<int> drift;
};

Heard HeardPress(const Sweep& sweep, const Receiver& receiver, std::uint64_t v, const std::vector<Sent>& sent,
                 const std::vector<int>& clean)
{
    const auto seed = static_cast<unsigned>(v + 1);
    Heard heard{receiver.normal ? AsReceivedNormally(clean, seed, receiver.stretch, receiver.jitter)
                                : AsReceived(clean, seed, receiver.stretch, receiver.jitter)};
    if (sweep.passes == Passes::OneLengthAstray)
        PutAstray(heard.durations, clean, sent, receiver.stretch, v);
    if (sweep.passes == Passes::LeadSpread)
        SpreadLeads(heard.durations, clean, sent, receiver.stretch, v);
    if (sweep.passes == Passes::EdgesMoved)
        MoveEdges(heard.durations, clean, sent, receiver.stretch, v);
    if (receiver.drifts && sent.size() > 1)
        heard.drift = Drift(heard.durations, sent, v);
    return heard;
}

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

Sent Rc6Frame(std::uint64_t v)
{
    const int toggle = v & 1, address = v >> 1 & 0xFF, command = v >> 9 & 0xFF;
    return Sends(Rc6(toggle, address, command), DecodeRc6, ToggleCode{toggle, address, command});
}

Sent NecFrame(std::uint64_t v)
{
    const int address = v & 0xFF, command = v >> 8 & 0xFF;
    return Sends(Nec(address, command), DecodeNec, NecCode{address, command});
}

std::vector<Sent> JvcPress(std::uint64_t v, bool held)
{
    const int address = v & 0xFF, command = v >> 8 & 0xFF;
    const Sent frame = Sends(Jvc(address, command, true), DecodeJvc, JvcCode{address, command, true});
    const Sent again = Sends(Jvc(address, command, false), DecodeJvc, JvcCode{address, command, false});
    return held ? std::vector{frame, again, again} : std::vector{frame};
}

std::vector<Sent> KaseikyoPress(std::uint64_t v, bool held)
{
    const std::uint64_t bits = v & 0xFFFF'FFFF'FFFF;
    return HeldOrNot(Sends(Kaseikyo(bits), DecodeKaseikyo, bits), held);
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

// Six frames of a held key, the gap after each of another length, as some remotes send them: 5.8 ms, twice 12.6 to
// 14.7 ms, 38 and 88 ms, in an order of the press's own.
std::vector<Sent> WithGapsThatVary(const Sent& frame, std::uint64_t v)
{
    std::mt19937_64 random(v);
    std::vector<int> gaps{5800, 12600 + static_cast<int>(random() % 2101), 12600 + static_cast<int>(random() % 2101),
                          38000, 88000};
    for (std::size_t i = gaps.size(); i > 1; --i)
        std::swap(gaps[i - 1], gaps[random() % i]);
    const int length = std::accumulate(frame.frame.durations.begin(), frame.frame.durations.end(), 0);
    std::vector<Sent> sent;
    for (const int gap : gaps) {
        sent.push_back(frame);
        sent.back().frame.period = length + gap;
    }
    sent.push_back(frame);
    return sent;
}

// Sixteen nibbles drawn from as many values as `kinds` at most.
std::uint64_t FewNibbles(std::uint64_t v, std::uint64_t kinds)
{
    std::mt19937_64 random(v);
    std::uint64_t nibbles = 0;
    for (int nibble = 0; nibble < 16; ++nibble)
        nibbles = nibbles << 4 | (v >> 4 * (random() % kinds) & 0xF);
    return nibbles;
}

// Sixteen nibbles drawn from two to eight values.
std::uint64_t FewNibbles(std::uint64_t v)
{
    return FewNibbles(v, 2 + v % 7);
}

// The nibbles with one of them one up: the first below 15 from nibble `from` on, counted from the most significant.
std::uint64_t NibbleUp(std::uint64_t nibbles, int from)
{
    for (int i = 0; i < 16; ++i) {
        const int shift = 4 * (15 - (from + i) % 16);
        if ((nibbles >> shift & 0xF) != 0xF)
            return nibbles + (std::uint64_t{1} << shift);
    }
    return nibbles;
}

// The bits of a message, `fewest` to `most` of them, of the value's own.
std::vector<bool> BitsOf(std::uint64_t v, std::size_t fewest, std::size_t most)
{
    std::mt19937_64 random(v);
    std::vector<bool> bits(fewest + random() % (most - fewest + 1));
    for (auto&& bit : bits)
        bit = random() % 2 == 1;
    return bits;
}

// The bits of a long message: 96 to 168 of them.
std::vector<bool> MessageOf(std::uint64_t v)
{
    return BitsOf(v, 96, 168);
}

template <const MessageTiming& timing>
std::optional<MessageBits> DecodeMessageOf(Durations played, int stretch)
{
    return DecodeMessage(played, stretch, timing);
}

template <const MessageTiming& timing = kThreeLengths>
Sent MessageFrame(const std::vector<bool>& bits, int gap)
{
    return Sends(PulseDistanceMessage(bits, gap, timing), DecodeMessageOf<timing>, MessageBits{bits});
}

// A long message in two parts, each with its lead, parted at a byte and 8 to 35 ms apart, as some air conditioners
// send.
std::vector<Sent> InTwoParts(const std::vector<bool>& bits, std::uint64_t v)
{
    std::mt19937_64 random(~v);
    const std::size_t bytes = bits.size() / 8;
    const auto split = static_cast<std::ptrdiff_t>(8 * (bytes / 4 + random() % (bytes / 2)));
    const int gap = 8000 + static_cast<int>(random() % 27001);
    return {MessageFrame({bits.begin(), bits.begin() + split}, gap),
            MessageFrame({bits.begin() + split, bits.end()}, 0)};
}

// A frame that the key's release cut short after `lengths` of its marks and spaces. No decoder reads it, so only what
// plays for it length by length is judged.
Sent CutShort(Sent frame, std::size_t lengths)
{
    frame.frame.durations.resize(lengths);
    frame.misread = [](Durations, int) { return std::string(); };
    return frame;
}

// XMP of nibbles drawn from as many values as `kinds` at most, held for `frames` frames, the frames after the first a
// nibble up.
std::vector<Sent> HeldLongANibbleUp(std::uint64_t v, std::uint64_t kinds, std::size_t frames)
{
    const std::uint64_t first = FewNibbles(v, kinds), later = NibbleUp(first, static_cast<int>(v / 2 % 16));
    std::vector<Sent> sent{Sends(Xmp(first), DecodeXmp, first)};
    sent.resize(frames, Sends(Xmp(later), DecodeXmp, later));
    return sent;
}

// NEC frames of two codes in turn, their commands a bit apart, as a projector's remote sends them while its key is
// held: four to six frames.
std::vector<Sent> TwoCodesInTurn(std::uint64_t v)
{
    const int address = v & 0xFF, command = (v >> 8 & 0xFF) ^ 1 << (v >> 16) % 8;
    const std::array codes{NecFrame(v), Sends(Nec(address, command), DecodeNec, NecCode{address, command})};
    std::vector<Sent> sent;
    for (std::size_t k = 0; k < 4 + v % 3; ++k)
        sent.push_back(codes[k % 2]);
    return sent;
}

// A message of 48 to 136 bits sent twice, or now and then three times, 5 to 15 ms apart and alike, as some air
// conditioners send every press: the lengths of the 72-bit messages of one make.
std::vector<Sent> SentAgainSoon(std::uint64_t v)
{
    std::mt19937_64 random(~v);
    const int gap = 5200 + static_cast<int>(random() % 9801);
    return std::vector(v % 4 == 0 ? 3 : 2, MessageFrame<kSeventyTwoBits>(BitsOf(v, 48, 136), gap));
}

// A fan's or humidifier's key held for 3 to 20 frames of twelve bits, 7 to 9 ms apart; one press in three is
// released within its last frame.
std::vector<Sent> HeldTwelveBits(std::uint64_t v)
{
    std::mt19937_64 random(v);
    const auto bits = static_cast<std::uint32_t>(v & 0xFFF);
    const int gap = 7000 + static_cast<int>(random() % 2001);
    const Sent frame = Sends(TwelveBitsInPulseWidth(bits, gap), DecodeTwelveBitsInPulseWidth, bits);
    std::vector<Sent> sent(3 + random() % 18, frame);
    if (random() % 3 == 0)
        sent.back() = CutShort(frame, 1 + 2 * (random() % 11));
    return sent;
}

constexpr MessageTiming kSixteenBits{4500, 4500, 560, 560, 1690};

// What the last two bits of a frame of sixteen say.
enum class Held { Goes, Starts, Ends };

// A frame of sixteen bits, most significant first: eight of address, six of command and two that say whether the frame
// starts a press, goes on with it or ends it. The next frame follows `gap` after.
Sent SixteenBits(std::uint64_t key, Held state, int gap)
{
    const std::uint64_t word = (key & 0x3FFF) << 2 | static_cast<std::uint64_t>(state);
    std::vector<bool> bits;
    for (int bit = 15; bit >= 0; --bit)
        bits.push_back((word >> bit & 1) == 1);
    return MessageFrame<kSixteenBits>(bits, gap);
}

// A key held for 4 to 12 frames of sixteen bits, 7 to 15 ms apart. Every other press begins with a start frame and
// ends with a release frame, as a conference room's remote sends them; the others send one frame throughout.
std::vector<Sent> HeldSixteenBits(std::uint64_t v)
{
    std::mt19937_64 random(v);
    const int gap = 7000 + static_cast<int>(random() % 8001);
    std::vector<Sent> sent(4 + random() % 9, SixteenBits(v, Held::Goes, gap));
    if (v % 2 == 0) {
        sent.front() = SixteenBits(v, Held::Starts, gap);
        sent.back() = SixteenBits(v, Held::Ends, gap);
    }
    return sent;
}

Sent LoneMarkFrame(int mark, int gap)
{
    const auto decode = [mark](Durations played, int stretch) { return DecodeLoneMark(played, stretch, mark); };
    return Sends(LoneMark(mark, gap), decode, mark);
}

// A message of 64 to 160 bits in two parts 20 to 50 ms apart, as some air conditioners send every press: first a lone
// mark as long as the lead, or a short part of 16 to 40 bits.
std::vector<Sent> AfterALoneMarkOrAShortPart(std::uint64_t v)
{
    std::mt19937_64 random(~v);
    const int gap = 20000 + static_cast<int>(random() % 30001);
    const Sent first =
        v % 2 == 0 ? LoneMarkFrame(kEvenLead.leadMark, gap) : MessageFrame<kEvenLead>(BitsOf(v + 1, 16, 40), gap);
    return {first, MessageFrame<kEvenLead>(BitsOf(v, 64, 160), 0)};
}

constexpr const char* kXmpApart = "its nibble spaces lie 135 us apart, and a frame of more than about ten nibble "
                                  "values takes more time values than a learned button has";

const Sweep kSweeps[] = {
    {"RC5 and RC5X, every value and toggle", 8192,
     [](std::uint64_t v, bool held) {
         const int toggle = v & 1, address = v >> 1 & 0x1F, command = static_cast<int>(v >> 6);
         return HeldOrNot(Sends(Rc5(toggle, address, command), DecodeRc5, ToggleCode{toggle, address, command}), held);
     }},
    {"NEC", 1000,
     [](std::uint64_t v, bool held) {
         const Sent repeat = Sends(NecRepeat(), DecodeNec, NecCode{.repeat = true});
         return held ? std::vector{NecFrame(v), repeat, repeat} : std::vector{NecFrame(v)};
     }},
    {"Samsung", 1000,
     [](std::uint64_t v, bool held) {
         const int address = v & 0xFF, command = v >> 8 & 0xFF;
         return HeldOrNot(Sends(Samsung(address, command), DecodeSamsung, AddressCommand{address, command}), held);
     }},
    {"Sony 12", 1000, [](std::uint64_t v, bool held) { return SonyPress(12, v, held); }},
    {"Sony 15", 1000, [](std::uint64_t v, bool held) { return SonyPress(15, v, held); }},
    {"Sony 20", 1000, [](std::uint64_t v, bool held) { return SonyPress(20, v, held); }},
    {"RC6", 1000, [](std::uint64_t v, bool held) { return HeldOrNot(Rc6Frame(v), held); }},
    {"JVC", 1000, JvcPress},
    {"Sharp", 1000, [](std::uint64_t v, bool held) { return SentAndInverted(Sharp, DecodeSharp, v, held); }},
    {"Kaseikyo", 1000, KaseikyoPress},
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
    {"XMP", 1000, [](std::uint64_t v, bool held) { return HeldOrNot(Sends(Xmp(v), DecodeXmp, v), held); }, kXmpApart},
    {"XMP of few nibble values", 1000,
     [](std::uint64_t v, bool held) {
         const std::uint64_t nibbles = FewNibbles(v);
         return HeldOrNot(Sends(Xmp(nibbles), DecodeXmp, nibbles), held);
     }},
    // A projector's remote sends the whole NEC frame again while its key is held.
    {"NEC sent whole five times, one length astray", 300,
     [](std::uint64_t v, bool held) { return std::vector(held ? 5 : 1, NecFrame(v)); }, nullptr, Presses::SingleAndHeld,
     Passes::OneLengthAstray},
    {"JVC, one length astray", 300, JvcPress, nullptr, Presses::SingleAndHeld, Passes::OneLengthAstray},
    {"Kaseikyo, one length astray", 300, KaseikyoPress, nullptr, Presses::SingleAndHeld, Passes::OneLengthAstray},
    {"Sony 12 held, gaps that vary", 300,
     [](std::uint64_t v, bool) { return WithGapsThatVary(SonyPress(12, v, false).front(), v); }, nullptr,
     Presses::Held},
    {"RC6 held, gaps that vary", 300, [](std::uint64_t v, bool) { return WithGapsThatVary(Rc6Frame(v), v); },
     "a coarse receiver may pass the lead mark of two frames 55 us apart with none between, which a learned button "
     "keeps apart as it keeps XMP's nibbles apart, and with the four gaps that vary the press then takes more than "
     "twelve time values",
     Presses::Held},
    {"XMP held, later frames a nibble up", 300,
     [](std::uint64_t v, bool) {
         const std::uint64_t first = FewNibbles(v), later = NibbleUp(first, static_cast<int>(v % 16));
         const Sent again = Sends(Xmp(later), DecodeXmp, later);
         return std::vector{Sends(Xmp(first), DecodeXmp, first), again, again};
     },
     "the nibble one up may be a value that the first frame lacks, so that the whole press takes more than twelve "
     "time values, and a later frame played as the first would play another nibble",
     Presses::Held},
    {"air conditioner, 96 to 168 bits", 300,
     [](std::uint64_t v, bool) { return std::vector{MessageFrame(MessageOf(v), 0)}; }, nullptr, Presses::Single},
    {"air conditioner, 96 to 168 bits in two parts", 300,
     [](std::uint64_t v, bool) { return InTwoParts(MessageOf(v), v); }, nullptr, Presses::Single},
    // Through the receiver of +-60 us these still fault more often than others: a long hold is now and then refused
    // where another repeat would hold it, and a long message sent twice leaves a record room for six to eight time
    // values, too few to play the marks of a first copy that the receiver spread over 120 us within 50 us.
    {"XMP of three or four nibble values held eight to ten frames, later frames a nibble up", 320,
     [](std::uint64_t v, bool) { return HeldLongANibbleUp(v, 3 + v % 2, 8 + v / 32 % 3); }, nullptr, Presses::Held,
     Passes::AsItDoes, 12},
    {"XMP of three nibble values held eleven frames, later frames a nibble up", 150,
     [](std::uint64_t v, bool) { return HeldLongANibbleUp(v, 3, 11); }, nullptr, Presses::Held, Passes::AsItDoes, 12},
    {"air conditioner, 48 to 136 bits sent twice or three times 5 to 15 ms apart", 160,
     [](std::uint64_t v, bool) { return SentAgainSoon(v); }, nullptr, Presses::Held, Passes::AsItDoes, 12},
    {"air conditioner, 48 to 136 bits sent twice or three times 5 to 15 ms apart, edges of the copies moved", 160,
     [](std::uint64_t v, bool) { return SentAgainSoon(v); }, nullptr, Presses::Held, Passes::EdgesMoved, 12},
    {"NEC, two codes in turn held 4 to 6 frames", 300, [](std::uint64_t v, bool) { return TwoCodesInTurn(v); }, nullptr,
     Presses::Held},
    {"Kaseikyo held 3 to 5 frames, the lead spread by up to 100 us from frame to frame", 300,
     [](std::uint64_t v, bool) { return std::vector(3 + v % 3, KaseikyoPress(v, false).front()); }, nullptr,
     Presses::Held, Passes::LeadSpread},
    {"twelve bits in pulse width held 3 to 20 frames 7 to 9 ms apart, some cut short", 160,
     [](std::uint64_t v, bool) { return HeldTwelveBits(v); }, nullptr, Presses::Held},
    {"sixteen bits held 4 to 12 frames 7 to 15 ms apart, some with a start and a release frame", 160,
     [](std::uint64_t v, bool) { return HeldSixteenBits(v); }, nullptr, Presses::Held},
    {"air conditioner, 64 to 160 bits after a lone mark or a short part 20 to 50 ms before", 160,
     [](std::uint64_t v, bool) { return AfterALoneMarkOrAShortPart(v); }, nullptr, Presses::Single},
};

// Calls `press` with each press that the sweep makes, single and held.
// Built with the address sanitizer, which makes the sweep some twenty times slower, it takes one value in four of each
// sweep: enough to run every path, too few to judge how often a rough receiver leads to a fault.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

void ForEachPress(const Sweep& sweep,
                  const std::function<void(std::uint64_t v, bool held, const std::vector<Sent>& sent)>& press)
{
    constexpr int kSanitizedShare = 4;
    std::mt19937_64 random(23);
    for (int value = 0; value < sweep.values; ++value) {
        const std::uint64_t v = sweep.values > 1000 ? static_cast<std::uint64_t>(value) : random();
        if (kSanitized && value % kSanitizedShare != 0)
            continue;
        for (const bool held : {false, true})
            if (sweep.presses == Presses::SingleAndHeld || (sweep.presses == Presses::Held) == held)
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

// How many there are of each verdict, as "3 too long, 1 of lengths told apart".
std::string Counted(const std::array<int, RecordRoom::kVerdicts>& verdicts)
{
    std::string counted;
    for (std::size_t verdict = 0; verdict < verdicts.size(); ++verdict)
        if (verdicts[verdict] > 0)
            counted +=
                Format("%s%d %s", counted.empty() ? "" : ", ", verdicts[verdict], RecordRoom::kVerdictNames[verdict])
                    .str();
    return counted;
}

// What may be wrong with how a press is learned, each kind counted apart.
enum class Fault { RefusedHeld, RefusedUnnamed, Worded, Misread, LaterCode, Plays, kKinds };
constexpr auto kFaultKinds = static_cast<std::size_t>(Fault::kKinds);
constexpr std::array<const char*, kFaultKinds> kFaultNames{
    "refused though some record holds it",
    "refused, though here only XMP and what is too long may be",
    "refused in the wrong words",
    "misread",
    "with a later frame that plays another code than was heard clearly in it",
    "played too far off, or going on where it should not",
};

// The faults of one press.
struct Faults {
    std::array<bool, kFaultKinds> kinds{};
    std::vector<std::string> texts;

    void Add(Fault kind, std::string text)
    {
        kinds[static_cast<std::size_t>(kind)] = true;
        texts.push_back(std::move(text));
    }
    bool Any() const { return !texts.empty(); }
    bool Has(Fault kind) const { return kinds[static_cast<std::size_t>(kind)]; }
};

struct Tally {
    int signals = 0;
    std::array<int, RecordRoom::kVerdicts> refused{}; // by what `RecordRoom` says of them
    // Held and refused, no record holding it, though what it sends up to its repeats is learned.
    std::array<int, RecordRoom::kVerdicts> refusedHeld{};
    int loose = 0; // kept, of a first frame of more lengths than twelve values hold within 5 % or 50 us
    int faults = 0;
    std::array<int, kFaultKinds> faultsOfKind{};
    int misread = 0; // kept, and a frame of it plays as another code or none
    // Kept, and a frame plays as another code or none where a decoder reads the frame as heard so too, or where the
    // receiver passed lengths sent different so close that they join one run.
    int misheard = 0;
    int joined = 0;
    std::vector<std::string> firstFaults;

    int Refused() const { return std::accumulate(refused.begin(), refused.end(), 0); }
    void Add(const std::string& fault)
    {
        if (!fault.empty() && ++faults <= 3)
            firstFaults.push_back(fault);
    }
    void Add(const Faults& press, bool held, std::uint64_t v)
    {
        if (!press.Any())
            return;
        for (std::size_t kind = 0; kind < kFaultKinds; ++kind)
            faultsOfKind[kind] += press.kinds[kind];
        Add(Format("%s 0x%llx: %s", held ? "held" : "single", static_cast<unsigned long long>(v),
                   Joined(press.texts).c_str())
                .str());
    }
    // How many there are of each kind of fault, as "3 misread, 1 refused in the wrong words".
    std::string FaultsCounted() const
    {
        std::string counted;
        for (std::size_t kind = 0; kind < kFaultKinds; ++kind)
            if (faultsOfKind[kind] > 0)
                counted += Format("%s%d %s", counted.empty() ? "" : ", ", faultsOfKind[kind], kFaultNames[kind]).str();
        return counted;
    }
};

// With QZ_LEARN_LOG naming a file, the sweep writes to it a line for each press through each receiver, so that two
// learners can be compared press by press: its family, receiver, whether single or held, and value, then what became
// of it and what is wrong with it, tab-separated.
class LearnLog {
public:
    LearnLog()
    {
        const char* path = std::getenv("QZ_LEARN_LOG");
        if (path == nullptr || *path == 0)
            return;
        m_out.open(path);
        EXPECT_TRUE(m_out.is_open()) << "cannot write " << path;
    }

    void Write(const Sweep& sweep, const Receiver& receiver, bool held, std::uint64_t v, const std::string& verdict,
               const Faults& faults)
    {
        if (m_out.is_open())
            m_out << sweep.name << '\t' << receiver.name << '\t' << (held ? "held" : "single") << '\t'
                  << Format("0x%llx", static_cast<unsigned long long>(v)).str() << '\t' << verdict << '\t'
                  << Joined(faults.texts) << '\n';
    }

private:
    std::ofstream m_out;
};

} // namespace

TEST(LearnedPlayback, LengthsPartWhereAReceiverTellsThemApart)
{
    struct Case {
        std::vector<int> lengths; // marks and spaces in turn
        std::size_t groups;
        std::size_t values; // within 5 % or 50 us, a gap within a quarter
    };
    const Case cases[] = {
        {{562, 590, 1687, 1716}, 2, 2},         // 28 and 29 us apart: one length each, spread
        {{1716, 1838}, 2, 2},                   // RC5's long space and long mark as a receiver passes them
        {{2110, 2245}, 2, 2},                   // two XMP nibbles
        {{409, 450}, 2, 2},                     // 41 us and 10 % apart
        {{1000, 1029}, 1, 1},                   // 29 us apart
        {{2000, 2050}, 1, 1},                   // 2.5 % apart
        {{1000, 1030, 1060, 1090, 1120}, 1, 2}, // one spread that a value within 5 % cannot cover
        {{500, 13000, 500, 16000}, 2, 2},       // gaps within a quarter
        {{500, 13000, 500, 17000}, 3, 2},       // gaps told apart, which one value still plays within a quarter
        {{4990, 5010}, 2, 1},                   // a gap is never a spread length, though it may share a value
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToldApart(c.lengths).Count(), c.groups) << testing::PrintToString(c.lengths);
        EXPECT_EQ(ValuesWithinFivePercent(c.lengths, c.lengths.size()), c.values) << testing::PrintToString(c.lengths);
    }
}

TEST(PublishedDecoders, ReadEveryPressOfTheSweepAsSentThroughEachReceiver)
{
    // A normal spread now and then puts a length further off than any decoder can read it.
    std::array<int, std::size(kReceivers)> misheard{};
    int presses = 0;
    for (const Sweep& sweep : kSweeps) {
        Tally tally;
        ForEachPress(sweep, [&](std::uint64_t v, bool held, const std::vector<Sent>& sent) {
            const std::vector<int> clean = Signal(FramesOf(sent));
            ++presses;
            for (std::size_t r = 0; r < std::size(kReceivers); ++r) {
                const Receiver& receiver = kReceivers[r];
                const Heard heard = HeardPress(sweep, receiver, v, sent, clean);
                const std::string fault = Misread(sent, heard.durations, receiver.stretch, heard.drift);
                if (fault.empty())
                    continue;
                ++misheard[r];
                if (!receiver.normal)
                    tally.Add(Format("%s %s 0x%llx, %s: %s", sweep.name, held ? "held" : "single",
                                     static_cast<unsigned long long>(v), receiver.name, fault.c_str())
                                  .str());
            }
        });
        EXPECT_EQ(tally.faults, 0) << testing::PrintToString(tally.firstFaults);
    }
    for (std::size_t r = 0; r < std::size(kReceivers); ++r) {
        std::cout
            << Format("%-9s %6d of %d presses read otherwise as heard", kReceivers[r].name, misheard[r], presses).str()
            << "\n";
        if (kReceivers[r].normal) {
            EXPECT_LE(misheard[r], presses / 100) << kReceivers[r].name;
        }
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

// Under the clean, the receiver-like, the coarse and the drifting receiver, a press is refused only where no record
// could hold it: it is too long under every choice of time values and repeats, or its lengths told apart are more than
// twelve values can keep apart, which only XMP's may be. Under the rougher receivers a press may be refused wherever no
// record could hold it, and its first frame may play as another code where the decoder reads it so as heard, or the
// receiver passed lengths sent different so close that they join one run; these are counted apart. A refusal says
// what the press shows: too long, with a shorter press that may fit or none, or of too many lengths. Every other kept
// press plays each frame so that it reads as it was sent, and under every receiver, however long the key is held, each
// later frame that was heard clearly plays the code heard in it.
TEST(LearnedPlayback, WholeRangesOfEachFormatPlayAsHeard)
{
    LearnLog log;
    std::vector<std::string> faulty;
    for (const Sweep& sweep : kSweeps) {
        std::array<Tally, std::size(kReceivers)> tallies;
        ForEachPress(sweep, [&](std::uint64_t v, bool held, const std::vector<Sent>& sent) {
            const std::vector<Frame> frames = FramesOf(sent);
            const std::vector<int> clean = Signal(frames);
            for (std::size_t r = 0; r < std::size(kReceivers); ++r) {
                const Receiver& receiver = kReceivers[r];
                if (!Hears(receiver, sweep, v, sent))
                    continue;
                Tally& tally = tallies[r];
                const Heard passed = HeardPress(sweep, receiver, v, sent, clean);
                const std::vector<int>& heard = passed.durations;
                const Press press(heard, clean);
                const std::size_t first = ToFrameEnd(frames, press.Once());
                const Outcome outcome = Learn(frames, heard, held, press);
                ++tally.signals;
                Faults faults;
                if (!outcome.fault.empty())
                    faults.Add(Fault::Plays, outcome.fault);
                std::string verdict;
                if (outcome.refused) {
                    const RecordRoom room(heard, press.Sizes(), first, clean);
                    ++tally.refused[room.verdict];
                    const bool named = room.verdict == RecordRoom::TooLong || sweep.refusedApart;
                    const char* as = NameOf(outcome.refusal);
                    if (room.verdict == RecordRoom::Holds)
                        faults.Add(Fault::RefusedHeld, Format("refused as %s, though %s", as, room.why.c_str()).str());
                    else if (!receiver.rough && !named)
                        faults.Add(Fault::RefusedUnnamed, Format("refused as %s, no record holding it: %s; yet here "
                                                                 "only XMP and what is too long may be refused",
                                                                 as, room.why.c_str())
                                                              .str());
                    else if (held && LearnPulseTrain({38000, {heard.begin(), heard.begin() + press.UpToRepeats()}}))
                        ++tally.refusedHeld[room.verdict];
                    if (const Refusal words = RefusalFor(room, press, heard, clean);
                        room.verdict != RecordRoom::Holds && outcome.refusal != words)
                        faults.Add(
                            Fault::Worded,
                            Format("refused as %s where it says %s: %s", as, NameOf(words), room.why.c_str()).str());
                    verdict = Format("refused as %s, %s", as, faults.Any() ? "wrongly" : "rightly").str();
                } else {
                    tally.loose += !outcome.close;
                    const std::vector<std::string> played =
                        FrameFaults(sent, outcome.played, receiver.stretch, passed.drift);
                    const std::vector<std::string> asHeard = FrameFaults(sent, heard, receiver.stretch, passed.drift);
                    bool misread = false;
                    // Lengths sent different that the receiver joined into one run nothing can tell apart again, in
                    // the first frame or a later one.
                    const bool joinedPress = JoinsLengthsSentDifferent(heard, clean);
                    for (std::size_t k = 0; k < played.size(); ++k) {
                        if (played[k].empty())
                            continue;
                        const std::string fault =
                            Format("frame %zu of %zu %s", k + 1, played.size(), played[k].c_str()).str();
                        // A later frame heard clearly plays no other code than was heard in it, however the first
                        // was heard: decoded as sent, and no length sent different from another frame's heard within
                        // a receiver's spread of it.
                        const bool later = k > 0 && asHeard[k].empty() && !joinedPress &&
                                           !HeardLikeAnotherFrame(sent, heard, clean, k) &&
                                           played[k].starts_with("reads ") && played[k] != "reads nothing";
                        if (later && !faults.Has(Fault::LaterCode))
                            faults.Add(Fault::LaterCode, fault);
                        if (misread)
                            continue;
                        misread = true;
                        ++tally.misread;
                        const bool misheard = !asHeard[k].empty();
                        const bool joined = !misheard && joinedPress;
                        tally.misheard += misheard;
                        tally.joined += joined;
                        const bool excused = receiver.rough ? misheard || joined : receiver.drifts && joined;
                        if (!later && !excused)
                            faults.Add(Fault::Misread, fault);
                    }
                    verdict = misread ? "misread" : faults.Any() ? "other fault" : "played right";
                }
                tally.Add(faults, held, v);
                log.Write(sweep, receiver, held, v, verdict, faults);
            }
        });
        std::cout << sweep.name << "\n";
        for (std::size_t r = 0; r < std::size(kReceivers); ++r) {
            const Tally& tally = tallies[r];
            std::cout << Format("  %-9s %6d signals %6d refused %6d faults %6d misread", kReceivers[r].name,
                                tally.signals, tally.Refused(), tally.faults, tally.misread)
                             .str();
            if (const std::string why = Counted(tally.refused); !why.empty())
                std::cout << "; refused: " << why;
            if (tally.Refused() > 0 && sweep.refusedApart)
                std::cout << " (" << sweep.refusedApart << ")";
            if (const std::string why = Counted(tally.refusedHeld); !why.empty())
                std::cout << "; held and refused though what it sends up to its repeats is learned: " << why;
            if (tally.misheard + tally.joined > 0)
                std::cout << "; of the misread, " << tally.misheard << " read so as heard, " << tally.joined
                          << " of lengths sent different heard as one run";
            if (tally.loose > 0)
                std::cout << "; " << tally.loose << " kept of a first frame that twelve values cannot play within 5 %";
            if (tally.faults > 0)
                std::cout << "; faults: " << tally.FaultsCounted();
            std::cout << "\n";
            for (const std::string& fault : tally.firstFaults)
                std::cout << "      " << fault << "\n";
            // Through a rougher receiver, a press may now and then also be refused though some record holds it with
            // other time values, play its first frame a little beyond 5 % or 50 us where frames alike but for the
            // receiver are taken for the halves of one, or play a length that the receiver passed at the edge of what
            // a decoder reads a little further out: one in twenty-five at the most. A later frame heard clearly never
            // plays another code.
            // A receiver that drifts by 30 to 60 us puts an XMP space up to halfway to the next nibble: where such a
            // frame is kept as heard, its marks share one time value with the undrifted ones, and now and then a
            // decoder reads the drifted spaces as another nibble. There too one in twenty-five at the most.
            const bool fewEnough = (kReceivers[r].rough || kReceivers[r].drifts) &&
                                   (kSanitized || sweep.roughShare * tally.faults <= tally.signals) &&
                                   tally.faultsOfKind[static_cast<std::size_t>(Fault::LaterCode)] == 0;
            if (tally.faults > 0 && !fewEnough)
                faulty.push_back(Format("%s, %s", sweep.name, kReceivers[r].name).str());
        }
    }
    EXPECT_THAT(faulty, testing::IsEmpty());
}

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
        // Its gaps too play within 5 % or 50 us, as time values left over can play them.
        bool gapsClose = false;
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
        // A capture whose last frame, a single mark, lies within a quarter of the one before. Its fifteen lengths
        // take more than twelve values; those left over beside what keeps its lengths apart go where they make the
        // largest error against each length's own allowance smallest, the gaps' too.
        {"last frame alike",
         {frame({261, 316, 273, 317}, 18941), frame({397, 265, 161, 359, 2644, 980}, 8973), frame({4432}, 11324),
          frame({5168}, 0)},
         false,
         true},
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
        const Outcome outcome = Learn(c.frames, heard, c.held, Press(heard));
        EXPECT_EQ(outcome.fault, "");
        ASSERT_FALSE(outcome.refused);
        for (std::size_t i = 0; i < heard.size(); ++i)
            EXPECT_TRUE(IsGap(heard[i], i % 2 == 0) && !c.gapsClose ? Near(outcome.played[i], heard[i], 0.25, 0)
                                                                    : Near(outcome.played[i], heard[i], 0.05, 50))
                << i << ": " << outcome.played[i] << " for " << heard[i];
    }
    // The cable box's nibbles play as they were heard, from a receiver that passes marks some 58 us longer.
    const std::vector<int> cableBox = Signal(cases[2].frames);
    const std::vector<int> played = Learn(cases[2].frames, cableBox, false, Press(cableBox)).played;
    EXPECT_EQ(DecodeXmp(cableBox, 58), 0x170F'443E'1C00'0300u);
    EXPECT_EQ(DecodeXmp(Durations(played).first(cableBox.size()), 58), 0x170F'443E'1C00'0300u);
}

namespace {

std::vector<Sent> XmpPress(const std::vector<std::uint64_t>& codes)
{
    std::vector<Sent> sent;
    for (const std::uint64_t nibbles : codes)
        sent.push_back(Sends(Xmp(nibbles), DecodeXmp, nibbles));
    return sent;
}

// The bits of bytes sent each lowest bit first.
std::vector<bool> BitsOfBytes(std::initializer_list<unsigned> bytes)
{
    std::vector<bool> bits;
    for (const unsigned byte : bytes)
        for (int bit = 0; bit < 8; ++bit)
            bits.push_back((byte >> bit & 1) == 1);
    return bits;
}

} // namespace

// Presses as receivers caught them, or as a press of their kind is sent: each frame plays so that it reads as it was
// sent, however long the key was held.
TEST(LearnedPlayback, HeardPressesPlayEachFrameAsSent)
{
    // An air conditioner sends every press as a message of 72 bits and its copy 7.4 ms after.
    const Sent message =
        MessageFrame<kSeventyTwoBits>(BitsOfBytes({0x5A, 0x0C, 0x91, 0x3E, 0x00, 0x47, 0xB2, 0x18, 0xE6}), 7400);
    const std::vector<Sent> twice{message, message};
    // XMP of three nibble values held eleven frames, the frames after the first a nibble up at the eleventh place.
    const std::vector<Sent> heldEleven = HeldLongANibbleUp(0x67B1'9F63'2936'B074, 3, 11);
    // Through the receiver of the sweep that drifts: another such press, drifted by some 50 us from the third frame
    // to the eighth; an XMP key held three frames, drifted by some 55 us in the third, whose drifted E of 2504 lies
    // nearer the D of 2431 than the E of 2577 of the first frame; and Kaseikyo held five frames, its leads spread by
    // up to 100 us, whose lead space of 1697 us is heard as 1541 in the drifted second frame.
    const auto drifting = [](const std::vector<Sent>& sent, std::uint64_t v, bool leadsSpread = false) {
        const std::vector<int> clean = Signal(FramesOf(sent));
        std::pair heard{AsReceived(clean, static_cast<unsigned>(v + 1)), std::vector<int>()};
        if (leadsSpread)
            SpreadLeads(heard.first, clean, sent, 80, v);
        heard.second = Drift(heard.first, sent, v);
        return heard;
    };
    constexpr std::uint64_t kKaseikyo = 0xAC30'EE4C'368C'941A;
    const std::vector<Sent> heldFive(3 + kKaseikyo % 3, KaseikyoPress(kKaseikyo, false).front());
    const auto [fiveDrifting, fiveDrift] = drifting(heldFive, kKaseikyo, true);
    const std::vector<Sent> elevenAgain = HeldLongANibbleUp(0x47D1'C3BF'39E4'331F, 3, 11);
    const auto [elevenDrifting, elevenDrift] = drifting(elevenAgain, 0x47D1'C3BF'39E4'331F);
    const std::vector<Sent> heldThree = XmpPress(std::vector<std::uint64_t>(3, 0x58D8'5EEF'D9ED'1DD0));
    const auto [threeDrifting, threeDrift] = drifting(heldThree, 0x58D8'5EEF'D9ED'1DD0);
    struct Case {
        const char* what;
        int stretch; // of the receiver
        std::vector<Sent> sent;
        std::vector<int> heard;
        std::vector<int> drift = {}; // of each frame
    };
    const Case cases[] = {
        // Held, from the coarse receiver: the second frame is one nibble up, its 2360 a D beside the C of 2249.
        {"a held press whose second frame is a nibble up",
         120,
         XmpPress({0xACAA'5555'ACCC'A555, 0xACAA'5555'ADCC'A555}),
         {325, 1979, 302, 2222, 324, 1975, 298, 1951, 314, 1326, 368, 1292, 331, 1334, 328, 1286, 321, 13683,
          356, 1952, 308, 2277, 298, 2297, 358, 2280, 332, 1991, 344, 1320, 297, 1303, 343, 1349, 295, 79884,
          337, 2007, 365, 2279, 297, 2004, 300, 2015, 319, 1323, 326, 1285, 322, 1275, 313, 1293, 356, 13656,
          339, 1959, 333, 2360, 320, 2249, 362, 2287, 340, 1976, 327, 1278, 322, 1334, 347, 1348, 302}},
        // One frame of four nibble values through a receiver of +-60 us: its 2473 is a D and its 2520 an E.
        {"one frame whose D and E lie 47 us apart",
         80,
         XmpPress({0x3D3B'E33D'DED3'BBEE}),
         {310, 1145, 334, 2473, 319, 1068, 329, 2161, 249, 2520, 328, 1058, 341, 1098, 296, 2416, 236, 13686,
          309, 2416, 239, 2586, 300, 2397, 240, 1082, 333, 2208, 270, 2179, 237, 2521, 296, 2616, 307}},
        // A cable box's key held for nine frames through the coarse receiver, the frames after the first with one
        // nibble one up: a 3, heard as 1027 and 1009, where the first frame has a 2 of 943.
        {"a press held for nine frames whose later frames are a nibble up",
         120,
         XmpPress({0x4244'2626'4422'2221, 0x4244'2626'4422'2321, 0x4244'2626'4422'2321, 0x4244'2626'4422'2321,
                   0x4244'2626'4422'2321, 0x4244'2626'4422'2321, 0x4244'2626'4422'2321, 0x4244'2626'4422'2321,
                   0x4244'2626'4422'2321}),
         {364, 1166, 365, 877,  364, 1215, 321, 1183, 347, 878, 335, 1448, 327, 902, 330, 1440, 301, 13646,
          355, 1199, 366, 1220, 323, 932,  311, 916,  317, 870, 294, 943,  304, 924, 358, 806,  298, 79843,
          347, 1157, 300, 950,  338, 1202, 304, 1182, 307, 889, 337, 1431, 297, 913, 361, 1467, 309, 13694,
          323, 1167, 355, 1177, 308, 895,  351, 874,  338, 901, 306, 1027, 307, 880, 349, 805,  337, 79894,
          360, 1208, 318, 927,  318, 1143, 316, 1220, 368, 892, 331, 1467, 310, 937, 366, 1453, 295, 13704,
          343, 1198, 301, 1146, 340, 929,  299, 934,  353, 872, 303, 1009, 369, 892, 339, 770,  340, 79881,
          318, 1153, 318, 931,  346, 1143, 354, 1197, 356, 902, 327, 1411, 322, 880, 313, 1455, 313, 13702,
          311, 1182, 352, 1215, 297, 924,  342, 874,  291, 915, 360, 1027, 292, 876, 324, 808,  321, 79840,
          294, 1184, 344, 924,  299, 1149, 340, 1146, 290, 907, 348, 1466, 294, 939, 337, 1471, 302, 13705,
          326, 1148, 310, 1218, 348, 946,  365, 922,  351, 944, 367, 1037, 329, 916, 357, 773,  302, 79897,
          345, 1206, 340, 946,  366, 1191, 357, 1177, 321, 879, 304, 1415, 338, 882, 340, 1479, 321, 13704,
          357, 1140, 336, 1202, 311, 892,  291, 891,  314, 917, 294, 1027, 329, 872, 323, 777,  356, 79912,
          321, 1171, 330, 916,  364, 1218, 310, 1216, 299, 915, 360, 1478, 312, 929, 312, 1428, 310, 13691,
          330, 1180, 299, 1162, 307, 899,  331, 910,  314, 893, 311, 1008, 350, 878, 369, 797,  363, 79898,
          370, 1181, 346, 916,  324, 1184, 321, 1202, 300, 897, 327, 1432, 316, 900, 299, 1477, 359, 13701,
          290, 1144, 316, 1201, 329, 935,  338, 890,  338, 871, 290, 1030, 322, 919, 319, 787,  349, 79873,
          355, 1210, 307, 897,  355, 1210, 358, 1212, 337, 910, 370, 1428, 364, 941, 307, 1421, 341, 13651,
          317, 1157, 320, 1165, 323, 891,  361, 919,  321, 905, 317, 1024, 325, 946, 295, 737,  337}},
        // Kaseikyo held for three frames through the coarse receiver: a lead mark heard as 3603, 3549 and 3605 us and
        // its space as 1569, 1578 and 1633, which a receiver takes for one length each.
        {"a Kaseikyo press held for three frames whose leads the receiver spreads by 56 and 64 us",
         120,
         std::vector(3, Sends(Kaseikyo(0x2574'670B'F86A), DecodeKaseikyo, std::uint64_t{0x2574'670B'F86A})),
         {3603, 1569,  519,  321,  569, 1185, 549, 314,  521, 1152,  525,  345,  538, 1192, 582, 1170, 558, 313,
          582,  309,   580,  296,  562, 324,  514, 1143, 526, 1185,  592,  1171, 537, 1209, 518, 1155, 572, 1166,
          579,  1162,  521,  287,  562, 1152, 566, 283,  569, 341,   579,  310,  578, 322,  549, 1159, 585, 1187,
          554,  1176,  523,  341,  516, 343,  584, 1207, 559, 1167,  584,  331,  540, 346,  565, 330,  571, 1190,
          584,  292,   592,  1152, 530, 1187, 533, 1184, 581, 336,   524,  1167, 583, 348,  519, 1199, 514, 276,
          522,  297,   572,  1193, 592, 396,  551, 272,  565, 74638, 3549, 1578, 561, 304,  514, 1181, 516, 334,
          554,  1179,  519,  289,  516, 1167, 527, 1202, 539, 284,   534,  302,  563, 327,  585, 310,  519, 1197,
          567,  1153,  556,  1175, 574, 1202, 531, 1172, 555, 1201,  520,  1139, 567, 300,  575, 1206, 539, 296,
          570,  297,   531,  306,  569, 308,  555, 1211, 571, 1184,  519,  1160, 576, 320,  527, 346,  520, 1152,
          570,  1174,  565,  281,  529, 343,  521, 347,  551, 1177,  553,  289,  587, 1148, 556, 1151, 565, 1160,
          587,  291,   533,  1157, 579, 340,  514, 1189, 526, 329,   571,  328,  588, 1144, 558, 276,  528, 280,
          549,  74648, 3605, 1633, 527, 338,  557, 1140, 560, 310,   514,  1146, 540, 332,  573, 1179, 580, 1157,
          569,  285,   532,  338,  570, 340,  575, 280,  517, 1216,  574,  1183, 553, 1179, 551, 1195, 520, 1150,
          591,  1164,  575,  1163, 564, 333,  564, 1182, 542, 296,   532,  287,  549, 319,  571, 316,  555, 1174,
          584,  1209,  580,  1208, 531, 286,  514, 336,  554, 1156,  544,  1206, 568, 331,  546, 284,  519, 309,
          519,  1155,  554,  293,  517, 1147, 533, 1144, 587, 1190,  544,  277,  520, 1177, 527, 299,  573, 1206,
          544,  284,   542,  278,  532, 1166, 530, 343,  568, 341,   537}},
        {"a message sent twice 7.4 ms apart, its copies alike to the microsecond", 0, twice, Signal(FramesOf(twice))},
        {"a message sent twice 7.4 ms apart, as a receiver passes it", 80, twice,
         AsReceived(Signal(FramesOf(twice)), 5)},
        // Through a receiver that spreads lengths normally by 20 us: the nibble one up of the later frames, a 1 heard
        // between 767 and 840 us, never plays as the first frame's 0 of 687.
        {"a press held for eleven frames whose later frames are a nibble up, through a normal spread", 80, heldEleven,
         AsReceivedNormally(Signal(FramesOf(heldEleven)), 0x2936'B075, 80, 20)},
        {"a press held for eleven frames whose later frames are a nibble up, through a drift", 80, elevenAgain,
         elevenDrifting, elevenDrift},
        {"a press held for three frames, the third drifted", 80, heldThree, threeDrifting, threeDrift},
        {"a Kaseikyo press held for five frames, its leads spread and drifted", 80, heldFive, fiveDrifting, fiveDrift},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Misread(c.sent, c.heard, c.stretch, c.drift), "") << "as heard";
        const LearnedRecord learned = LearnPulseTrain({38000, c.heard});
        ASSERT_TRUE(learned) << NameOf(learned.refusal) << ", needs " << learned.needed << ", room for "
                             << learned.room;
        EXPECT_EQ(Misread(c.sent, PlayedWhileHeld(learned.bytes, c.heard.size()), c.stretch, c.drift), "");
    }
    const std::vector<int>& heard = cases[1].heard;
    const std::vector<int> played = PulseTrainOfLearned(LearnPulseTrain({38000, heard}).bytes).value().durations;
    ASSERT_EQ(heard[3], 2473);
    ASSERT_EQ(heard[9], 2520);
    EXPECT_NE(played[3], played[9]) << "2473 and 2520 play as one value";
}

// A press too long for a learned button says whether a briefer one may fit. One may where the press ends in repeats
// and what it sends up to them fits, so that a briefer press sends fewer repeats; where nothing repeats, every press
// sends the whole, and the key cannot be learned. A press that some record holds is kept.
TEST(LearnedPlayback, ARefusalAsTooLongSaysWhetherABrieferPressFits)
{
    // Messages that differ throughout, as a remote that counts its frames sends them, and a long message: nothing of
    // them repeats, so that each is the parts of one message, which every press sends whole.
    for (const std::vector<Frame>& sentOnce : {DifferentMessages(), std::vector{LongMessage(599)}}) {
        const LearnedRecord refused = LearnPulseTrain({38000, AsReceived(Signal(sentOnce), 2)});
        EXPECT_EQ(refused.refusal, Refusal::FirstFrameTooLong);
        EXPECT_EQ(refused.needed, Signal(sentOnce).size());
        EXPECT_LT(refused.room, refused.needed);
    }

    const Sent humidifier = Sends(TwelveBitsInPulseWidth(0xA5C, 8000), DecodeTwelveBitsInPulseWidth, 0xA5Cu);
    const Sent off = Sends(TwelveBitsInPulseWidth(0xA5F, 8000), DecodeTwelveBitsInPulseWidth, 0xA5Fu);
    std::vector<Sent> humidifierHeld(30, humidifier);
    std::vector<Sent> fanReleased = humidifierHeld;
    fanReleased.push_back(off);
    std::vector<Sent> conference(24, SixteenBits(0x2B17, Held::Goes, 13500));
    conference.front() = SixteenBits(0x2B17, Held::Starts, 13500);
    conference.back() = SixteenBits(0x2B17, Held::Ends, 13500);
    const std::vector<Sent> afterALoneMark{LoneMarkFrame(3000, 30000), MessageFrame<kEvenLead>(BitsOf(7, 150, 150), 0)};
    const std::vector<Sent> afterAShortPart{MessageFrame<kEvenLead>(BitsOf(8, 24, 24), 40000),
                                            MessageFrame<kEvenLead>(BitsOf(9, 140, 140), 0)};
    struct Case {
        const char* what;
        std::vector<Sent> sent; // none where only what was heard is known
        std::vector<int> heard;
        Refusal refusal; // none where some record holds it
    };
    const auto heard = [](const std::vector<Sent>& sent) { return AsReceived(Signal(FramesOf(sent)), 4); };
    const Case cases[] = {
        // Frames of 23 marks and spaces 8 ms apart, held too long to be kept whole: kept as its first frame repeated.
        {"a humidifier's key held", humidifierHeld, heard(humidifierHeld), Refusal::None},
        // The same, with a frame of its own when the key is released, which no record plays after the repeats.
        {"a fan's key held and released", fanReleased, heard(fanReleased), Refusal::TooLong},
        {"a conference room's key: a start frame, repeats 13.5 ms apart, a release frame", conference,
         heard(conference), Refusal::TooLong},
        // 144 bits in two parts 29 ms apart, as a capture holds them.
        {"a message in two parts",
         {},
         {3000, 3000, 500, 400,   500,  400,  500, 1450, 500, 1450, 500, 400,  500, 400,  500, 1450, 500, 1450,
          500,  400,  500, 400,   500,  1450, 500, 1450, 500, 1450, 500, 400,  500, 400,  500, 400,  500, 1450,
          500,  400,  500, 400,   500,  400,  500, 400,  500, 1450, 500, 400,  500, 1450, 500, 1450, 500, 1450,
          500,  1450, 500, 1450,  500,  1450, 500, 400,  500, 1450, 500, 400,  500, 400,  500, 400,  500, 1450,
          500,  400,  500, 1450,  500,  1450, 500, 1450, 500, 1450, 500, 1450, 500, 1450, 500, 1450, 500, 400,
          500,  1450, 500, 400,   500,  1450, 500, 400,  500, 1450, 500, 400,  500, 400,  500, 1450, 500, 1450,
          500,  400,  500, 400,   500,  1450, 500, 1450, 500, 400,  500, 1450, 500, 400,  500, 1450, 500, 400,
          500,  400,  500, 1450,  500,  1450, 500, 1450, 500, 400,  500, 400,  500, 400,  500, 1450, 500, 1450,
          500,  1450, 500, 29000, 3000, 3000, 500, 400,  500, 400,  500, 1450, 500, 400,  500, 400,  500, 400,
          500,  400,  500, 400,   500,  1450, 500, 1450, 500, 1450, 500, 400,  500, 400,  500, 1450, 500, 1450,
          500,  1450, 500, 400,   500,  1450, 500, 1450, 500, 1450, 500, 1450, 500, 400,  500, 1450, 500, 1450,
          500,  400,  500, 1450,  500,  1450, 500, 1450, 500, 1450, 500, 1450, 500, 400,  500, 1450, 500, 1450,
          500,  400,  500, 1450,  500,  400,  500, 400,  500, 1450, 500, 1450, 500, 1450, 500, 1450, 500, 1450,
          500,  1450, 500, 400,   500,  400,  500, 400,  500, 1450, 500, 1450, 500, 1450, 500, 1450, 500, 1450,
          500,  400,  500, 1450,  500,  400,  500, 1450, 500, 1450, 500, 1450, 500, 1450, 500, 1450, 500, 400,
          500,  400,  500, 400,   500,  1450, 500, 400,  500, 1450, 500, 400,  500, 1450, 500, 400,  500, 1450,
          500,  400,  500, 400,   500,  1450, 500},
         Refusal::FirstFrameTooLong},
        {"a message after a lone mark", afterALoneMark, heard(afterALoneMark), Refusal::FirstFrameTooLong},
        {"a message after a short part", afterAShortPart, heard(afterAShortPart), Refusal::FirstFrameTooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> sent = c.sent.empty() ? std::vector<int>() : Signal(FramesOf(c.sent));
        const Press press(c.heard, sent);
        const RecordRoom room(c.heard, press.Sizes(), ToFrameEnd(FramesOf(c.sent), press.Once()), sent);
        ASSERT_STREQ(NameOf(RefusalFor(room, press, c.heard, sent)), NameOf(c.refusal)) << room.why;
        const LearnedRecord learned = LearnPulseTrain({38000, c.heard});
        EXPECT_STREQ(NameOf(learned.refusal), NameOf(c.refusal));
        if (learned) {
            EXPECT_EQ(Misread(c.sent, PlayedWhileHeld(learned.bytes, c.heard.size()), 80), "");
        }
        if (c.refusal == Refusal::TooLong) {
            EXPECT_TRUE(LearnPulseTrain({38000, {c.heard.begin(), c.heard.begin() + press.UpToRepeats()}}))
                << "what the press sends up to its repeats";
            // The box then tells what was heard against what a record holds.
            EXPECT_EQ(learned.needed, c.heard.size());
            EXPECT_LT(learned.room, learned.needed);
        }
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

// The spans of twelve time values for a signal's first `first` lengths, each within `reach(i)` times its allowance, a
// gap within a quarter; the rest within what a receiver takes for the same.
template <typename Reach>
bool TwelveValuesPlay(const std::vector<int>& heard, std::size_t first, Reach reach)
{
    Spans spans;
    for (std::size_t i = 0; i < heard.size(); ++i)
        spans.Hold(heard[i], i, heard[i], i < first ? reach(i) : Tolerance(heard[i]), 0);
    const std::optional<std::size_t> values = spans.FewestValues();
    return values && *values <= kTimeValues;
}

// The least part of its allowance by which twelve values can play every length of the first frame, as a record plays
// a value up to half a microsecond off, with the rest within what a receiver takes for the same; more than 1000 where
// they cannot keep apart what a receiver tells apart.
double LeastOff(const std::vector<int>& heard, std::size_t first)
{
    double enough = 1000, tooLittle = 0;
    if (!TwelveValuesPlay(heard, first, [&](std::size_t i) { return enough * Allowance(heard[i], i % 2 == 0); }))
        return 1001;
    for (int round = 0; round < 50; ++round) {
        const double off = (enough + tooLittle) / 2;
        (TwelveValuesPlay(heard, first, [&](std::size_t i) { return off * Allowance(heard[i], i % 2 == 0) - 0.5; })
             ? enough
             : tooLittle) = off;
    }
    return enough;
}

// What an error counts against where time values to spare go: a quarter of a gap, and 50 us for any other length.
double SpareUnit(int length, bool mark)
{
    return IsGap(length, mark) ? length / 4.0 : 50;
}

// The least error, counted in units of `SpareUnit`, by which twelve values can play every length, with those of the
// first frames within 5 % or 50 us where `close`, else within what a receiver takes for the same, and the later
// lengths within the latter. However a record spends its values beyond those, it plays no length further off.
double LeastError(const std::vector<int>& heard, std::size_t first, bool close)
{
    const auto within = [&](double error) {
        Spans spans;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            const bool mark = i % 2 == 0;
            const double reach = i < first && close ? Allowance(heard[i], mark) : Tolerance(heard[i]);
            spans.Hold(heard[i], i, heard[i], std::min(error * SpareUnit(heard[i], mark), reach), 0);
        }
        const std::optional<std::size_t> values = spans.FewestValues();
        return values && *values <= kTimeValues;
    };
    double enough = 1e5, tooLittle = 0;
    for (int round = 0; round < 60; ++round) {
        const double error = (enough + tooLittle) / 2;
        (within(error) ? enough : tooLittle) = error;
    }
    return enough;
}

} // namespace

// Signals of 13 to 21 different lengths, as one press: each is refused only where no record could hold it, and
// otherwise spends all twelve time values so that its largest error, a gap's against its quarter and any other's in
// microseconds, is as small as twelve values can make it, with what the key sends once within 5 % or 50 us where
// they can do that.
TEST(LearnedPlayback, TwelveTimeValuesPlayTheLengthsOfASignalAsCloselyAsTheyCan)
{
    std::mt19937 random(142);
    std::array<int, RecordRoom::kVerdicts> refused{};
    int kept = 0;
    std::vector<int> farther;
    for (int round = 0; round < 400; ++round) {
        // 13 to 21 different lengths of 150 us to 3 ms, 20 ms or 0.4 s in steps of 10 us, so that some lie just 10 us
        // apart, alternately marks and spaces.
        const double longest = round % 4 == 3 ? 400000 : round % 4 == 2 ? 20000 : 3000;
        std::uniform_real_distribution<double> spread(std::log(150.0), std::log(longest));
        std::vector<int> heard;
        while (heard.size() < static_cast<std::size_t>(13 + 2 * (round % 5)))
            if (const int length = 10 * static_cast<int>(std::exp(spread(random)) / 10);
                std::ranges::count(heard, length) == 0)
                heard.push_back(length);
        const Press press(heard);
        const std::size_t first = press.Once();
        const double least = LeastOff(heard, first);
        const RecordRoom room(heard, press.Sizes(), first);
        SCOPED_TRACE(Format("round %d, %d parts, at best %.3f of the allowance, %s", round, PartsOf(heard), least,
                            room.why.c_str())
                         .str());
        const LearnedRecord learned = LearnPulseTrain({38000, heard});
        if (!learned) {
            ++refused[room.verdict];
            continue;
        }
        if (least > kClearly && least < kPossibly)
            continue;
        ++kept;
        const std::vector<int> played = PulseTrainOfLearned(learned.bytes).value().durations;
        if (room.verdict != RecordRoom::Holds) {
            // Kept whole it could not be: its later frames play as repeats of the first, as a receiver takes them.
            for (std::size_t i = 0; i < heard.size(); ++i)
                EXPECT_LE(std::abs(played[i] - heard[i]), Tolerance(heard[i]) + kRounding)
                    << i << ": " << played[i] << " for " << heard[i];
            continue;
        }
        EXPECT_EQ(learned.bytes[0] & 0x3F, 12) << "every time value is used";
        const bool close = least <= kClearly;
        double farthest = 0;
        bool within = true;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            const bool mark = i % 2 == 0;
            const int off = std::abs(played[i] - heard[i]);
            within =
                within && off <= (i < first && close ? Allowance(heard[i], mark) : Tolerance(heard[i])) + kRounding;
            // A record's counts and the rounding of what it plays put each length up to some 1.2 us further off.
            farthest = std::max(farthest, (off - 1.5) / SpareUnit(heard[i], mark));
        }
        // Where the first frames cannot play within 5 % or 50 us, the values first play them as close as they can.
        if (!within || (close && farthest > LeastError(heard, first, close) * (1 + 1e-3)))
            farther.push_back(round);
    }
    std::cout << "400 signals of 13 to 21 lengths: " << kept << " kept";
    for (std::size_t verdict = 0; verdict < RecordRoom::kVerdicts; ++verdict)
        std::cout << ", " << refused[verdict] << " refused " << RecordRoom::kVerdictNames[verdict];
    std::cout << "; " << farther.size() << " play further off than twelve values can\n";
    // Not yet all: where what a key sends once is several frames, some of those kept play a length further off than
    // twelve values can, or a press is refused that some record holds. Their number may only fall.
    EXPECT_LE(refused[RecordRoom::Holds], 2);
    EXPECT_LE(farther.size(), 8u) << testing::PrintToString(farther);
}
