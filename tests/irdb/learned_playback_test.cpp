// Learned signals of the common protocols play back as they were heard, or are refused whole.

#include "irdb/signal/pulse_train.h"
#include "support/published_frames.h"
#include "support/test_data.h"

#include <algorithm>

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
    ASSERT_TRUE(learned) << "needs " << learned.durations << ", room for " << learned.room;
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
                EXPECT_EQ(learned.durations, 600u);
                EXPECT_THAT(learned.room, testing::AllOf(testing::Ge(236u), testing::Le(290u)));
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

TEST(LearnedPlayback, HeldFramesWithCoarserJitterAreStillKeptOnce)
{
    // A receiver that samples coarsely passes each frame of a held key a little differently, here by up to 120 us from
    // one frame to the next: the frames are still one frame played again, and so fit.
    for (const Protocol& protocol : kProtocols) {
        if (!protocol.fits)
            continue;
        for (unsigned seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(Format("%s, seed %u", protocol.name, seed).str());
            const std::vector<int> heard = AsReceived(Signal(protocol.held), seed, 80, 60);
            const LearnedRecord learned = LearnPulseTrain({38000, heard});
            ASSERT_TRUE(learned) << "needs " << learned.durations << ", room for " << learned.room;
            const PulseTrain played = PulseTrainOfLearned(learned.bytes).value();
            ASSERT_GE(played.durations.size(), heard.size());
            for (std::size_t i = 0; i < heard.size(); ++i)
                EXPECT_NEAR(played.durations[i], heard[i], std::max(heard[i] * 0.05, 180.0)) << "duration " << i;
        }
    }
}
