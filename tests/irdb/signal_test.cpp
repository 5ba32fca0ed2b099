/*
 * Checks infrared signals from synthesis to learning and back. Catalogue codes become pulse trains
 * that are compared with frames spelled out here from their bits; trains and hand-made signals are
 * then packed into learned records, whose bytes are checked and which are played back as runs. The
 * remaining tests cover storing, importing, comparing and trimming the signal object itself. In
 * the length lists, even positions are marks and odd ones are spaces, and the helpers for frames,
 * records and playback rely on that alternation.
 */
#include "irdb/catalog/api.h"
#include "irdb/fixtures.h"
#include "irdb/signal/compression.h"
#include "irdb/signal/signal_tools.h"
#include "support/damage_sweep.h"
#include "support/recorders.h"
#include "support/test_data.h"

#include <numeric>
#include <random>

using namespace device_class;
using namespace db_button;
using testing::ElementsAre;
using Module = YRLearn::TargetModule;

namespace {

// The level comes from the position alone, so a list must start with a mark. Lengths count
// microseconds because the time division is set before any state is added.
CWObjSignal SignalOf(const std::vector<int>& microseconds)
{
    CWObjSignal signal;
    signal.GetInfo().SetTimeDivision(TimeDivision::Us1);
    for (std::size_t i = 0; i < microseconds.size(); ++i)
        signal.AddStateData(i % 2 == 0, microseconds[i]);
    return signal;
}

PulseTrain StarterTrain(int classId, int setupNumber, int buttonId, int press = 1)
{
    CPlexaAPI api;
    EXPECT_TRUE(api.InitRtl());
    return PulseTrainOfCode(api.UDGetButtonData(UDHandle{classId, setupNumber}, buttonId).value(), press).value();
}

// Spells a frame from its bits, in the order in which they are sent. Spaces are negative.
std::vector<int> Frame(std::vector<int> pulses, std::string_view bits, const std::map<char, std::vector<int>>& symbols)
{
    // Blanks only group the bits for reading. Any other character must be a key of `symbols`, or
    // at() throws.
    for (const char bit : bits)
        if (bit != ' ')
            pulses.insert(pulses.end(), symbols.at(bit).begin(), symbols.at(bit).end());
    // Neighbouring pulses of the same sign become one length, and a space before the first mark is
    // dropped, since a receiver cannot tell it from silence. In BiPhase, "10" is -889, 889, 889,
    // -889: the first space goes, the marks join to 1778, and the last space is cut below.
    std::vector<int> frame;
    for (const int pulse : pulses) {
        if ((pulse > 0) == (frame.size() % 2 == 0))
            frame.push_back(std::abs(pulse));
        else if (!frame.empty())
            frame.back() += std::abs(pulse);
    }
    // The last space merges with the gap.
    frame.resize(frame.size() - (frame.size() % 2 == 0));
    return frame;
}

// The bit value lies in the space: with unit 562, a 0 is 562 and 562, a 1 is 562 and 1686. The '.'
// adds a closing mark; without it the last space would be cut off and the last bit would go
// unchecked.
std::vector<int> PulseDistance(std::vector<int> lead, int unit, std::string_view bits)
{
    return Frame(std::move(lead), bits, {{'0', {unit, -unit}}, {'1', {unit, -3 * unit}}, {'.', {unit}}});
}

// Here the mark carries the bit, so the last bit survives the loss of its space and no closing
// mark is needed.
std::vector<int> PulseWidth(std::string_view bits)
{
    return Frame({2400, -600}, bits, {{'0', {600, -600}}, {'1', {1200, -600}}});
}

// The bit is the direction of the change in its middle: mark to space for 0, space to mark for 1.
std::vector<int> BiPhase(std::string_view bits)
{
    return Frame({}, bits, {{'0', {889, -889}}, {'1', {-889, 889}}});
}

// The train must be longer than the frame, so that at least the gap follows. The tolerance is a
// share of each expected length: 0.03 allows 270 on 9000 but only about 17 on 562.
void ExpectBeginsWith(const PulseTrain& train, const std::vector<int>& frame, double tolerance)
{
    ASSERT_GT(train.durations.size(), frame.size());
    for (std::size_t i = 0; i < frame.size(); ++i)
        EXPECT_NEAR(train.durations[i], frame[i], frame[i] * tolerance) << "duration " << i;
}

// `period` runs in microseconds from the start of one frame to the start of the next, so it
// includes the gap that `frame` leaves out.
struct PublishedCode {
    int classId;
    int setupNumber;
    int buttonId;
    int carrierHz;
    int period;
    std::vector<int> frame;
};

const PublishedCode kPublished[] = {
    {kTv, 12, kVolumeUp, 38000, 108000, PulseDistance({9000, -4500}, 562, "00100000 11011111 01000000 10111111 .")},
    {kTv, 11, kPowerOn, 38000, 108000, PulseDistance({4500, -4500}, 562, "11100000 11100000 10011001 01100110 .")},
    {kTv, 15, kVolumeUp, 37000, 130000,
     PulseDistance({3456, -1728}, 432, "01000000 00000100 00000001 00000000 00000100 00000101 .")},
    {kTv, 13, kVolumeUp, 40000, 45000, PulseWidth("0100100 10000")},
    {kTv, 13, kDigit0 + 1, 40000, 45000, PulseWidth("0000000 10000")},
    {kDvd, 11, kPlay, 40000, 45000, PulseWidth("0100110 01011 10010010")},
    {kTv, 14, kVolumeUp, 36000, 113778, BiPhase("1 1 1 00000 010000")},
    {kTv, 14, kSelect, 36000, 113778, BiPhase("1 0 1 00000 010111")},
    {kDvd, 13, kPlay, 36000, 106667,
     Frame({2666, -889}, "1 000 T 00000100 00101100", {{'0', {-444, 444}}, {'1', {444, -444}}, {'T', {-889, 889}}})},
};

TEST(IrSynthesis, StarterCodesHaveTheirPublishedTimingAndBits)
{
    for (const auto& [classId, setupNumber, buttonId, carrierHz, period, frame] : kPublished) {
        SCOPED_TRACE(Format("class %d, set %d, button %X", classId, setupNumber, buttonId).str());
        const PulseTrain train = StarterTrain(classId, setupNumber, buttonId);
        EXPECT_NEAR(train.carrierHz, carrierHz, carrierHz / 100);
        ExpectBeginsWith(train, frame, 0.03);
        // One duration more than the frame is summed, which takes in the gap.
        EXPECT_NEAR(std::accumulate(train.durations.begin(), train.durations.begin() + frame.size() + 1, 0), period,
                    period * 0.03);
    }
}

TEST(IrSynthesis, RepeatsAndTogglesAsTheFormatSays)
{
    const std::vector<int> held = StarterTrain(kTv, 12, kMute).durations;
    // A frame is 2 lead lengths, 64 for 32 bits, the closing mark and the gap, 68 in total.
    // Holding the button then adds two short repeats of 9000, 2250, 562 and a gap, four lengths
    // each.
    ASSERT_EQ(held.size(), 68u + 4 + 4);
    ExpectBeginsWith({0, {held.begin() + 68, held.end()}}, {9000, 2250, 562}, 0.03);
    // This format repeats the whole frame instead: 2 lead lengths and 12 bits of two lengths make
    // 26, sent three times.
    EXPECT_EQ(StarterTrain(kTv, 13, kMute).durations.size(), 3u * 26);
    // On the second press the third bit is 0, where the table above has 1 for the first press.
    ExpectBeginsWith(StarterTrain(kTv, 14, kVolumeUp, 2), BiPhase("1 1 0 00000 010000"), 0.03);
}

TEST(IrSynthesis, SendsTheSystemCodeThatTheIndexPicks)
{
    // Index 1 counts from zero and picks B2. That is 10110010, sent lowest bit first as 01001101,
    // the first eight bits expected below. With no closing '.', the space of the last bit is not
    // compared.
    const UDObjDeviceEx device = irdb_fixtures::MultiSystemDevice(1, {0xA1, 0xB2});
    ExpectBeginsWith(PulseTrainOfCode(device.MIGetButtonData(1)).value(), PulseDistance({}, 540, "01001101 011000"),
                     0.03);
    EXPECT_EQ(PulseTrainOfCode(device.MIGetButtonData(2)), std::nullopt);
}

TEST(IrLearning, ASignalWithJitterKeepsItsBits)
{
    // The fixed seed makes a failing round repeatable. The loop passes over the table 20 times,
    // with different jitter for the same code each time.
    std::minstd_rand random(7);
    for (std::size_t round = 0; round < 20 * std::size(kPublished); ++round) {
        const PublishedCode& code = kPublished[round % std::size(kPublished)];
        PulseTrain heard = StarterTrain(code.classId, code.setupNumber, code.buttonId);
        // As a receiver passes it: each length up to 1 % and 20 us off.
        for (int& duration : heard.durations)
            duration += duration * (static_cast<int>(random() % 21) - 10) / 1000 + static_cast<int>(random() % 41) - 20;
        const LearnedRecord learned = LearnPulseTrain(heard);
        ASSERT_TRUE(learned) << "refused: needs " << learned.needed << ", room for " << learned.room;
        const PulseTrain played = PulseTrainOfLearned(learned.bytes).value();
        EXPECT_NEAR(played.carrierHz, code.carrierHz, code.carrierHz / 50);
        // Well short of the third that would turn one length into another.
        ExpectBeginsWith(played, code.frame, 0.2);
    }
}

// The carrier is given in thousandths of a hertz, so the default is 38 kHz; a PulseTrain holds
// whole hertz.
Bytes Learned(const std::vector<int>& microseconds, Module module = Module::Long3000,
              std::uint32_t carrier = 38'000'000)
{
    YRLearn learned(module);
    EXPECT_TRUE(learned.DoLearnFromSignal(SignalOf(microseconds), carrier));
    return ToBytes(learned.GetPtrLearnedData());
}

std::vector<int> Repeated(std::vector<int> first, const std::vector<int>& frame, int times)
{
    while (times-- > 0)
        first.insert(first.end(), frame.begin(), frame.end());
    return first;
}

// As a long record this frame is three time values, longest first, in counts of 0.68 us: 34000
// gives 50000 (00C350), 1360 gives 2000 (0007D0), 680 gives 1000 (0003E8). Then come the pair
// where the repeat starts, the index of the last pair, and one byte per mark and space, each
// nibble numbering a time value from 1. So 1360, 680 is 23, 680, 680 is 33 and 680, 34000 is 31.
const std::vector<int> kFrame{1360, 680, 680, 680, 680, 34000};

TEST(IrLearning, KeepsOneTurnOfWhatRepeats)
{
    EXPECT_EQ(Slice(Learned(Repeated({}, kFrame, 3)), 0, 17), Hex("03 6A 00C350 0007D0 0003E8 00 02 233331 FF"));
    EXPECT_EQ(Slice(Learned(Repeated({}, kFrame, 3), Module::Short), 0, 15),
              Hex("03 009D 0797 004E 0027 00 02 233331 FF"));
    // The opening part differs from what follows and stays as pairs 0 and 1. The repeat therefore
    // starts at pair 2, and the last pair is 4.
    EXPECT_EQ(Slice(Learned(Repeated({680, 1360, 1360, 34000}, kFrame, 3)), 11, 8), Hex("02 04 3221 233331 FF"));

    // Without a long space inside the repetition there is nothing to mark the end of a frame, so
    // all 124 states stay: 62 pairs, last index 3D. Below, a 34000 ends each turn, and one turn of
    // three pairs is enough.
    const std::vector<int> endless = Repeated({6800, 3400, 680, 34000}, {680, 680, 1360, 680, 680, 1360}, 20);
    EXPECT_EQ(Slice(Learned(endless), 17, 8), Hex("00 3D 2351 554554 55")) << "no frames: kept as heard";
    const std::vector<int> framed = Repeated({6800, 3400, 680, 34000}, {680, 680, 1360, 680, 680, 34000}, 5);
    EXPECT_EQ(Slice(Learned(framed), 17, 8), Hex("02 04 2351 554551 FF"));

    // One turn is 204 states or 102 pairs, last index 65. Three turns would not fit a record, so
    // cutting first would lose the repetition.
    const std::vector<int> longFrame = Repeated(Repeated({}, {680, 680}, 99), kFrame, 1);
    EXPECT_EQ(Slice(Learned(Repeated({}, longFrame, 3)), 11, 2), Hex("00 65")) << "found before the data are cut";
    const Bytes cut = Learned(Repeated({}, {680, 680}, 400));
    // With one time value the pairs begin at byte 7. Of 400 pairs, 152 are kept, last index 97
    // hex, which leaves byte 159 as the closing FF. The repeat start FF lies past the last pair,
    // and such a record plays only once.
    EXPECT_EQ(Slice(cut, 5, 3), Hex("FF 97 11"));
    EXPECT_EQ(Slice(cut, 158, 2), Hex("11 FF"));
}

TEST(IrLearning, NoStatesLayOutAsNothingAndALoneStateAsOnePair)
{
    const LearnedRoom room = [](std::size_t) { return std::size_t{100}; };
    const LearnedLayout none = wl_LayOut({}, room, true);
    EXPECT_TRUE(none.steps.empty());
    EXPECT_TRUE(none.bits.pairs.empty());
    EXPECT_FALSE(none.briefest);
    // A pair always has two nibbles, so a single state fills both with its own number.
    const std::vector<std::uint32_t> lone{5000};
    const LearnedLayout one = wl_LayOut(lone, room, true);
    EXPECT_EQ(one.steps, std::vector<std::uint32_t>{5000});
    EXPECT_EQ(one.bits.pairs, Bytes{0x11});
    EXPECT_FALSE(one.briefest);
}

TEST(IrLearning, ValuesSaturate)
{
    // The carrier byte grows as the frequency falls, so 10 kHz runs into the upper limit, while a
    // carrier of 0 is stored as 0.
    EXPECT_EQ(Learned(kFrame, Module::Long3000, 0)[1], 0);
    EXPECT_EQ(Learned(kFrame, Module::Long3000, 10'000'000)[1], 0xFF);
    // 2 s would be about 114286 counts of 17.5 us, more than two bytes hold.
    EXPECT_EQ(Slice(Learned({600, 2'000'000, 600}, Module::Short), 3, 2), Hex("FFFF"));
    // More lengths than time values, in few enough runs, so that they are grouped, and a space longer than any state.
    std::vector<int> many;
    // The spaces come in near pairs, 1000 and 1020, 1400 and 1420, up to 3400 and 3420. With the
    // mark of 500 that makes 15 lengths for 12 time values, and the near ones can share a value.
    for (int i = 0; i < 14; ++i)
        many.insert(many.end(), {500, 1000 + 400 * (i / 2) + 20 * (i % 2)});
    many.push_back(500);
    // This refers to the last space inside the vector, so each assignment below changes `many`
    // itself. Adding elements after this point could leave the reference dangling.
    int& gap = many[many.size() - 2];
    gap = 2'000'000'000;
    const Bytes grouped = Learned(many);
    // The low six bits count the time values. The two bits above them are flags, as the heads 42
    // and 82 in the playback test show.
    ASSERT_EQ(grouped[0] & 0x3F, 12);
    EXPECT_EQ(Slice(grouped, 2, 3), Hex("FFFFFF")) << "the longest stays the longest";
    EXPECT_EQ(LearnPulseTrain({38000, many}).refusal, LearnedRecord::Refusal::TooManyLengths);
    // Three bytes hold at most 16777215 counts of 0.68 us, about 11.4 s. That lies between the 11
    // s accepted here and the 12 s refused below.
    gap = 11'000'000;
    EXPECT_EQ(LearnPulseTrain({38000, many}).refusal, LearnedRecord::Refusal::None) << "11 s fits";
    gap = 12'000'000;
    EXPECT_EQ(LearnPulseTrain({38000, many}).refusal, LearnedRecord::Refusal::TooManyLengths) << "12 s plays shorter";
    EXPECT_FALSE(YRLearn(Module::Short).DoLearnFromSignal(CWObjSignal(), 38'000'000));
}

TEST(IrLearning, TimeValuesRoundToTheNearestCount)
{
    // 17.5 us a count: 430 us is 24.57 counts, 600 us 34.29, 440 us 25.14 and 2600 us 148.57.
    EXPECT_EQ(Slice(Learned({430, 600, 440, 2600, 430}, Module::Short), 3, 8), Hex("0095 0022 0019 0019"));
}

TEST(IrLearning, ARecordIsCutAndItsTimeValuesRaised)
{
    // Time values 1, 2 and 3 are used once, five times and twice.
    const Bytes record = Hex("03 6A 00C350 0007D0 0003E8 00 03 2223 3221 FF");
    YRLearn learned(Module::Long3000);
    const auto data = [&] { return Slice(learned.GetPtrLearnedData(), 0, 18); };
    ASSERT_TRUE(learned.FromBuffer(record));
    // Each time value goes up by one except the most used: here value 2 stays at 0007D0. The unit
    // step below moves all three by the given amount, so -2 takes 00C351 to 00C34F.
    ASSERT_TRUE(learned.IncreaseTimeValue_Minimum());
    EXPECT_EQ(data(), Hex("03 6A 00C351 0007D0 0003E9 00 03 2223 3221 FF"));
    ASSERT_TRUE(learned.IncreaseTimeValue_Unit(-2));
    EXPECT_EQ(data(), Hex("03 6A 00C34F 0007CE 0003E7 00 03 2223 3221 FF"));
    ASSERT_TRUE(learned.FromBuffer(Hex("02 6A 0007D0 0003E8 00 01 1221 FF")) && learned.IncreaseTimeValue_Minimum());
    EXPECT_EQ(Slice(learned.GetPtrLearnedData(), 0, 13), Hex("02 6A 0007D0 0003E9 00 01 1221 FF"))
        << "of two used as often, the first stays";

    ASSERT_TRUE(learned.FromBuffer(record));
    // The pairs occupy bytes 13 to 16. An offset of 16 is already the last pair, and 12 is the
    // index of the last pair, which must not be cut away.
    for (const int unchanged : {16, 17, 200, 12, -1})
        learned.TrimDataOffsetAfter(unchanged);
    EXPECT_EQ(data(), Slice(record, 0, 18)) << "neither at nor after the end, nor before the bit data";
    // Byte 14 is the last one kept. The index of the last pair falls from 3 to 1, and the freed
    // bytes are filled with FF.
    learned.TrimDataOffsetAfter(14);
    EXPECT_EQ(data(), Hex("03 6A 00C350 0007D0 0003E8 00 01 2223 FF FF FF"));
    CWObjSignal played;
    ASSERT_TRUE(learned.ConvertAsObjSignal(played, false));
    EXPECT_EQ(played.GetRuns().size(), 12u) << "the two pairs kept, played three times";
}

TEST(IrLearning, ConvertsBetweenTheTwoSizes)
{
    YRLearn longForm(Module::Long0950);
    YRLearn shortForm(Module::Short);
    // The buffer is longer than the 106 bytes of a short record and is still accepted.
    ASSERT_TRUE(shortForm.FromBuffer(ByteWriter().Append(Hex("02 009C 0064 0014 00 01 2221")).Fill(105, 0xFF).Data()));
    ASSERT_TRUE(longForm.FromObject(shortForm));
    EXPECT_EQ(Slice(longForm.GetPtrLearnedData(), 0, 13), Hex("02 69 0009C2 0001F3 00 01 2221 FF"));
    ASSERT_TRUE(shortForm.FromObject(longForm));
    // The way there and back is not exact: 009C returns as 009D, 0064 as 0063 and 0014 as 0013.
    // Repeated conversion can therefore drift.
    EXPECT_EQ(Slice(shortForm.GetPtrLearnedData(), 0, 12), Hex("02 009D 0063 0013 00 01 2221 FF"));
    EXPECT_FALSE(shortForm.FromObject(YRLearn(Module::Long0810)));

    ASSERT_TRUE(longForm.FromBuffer(Learned(Repeated({}, {680, 680}, 400))) && shortForm.FromObject(longForm));
    // The 152 pairs of the long record are too many. The last index becomes 98, so 99 pairs fill
    // bytes 7 to 105, the end of the short record.
    EXPECT_EQ(shortForm.GetPtrLearnedData()[6], 105 - 7);
    SweepDamage(Learned(Repeated({}, kFrame, 3)), irdb_fixtures::ReadLearned);
}

// Marks positive and spaces negative, in units of 100 ns.
std::vector<int> PlayedRuns(ByteView record)
{
    // The size alone chooses the module: up to kShortBytes a record is read as short, so a long
    // one must be passed with its filling.
    YRLearn learned(record.size() > YRLearn::kShortBytes ? Module::Long3000 : Module::Short);
    CWObjSignal played;
    EXPECT_TRUE(learned.FromBuffer(record) && learned.ConvertAsObjSignal(played, false));
    std::vector<int> runs;
    for (const CWObjSignal::Run& run : played.GetRuns())
        runs.push_back(static_cast<int>(run.length) * (run.high ? 1 : -1));
    return runs;
}

TEST(IrLearning, PlaysTheBitDataAsTheModuleDoes)
{
    // Time values of 1001 and 2001 counts of 0.68 us: a nibble plays one count less, 680 and 1360 us, a special code
    // the full 680.6 and 1360.6 us.
    const auto record = [](std::string_view head, std::string_view bits, std::string_view specials = "") {
        ByteWriter bytes;
        bytes.Append(Hex(head)).Append(Hex("6A 0003E9 0007D1")).Append(Hex(bits));
        // Special codes start at byte 68 of the record, so the pairs are filled up to there with
        // FF.
        if (!specials.empty())
            bytes.Fill(68 - bytes.Data().size(), 0xFF).Append(Hex(specials));
        return bytes.Fill(160 - bytes.Data().size(), 0xFF).Data();
    };
    // Pairs 12 and 21 with value 1 at 680 us and value 2 at 1360 us, in units of 100 ns.
    const std::vector<int> turn{6800, -13600, 13600, -6800};
    // Head flag 40 stops the repeat; flag 80 leaves the marks out, so the spaces join into one. A
    // nibble above the number of time values ends the pass: in 12 31 22 only the first pair plays.
    // Nibbles D, E and F pick the first, second and third special code. 20 plays value 2 as a mark
    // and nothing after it, A1 adds no time at all, and 12 plays a mark of value 1 and a space of
    // value 2.
    const struct {
        const char* what;
        Bytes record;
        std::vector<int> runs;
    } cases[] = {
        {"once, then the repeated part twice", record("02", "00 01 12 21"), Repeated({}, turn, 3)},
        {"no repeat", record("42", "00 01 12 21"), turn},
        {"from the second pair", record("02", "01 01 12 21"), {6800, -13600, 13600, -6800, 13600, -6800, 13600, -6800}},
        {"a repeat past the end", record("02", "05 01 12 21"), turn},
        {"spaces only", record("82", "00 01 12 21"), {-3 * (13600 + 6800)}},
        {"a nibble above the time values repeats",
         record("02", "00 02 12 31 22"),
         {6800, -13600, 6800, -13600, 6800, -13600}},
        {"special codes, one of them silent",
         record("42", "00 02 D1 E2 1F", "20 A1 12"),
         {13606, -6800 - 13600, 6800 + 6806, -13606}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayedRuns(c.record), c.runs) << c.what;

    // 140 pairs played once and twice more would make 420; the module stops after 300.
    const Bytes many = ByteWriter().Append(Hex("01 6A 0003E9 00 8B")).Fill(140, 0x11).Fill(13, 0xFF).Data();
    EXPECT_EQ(PlayedRuns(many), Repeated({}, {6800, -6800}, 300));

    YRLearn longForm(Module::Long3000);
    YRLearn shortForm(Module::Short);
    ASSERT_TRUE(longForm.FromBuffer(record("02", "00 01 12 21")));
    ASSERT_TRUE(shortForm.FromBuffer(Hex("01 009C 0040 00 00 11")));
    EXPECT_EQ(longForm.GetCarrierFrequency(), 38'349'056u);
    EXPECT_EQ(shortForm.GetCarrierFrequency(), 38'461'540u);
    CWObjSignal played;
    ASSERT_TRUE(longForm.ConvertAsObjSignal(played, true));
    EXPECT_EQ(played.GetInfo().GetFrequencyPrecision(), 38'349'056u);
    // Without a carrier the same record gives 12 runs, three turns of four.
    EXPECT_GT(played.GetRuns().size(), 12u) << "marks made of carrier pulses";
}

TEST(IrLearning, EachModuleHasItsRecordSizeAndAnUnknownOneRefusesAll)
{
    EXPECT_EQ(YRLearn(Module::Short).GetMaximumBytes(), 106u);
    for (const Module module : {Module::Long0810, Module::Long0950, Module::Long3000})
        EXPECT_EQ(YRLearn(module).GetMaximumBytes(), 160u);

    // The recorder exists before the learners, so that messages written while they are constructed
    // are caught too.
    const RecordedTraces traces;
    YRLearn unknown(static_cast<Module>(0x37000900));
    YRLearn other(static_cast<Module>(0x37000900));
    EXPECT_EQ(unknown.GetMaximumBytes(), 0u);
    EXPECT_TRUE(unknown.GetPtrLearnedData().empty());
    EXPECT_FALSE(unknown.FromBuffer({}));
    EXPECT_FALSE(unknown.FromObject(other));
    EXPECT_FALSE(unknown.DoLearnFromSignal(SignalOf(kFrame), 38'000'000));
    CWObjSignal played;
    EXPECT_FALSE(unknown.ConvertAsObjSignal(played, false));
    EXPECT_FALSE(unknown.IncreaseTimeValue_Unit(1));
    EXPECT_THAT(traces.texts, testing::Contains("Error YRLC::YRLCD"));
}

TEST(IrLearning, ChecksWhatTheRemoteLearned)
{
    const RecordedPrompts prompts;
    // The last byte doubles as a note that the record was checked: FF means not yet. The first
    // check replaces it with 50, and the second call with the same kind is refused for that
    // reason.
    Bytes record(160, 0xFF);
    record[0] = 0x13;
    EXPECT_TRUE(UDLearned(record, 3));
    EXPECT_EQ(record.back(), 0x50);
    EXPECT_TRUE(UDConversionLearnedData(record, 1));
    EXPECT_EQ(record[0], 0x03);
    EXPECT_TRUE(UDConversionLearnedData(record, 3));
    EXPECT_EQ(record[0], 0x13);
    EXPECT_FALSE(UDLearned(record, 3));
    EXPECT_FALSE(UDConversionLearnedData(ByteSpan(record).first(106), 1));
    // Clearing the note lets the next call get as far as the check of the kind, which gives a
    // different message.
    record.back() = 0xFF;
    EXPECT_FALSE(UDLearned(record, 2));
    EXPECT_EQ(record.back(), 0x10) << "noted before the kind is checked";
    EXPECT_THAT(prompts.Texts(), ElementsAre("Incorrect learned data [E-OL1]", "Incorrect learned data [E-OC160]",
                                             "Incorrect learned data [E-OL2]"));

    record[1] = 106;
    EXPECT_EQ(UDC_SetDeltaFreqLearnedData(record, 0), 37.7f);
    EXPECT_EQ(UDC_SetDeltaFreqLearnedData(record, 1), 38.0f);
    record[1] = 8;
    EXPECT_EQ(UDC_SetDeltaFreqLearnedData(record, 1), std::nullopt);
}

TEST(IrSignal, IsStoredAsWordsOfFifteenBits)
{
    // In a stored word the top bit is the level and the other 15 are the length. 8000 hex is one
    // more than fits, so the mark is split into FFFF (32767) and 8001 (1), low byte first in the
    // file; the space is 0005. Reading joins the two parts again.
    CWObjSignal signal = SignalOf({0x8000, 5});
    signal.SetCCFDisabledRepeating(true);
    CMemFile file;
    ASSERT_TRUE(signal.SignalWriteToFileHandle(file));
    EXPECT_EQ(Slice(file.Data(), 0, 8), Hex("DA11 0400 03000000"));
    EXPECT_EQ(Slice(file.Data(), 24, 9), Hex("2000 00 00 00 50 0000 01"));
    EXPECT_EQ(Slice(file.Data(), file.GetLength() - 6, 6), Hex("FFFF 0180 0500"));
    SweepDamage(file.Data(), [](ByteView bytes) {
        CMemFile stored(bytes);
        CWObjSignal read;
        return read.SignalReadFromFileHandle(stored) && read.GetAllData() == std::vector<std::uint64_t>{0x8000, 5};
    });
}

TEST(IrSignal, GainsAndLosesItsCarrier)
{
    CWObjSignal signal = SignalOf({2000, 1000, 1000, 5000});
    // Half a period of 40 kHz is 12.5 us, which is a whole number only in the finer unit: 125
    // counts of 100 ns.
    ASSERT_TRUE(signal.ConvertTimeDivision(TimeDivision::Ns100));
    EXPECT_FALSE(signal.GenerateCarrier(0));
    ASSERT_TRUE(signal.GenerateCarrier(40000));
    EXPECT_EQ(signal.GetStateData(0)->length, 125u);
    ASSERT_TRUE(signal.ComputeFrequency());
    EXPECT_NEAR(signal.GetInfo().GetFrequency(), 40000, 20);
    ASSERT_TRUE(signal.DeleteCarrier());
    // The last half period of a carrier burst is silent and joins the space behind it. So the mark
    // of 20000 comes back as 19875, and the space of 10000 as 10125.
    EXPECT_THAT(signal.GetAllData(), ElementsAre(19875, 10125, 9875, 50125));
}

TEST(IrSignal, IsReadFromCaptures)
{
    const PrivateFolder folder;
    // The name starts at byte 44 and the samples at byte 110, one bit each, highest bit first. 0F
    // F8 00 reads as 4 zeros, 9 ones and 11 zeros; the trailing FF bytes add no run. A zero bit is
    // a mark here.
    PutFile(folder / "a.ydf", ByteWriter().Fill(44).Text("PLAY", 66).Append(Hex("0F F8 00")).Fill(7, 0xFF).Data());
    CWObjSignal signal;
    ASSERT_TRUE(signal.SignalFromYDF(folder / "a.ydf"));
    EXPECT_THAT(signal.GetAllData(), ElementsAre(4, 9, 11));
    EXPECT_TRUE(signal.GetState(0));
    EXPECT_EQ(signal.GetInfo().GetTexts().GetTextPtrAbs(CWObjSignalInfo::kFunctionName), "PLAY");
    ASSERT_TRUE(signal.SignalFromAnalyzerV20(Hex("0F F8")));
    // The same leading zeros mean a space in this format.
    EXPECT_FALSE(signal.GetState(0));
}

TEST(IrSignal, IsComparedAndTrimmed)
{
    CWObjSignal signal = SignalOf({1000, 1000, 2000, 1000, 1000, 9000});
    // A shorter signal may match the beginning, with 19 % off accepted but 25 % not. Its last run,
    // 500 against 1000, does not count against it. With the second argument true, even four exact
    // runs fail against six.
    EXPECT_TRUE(signal.CompareSignal(SignalOf({1190, 810, 2000, 500}), false, false));
    EXPECT_FALSE(signal.CompareSignal(SignalOf({1000, 1000, 2000, 1000}), true, false));
    EXPECT_FALSE(signal.CompareSignal(SignalOf({1000, 1000, 2500, 1000}), false, false));
    // A failed comparison leaves its mark on the run that differed, here 2500 against 2000.
    EXPECT_EQ(signal.GetFlag(2), CWObjSignal::kFlagMismatch);

    CWSignalTools tools(signal);
    // The final space is not counted: the runs before it add up to 6000 us.
    EXPECT_EQ(tools.GetLoadTime_msec(), 6);
    // The tools first take a copy, so trimming leaves `signal` with its six runs. Times are in
    // nanoseconds: 2.5 ms falls inside the mark from 2 to 4 ms, which stays whole and becomes the
    // new start. The later cut at 1.5 ms falls inside that mark as well and keeps it whole again.
    ASSERT_TRUE(tools.ConvertAsOwnObject() && tools.TrimSignalBefore(2'500'000));
    tools.TrimSignalAfter(1'500'000);
    EXPECT_THAT(tools.GetSignal().GetAllData(), ElementsAre(2000, 1001));
    EXPECT_EQ(signal.GetCount(), 6);
}

} // namespace
