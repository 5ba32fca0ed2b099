/*
 * Checks the search for the code set behind learned signals. Codes synthesised from the device
 * database are distorted the way a receiver would and must lead back to their own set, while a
 * short hand-written list isolates the ranking rule. The scans share one flow: AddLearned takes
 * the signals one by one, then DoScan fills a result object whose entry 0 is the best match. The
 * last test calls the two static steps directly, cutting out the first frame and measuring the
 * distance between frames.
 */
#include "irdb/catalog/api.h"
#include "irdb/ids.h"
#include "irdb/scanner/scanner.h"

#include <gmock/gmock.h>

#include <random>

using namespace device_class;
using namespace db_button;

namespace {

// The API object is shared, so the library is loaded only if no earlier call has done it. A code
// from which no train can be made ends the test at value().
PulseTrain StarterTrain(int classId, int setupNumber, int buttonId, int press = 1)
{
    EXPECT_TRUE(UDC_GetPtrApiRtl().IsLoaded() || UDC_InitLib());
    const auto form = UDC_GetPtrApiRtl().UDGetButtonData(UDHandle{classId, setupNumber}, buttonId);
    return PulseTrainOfCode(form.value(), press).value();
}

// What a receiver makes of a signal: marks longer and spaces shorter by `shift`, each length off by up to `jitter`.
PulseTrain Captured(PulseTrain train, int shift, double jitter, unsigned seed = 1)
{
    std::minstd_rand random(seed);
    std::uniform_real_distribution<double> off(-jitter, jitter);
    for (std::size_t i = 0; i < train.durations.size(); ++i) {
        int& duration = train.durations[i];
        // The shift comes before the jitter. With shift 100 and jitter 0.05, a mark of 560 becomes
        // 660 and then 627 to 693, while a space of 560 becomes 460 and then 437 to 483.
        duration += i % 2 == 0 ? shift : -shift;
        duration = static_cast<int>(duration * (1 + off(random)));
    }
    return train;
}

struct Capture {
    const char* what;
    int classId;
    int setupNumber;
    std::vector<int> keys;
    int shift;
    double jitter;
    int press;
};

} // namespace

TEST(CodeScanner, FindsTheCodeSetOfRealCapturesFirst)
{
    const Capture kCaptures[] = {
        {"pulse distance, marks stretched", kTv, 12, {kPowerOn, kChannelUp, kVolumeUp}, 100, 0.05, 1},
        {"pulse distance, marks shrunk", kTv, 11, {kPowerOn, kVolumeUp, kDigit0 + 1}, -100, 0.05, 1},
        {"pulse width with repeats", kTv, 13, {kVolumeUp, kDigit0 + 1, kChannelUp}, 100, 0.08, 1},
        {"bi-phase, the other toggle", kTv, 14, {kVolumeUp, kSelect}, 100, 0.05, 2},
        {"bi-phase, jitter only", kTv, 14, {kVolumeUp, kChannelUp}, 0, 0.1, 3},
    };
    for (const Capture& capture : kCaptures) {
        SCOPED_TRACE(capture.what);
        CCDbScanner scanner;
        // The key also seeds the jitter, so the signals of one capture are distorted differently
        // but repeatably.
        for (const int key : capture.keys)
            EXPECT_TRUE(
                scanner.AddLearned(Captured(StarterTrain(capture.classId, capture.setupNumber, key, capture.press),
                                            capture.shift, capture.jitter, static_cast<unsigned>(key))));
        CCDbScanResult result;
        scanner.DoScan(result);
        ASSERT_GT(result.GetCount(), 0);
        EXPECT_EQ(result.GetClassID(0), capture.classId);
        EXPECT_EQ(result.GetSetupNumber(0), capture.setupNumber);
        EXPECT_EQ(result.GetEntries()[0].matchedSignals, std::ssize(capture.keys));
        EXPECT_FALSE(result.GetBrandModelName(0).IsEmpty());
    }
}

TEST(CodeScanner, ASignalOfNoKnownCodeSetMatchesNothing)
{
    // A pulse-distance frame whose address no set of the database uses.
    PulseTrain unknown{38000, {9000, 4500}};
    for (int bit = 0; bit < 32; ++bit) {
        unknown.durations.push_back(560);
        unknown.durations.push_back(bit % 3 == 0 ? 1690 : 560);
    }
    // The last bit is carried by its space, which needs this mark to end it.
    unknown.durations.push_back(560);
    CCDbScanner scanner;
    ASSERT_TRUE(scanner.AddLearned(unknown));
    EXPECT_FALSE(scanner.AddLearned({38000, {}}));
    CCDbScanResult result;
    scanner.DoScan(result);
    EXPECT_EQ(result.GetCount(), 0);

    // The same result object is filled again, so a scan without signals must leave no old entries
    // in it.
    scanner.ClearAll();
    scanner.DoScan(result);
    EXPECT_EQ(result.GetCount(), 0);
}

TEST(CodeScanner, RanksByMatchedSignalsThenCloseness)
{
    const std::vector<int> a{1000, 500, 1000};
    const std::vector<int> b{2000, 500, 1000};
    const std::vector<int> c{3000, 1000, 500};
    // The count outranks closeness: "two, far" is up to 20 % off but matches both signals, so it
    // beats "one signal", which fits its single signal exactly.
    CCDbScanner scanner({
        {kTv, 1, "one signal", {a}},
        {kTv, 2, "two, far", {{1200, 420, 1180}, {2300, 420, 1180}}},
        {kTv, 3, "two, near", {a, b}},
        {kTv, 4, "none", {c}},
    });
    // The space of 40000 ends the first frame, which leaves exactly the lengths of `a`.
    scanner.AddLearned({38000, {1000, 500, 1000, 40000, 1000, 500, 1000}});
    scanner.AddLearned({38000, b});
    CCDbScanResult result;
    scanner.DoScan(result);
    ASSERT_EQ(result.GetCount(), 3);
    EXPECT_EQ(result.GetBrandModelName(0), "two, near");
    EXPECT_EQ(result.GetBrandModelName(1), "two, far");
    EXPECT_EQ(result.GetBrandModelName(2), "one signal");

    // A limit above the count changes nothing, and indexes outside the list give 0 or an empty
    // name.
    result.ReduceListTo(10);
    EXPECT_EQ(result.GetCount(), 3);
    result.ReduceListTo(1);
    EXPECT_EQ(result.GetCount(), 1);
    EXPECT_EQ(result.GetSetupNumber(1), 0);
    EXPECT_EQ(result.GetBrandModelName(-1), "");
}

TEST(CodeScanner, FramesEndAtTheGapAndOnAMark)
{
    EXPECT_EQ(CCDbScanner::FirstFrame({9000, 4500, 560, 40000, 9000, 2250, 560}), (std::vector<int>{9000, 4500, 560}));
    // The closing 600 is a space with no mark after it, so it is dropped.
    EXPECT_EQ(CCDbScanner::FirstFrame({600, 600, 1200, 600}), (std::vector<int>{600, 600, 1200}));
    EXPECT_EQ(CCDbScanner::Distance({660, 460, 1590}, {560, 560, 1690}).has_value(), true);
    EXPECT_EQ(CCDbScanner::Distance({560, 1690, 560}, {560, 560, 560}), std::nullopt);
    EXPECT_EQ(CCDbScanner::Distance({560, 560}, {560, 560, 560}), std::nullopt);
}
