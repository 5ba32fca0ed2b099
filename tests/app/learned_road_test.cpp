// A device that the database does not know, found from the signals of its own remote control, by real clicks.

#include "app/running_program.h"
#include "app/teaching_road.h"
#include "irdb/catalog/api.h"
#include "irdb/ids.h"
#include "irdb/signal/pulse_train.h"
#include "link/usb_learning.h"
#include "platform/clock.h"
#include "remotefile/gen2/handles.h"
#include "support/input.h"
#include "support/learn_file.h"
#include "support/published_decoders.h"
#include "support/published_frames.h"
#include "support/recorders.h"
#include "support/test_data.h"
#include "wizard/model/remote_file.h"
#include "wizard/processor.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <type_traits>

using testing::HasSubstr;

namespace {

// Pulls the remote's cable while the first packet of a download is on the bus, whatever the speed of the machine.
class CablePulledInFirstPacket : public Clock {
public:
    explicit CablePulledInFirstPacket(const CString& remote) : m_remote(remote) {}

    LocalTime Now() override { return m_usual.Now(); }
    std::int64_t Ticks() override { return m_usual.Ticks(); }
    void Sleep(int milliseconds) override
    {
        // The simulated remote takes one millisecond a packet; the program's own pauses are longer.
        if (milliseconds == 1 && !m_pulled.exchange(true))
            std::filesystem::remove_all(m_remote.str());
        m_usual.Sleep(milliseconds);
    }

private:
    const CString m_remote;
    Clock& m_usual = Clock::Get();
    std::atomic<bool> m_pulled = false;
    Takeover m_takeover{*this};
};

class LearnedRoad : public TeachingRoad {};

TEST_F(LearnedRoad, FindsTheCodesTestsAndLearnsAButtonAndSendsThem)
{
    FindTheCodesOfAnUnknownModel();

    constexpr std::array kKeys{db_button::kPowerOn, db_button::kChannelUp, db_button::kVolumeUp, db_button::kDigit0 + 1,
                               db_button::kUp};
    for (std::size_t key = 0; key < kKeys.size(); ++key)
        Point(Format("%d.txt", static_cast<int>(key)), SignalFile(12, kKeys[key]));
    // Each signal is taken once its file stands still, and each "GOOD!" is left to be read.
    ASSERT_TRUE(PumpLongUntil([&] { return program->Variable("rlst") == "1|1|1|1|1"; }));
    On("Teach the remote five buttons of your TV", {"Next"});
    On("Which code set works your TV?", {"key 56"});
    EXPECT_EQ(Split(FileText(remote + "sent.log").Trimmed(), '\n').size(), 1u);
    User().Click("Next");
    On("Test your TV now?", {"Test now", "Do the same for my other devices", "Next"});
    On("Try the buttons of your TV", {"key 56", "Mark a button that did not work", "key 50", "Next"});
    EXPECT_EQ(Split(FileText(remote + "sent.log").Trimmed(), '\n').size(), 2u);

    Point("power.txt", "carrier 38000\n+3400 -1700 +430 -1290 +430 -430 +430 -1290 +430\n");
    ASSERT_TRUE(PumpUntil([&] { return program->Variable("ba50") == "1"; }));
    On("Teach the remote your TV's buttons", {"Next"});
    On("Test your TV now?", {"Test later", "Next"});
    On("Main menu", {});
    // Send is offered once there are activities; the command is the same.
    Wizard().OnFlashCommand(Format("%04d_cb_send", Wizard().Config().currentSlide), "");
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("Your setup is on the remote now"); }));
    User().TakePicture("sent");
    User().Click("OK");

    R2DKLFile received;
    ASSERT_TRUE(received.ReadFromMemory(FileBytes(remote + "config.bin")));
    EXPECT_TRUE(received.GetDevice(1)
                    .GetButton(R2Torv::kHardButtonPage, db_button::kPowerOn)
                    .GetBeforeActionList(false)
                    .HasLearnedData());
    EXPECT_TRUE(received.GetDevice(1)
                    .GetButton(R2Torv::kHardButtonPage, db_button::kVolumeUp)
                    .GetBeforeActionList(false)
                    .HasIRCode());
}

// A signal that is still coming in when the button would be given up keeps its button; the screen names the button
// through its time-outs and shows the one given up. None of the code sets found then keeps every signal heard.
TEST_F(LearnedRoad, ASlowSignalOnTheSearchLandsOnItsButtonAndNoneOfTheSetsKeepsWhatWasHeard)
{
    SteppedClock clock;
    FindTheCodesOfAnUnknownModel();
    const auto shows = [&](const char* text) { return PumpUntil([&] { return User().Sees(text); }); };
    // The button's attempt runs out, and the time-out has been read.
    const auto timeOut = [&](const char* button) {
        clock.Advance(CUsbLearning::kAttemptMilliseconds);
        ASSERT_TRUE(shows("TIME OUT! RETRY..."));
        EXPECT_EQ(User().TextOf("learning button"), Format("For the button %s", button));
        EXPECT_FALSE(User().Sees("press it now"));
        clock.Advance(CUsbLearning::kShowMilliseconds);
        ASSERT_TRUE(PumpUntil([&] { return !User().Sees("TIME OUT! RETRY..."); }));
    };

    Point("0.txt", SignalFile(12, db_button::kPowerOn));
    ASSERT_TRUE(PumpLongUntil([&] { return User().Sees("For the button CH+"); }));
    clock.Advance(CUsbLearning::kAttemptMilliseconds);
    ASSERT_TRUE(shows("TIME OUT! RETRY..."));
    User().TakePicture("search, time out");
    EXPECT_EQ(User().TextOf("learning button"), "For the button CH+");
    clock.Advance(CUsbLearning::kShowMilliseconds);
    ASSERT_TRUE(shows("READY..."));
    timeOut("CH+");
    ASSERT_TRUE(shows("READY..."));
    // The last attempt is nearly over when the script begins.
    clock.Advance(CUsbLearning::kGiveUpMilliseconds -
                  2 * (CUsbLearning::kAttemptMilliseconds + CUsbLearning::kShowMilliseconds) - 1500);
    const PulseTrain channelUp = Received(12, db_button::kChannelUp);
    PointSlowly("slow.txt", channelUp, (channelUp.durations.size() + 4) / 5, "1");
    ASSERT_TRUE(PumpLongUntil([&] { return program->Variable("rlst") != "1|0|0|0|0"; }));
    EXPECT_EQ(program->Variable("rlst"), "1|1|0|0|0");
    ASSERT_TRUE(shows("GOOD!"));
    EXPECT_EQ(User().TextOf("learning button"), "For the button CH+");

    ASSERT_TRUE(PumpLongUntil([&] { return User().Sees("For the button VOL+"); }));
    const std::int64_t listening = clock.Ticks();
    for (int attempt = 0; attempt < 2; ++attempt)
        timeOut("VOL+");
    // Nothing is heard: VOL+ is given up half a minute after the remote began to listen for it, in its third attempt.
    ASSERT_TRUE(PumpUntil([&] {
        clock.Advance(20);
        return program->Variable("rlst") == "1|1|2|0|0";
    }));
    EXPECT_NEAR(clock.Ticks() - listening, CUsbLearning::kGiveUpMilliseconds, 1000);
    EXPECT_TRUE(User().Sees("given up: the search goes on without it"));
    Point("3.txt", SignalFile(12, db_button::kDigit0 + 1));
    Point("4.txt", SignalFile(12, db_button::kUp));
    ASSERT_TRUE(PumpLongUntil([&] { return program->Variable("rlst") == "1|1|2|1|1"; }));
    User().TakePicture("search, one given up");

    On("Teach the remote five buttons of your TV", {"Next"});
    On("Which code set works your TV?", {"None of them works: set up the buttons one by one"});
    On("Which buttons does your TV need?", {"Next"});
    On("Teach the remote your TV's buttons", {});
    User().TakePicture("none of them works");
    // ON, CH+, 1 and UP were heard; VOL+ was not.
    for (const int heard : {50, 58, 79, 67})
        EXPECT_EQ(program->Variable(Format("ba%02d", heard)), "1") << heard;
    EXPECT_EQ(program->Variable("ba56"), "0");
    EXPECT_EQ(GetDeviceDescription(Wizard().File().GetDevice(1)), "TV - ZENITH, Z-27");
}

// Back through the code sets after none of them was taken, the device keeps the button taught since and what the
// search heard, and the list has none chosen: a test sends what the button learned. Picking a set puts it on the
// device, and a test sends its code; back from the list, the device is as it was.
TEST_F(LearnedRoad, GoingBackThroughTheCodeSetsKeepsWhatWasTaught)
{
    using namespace published;
    constexpr int kPowerOn = 50;
    constexpr int kVolumeUp = 56;
    constexpr int kVolumeDown = 57;
    constexpr int kChannelUp = 58;
    const auto unknownCode = [](int command) { return LearnFile(AsReceived(Signal({Nec(0xE7, command)}), 2), 38000); };
    const auto lastSent = [&] { return Split(FileText(remote + "sent.log").Trimmed(), '\n').back(); };
    FindTheCodesOfAnUnknownModel();
    Point("0.txt", SignalFile(12, db_button::kPowerOn));
    Point("1.txt", unknownCode(0x3C));
    Point("2.txt", SignalFile(12, db_button::kVolumeUp));
    Point("3.txt", SignalFile(12, db_button::kDigit0 + 1));
    Point("4.txt", SignalFile(12, db_button::kUp));
    ASSERT_TRUE(PumpLongUntil([&] { return program->Variable("rlst") == "1|1|1|1|1"; }));
    On("Teach the remote five buttons of your TV", {"Next"});
    On("Which code set works your TV?", {"None of them works: set up the buttons one by one"});
    On("Which buttons does your TV need?", {"Next"});
    On("Teach the remote your TV's buttons", {"key 58"});
    ASSERT_TRUE(PumpUntil([&] { return program->Variable("lbtn") == "58"; }));
    Point("channel up.txt", unknownCode(0x3D));
    ASSERT_TRUE(PumpLongUntil([&] { return User().Sees("GOOD!"); }));
    const Bytes channelUp = LearnedCode(kChannelUp);
    const Bytes power = LearnedCode(kPowerOn);
    const Bytes volumeUp = LearnedCode(kVolumeUp);
    ASSERT_FALSE(channelUp.empty());
    ASSERT_FALSE(power.empty());
    const auto keepsWhatItHad = [&] {
        EXPECT_EQ(LearnedCode(kChannelUp), channelUp);
        EXPECT_EQ(LearnedCode(kPowerOn), power);
        EXPECT_EQ(LearnedCode(kVolumeUp), volumeUp);
        EXPECT_TRUE(LearnedCode(kVolumeDown).empty()) << "a code of the set";
    };

    On("Teach the remote your TV's buttons", {"Back"});
    On("Which buttons does your TV need?", {"Back"});
    On("Which code set works your TV?", {"key 56"});
    ASSERT_TRUE(PumpUntil([&] { return FileExists(remote + "sent.log"); }));
    User().TakePicture("back on the code sets");
    EXPECT_THAT(program->Variable("work").str(), testing::Not(HasSubstr("1")));
    EXPECT_THAT(lastSent().str(), testing::StartsWith("learned \"VOL+\""));
    keepsWhatItHad();

    // Picked, the set is on the device, and a test sends its code.
    const CString recommended = Split(program->Variable("clst").str(), '|').front();
    ASSERT_THAT(recommended.str(), testing::EndsWith(" (Recommended)"));
    User().Click(recommended);
    ASSERT_TRUE(PumpUntil([&] { return !LearnedCode(kVolumeDown).empty(); }));
    const auto form = UDC_GetPtrApiRtl().UDGetButtonData(UDHandle{device_class::kTv, 12}, db_button::kVolumeDown);
    EXPECT_EQ(LearnedCode(kVolumeDown), ToBytes(form.value()));
    User().Click("key 57");
    ASSERT_TRUE(PumpUntil([&] { return lastSent().Left(20) == "preprogrammed \"VOL-\""; }));
    User().Click("Back");
    On("Teach the remote five buttons of your TV", {});
    User().TakePicture("back on the search");
    keepsWhatItHad();
}

void ExpectPlaysOnceAsHeard(const PulseTrain& played, const std::vector<int>& heard)
{
    ASSERT_GE(played.durations.size(), heard.size());
    for (std::size_t i = 0; i < heard.size(); ++i)
        EXPECT_NEAR(played.durations[i], heard[i], std::max(heard[i] * 0.05, 50.0)) << "duration " << i;
    if (played.durations.size() > heard.size() + 1) {
        EXPECT_GE(played.durations[heard.size()], 20000) << "played again too soon";
    }
}

TEST_F(LearnedRoad, TheLearningScreenRefusesWhatItCannotHoldAndLearnsSingleFramesAsHeard)
{
    using namespace published;
    TeachTheMarkedKeys("key 50", "key 56");
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("For the button ON"); }));
    User().TakePicture("learning ON");

    // A script writes the RC5 frame a little at a time.
    const std::vector<int> rc5 = AsReceived(Signal({Rc5(1, 0x00, 0x0C)}), 11);
    PointSlowly("rc5.txt", {36000, rc5}, 1, "0.1");
    ASSERT_TRUE(PumpLongUntil([&] { return program->Variable("ba50") == "1"; }));
    const Bytes learnedPower = LearnedCode(50);

    const std::vector<int> nec = AsReceived(Signal({Nec(0x04, 0x08)}), 12);
    ASSERT_TRUE(PumpLongUntil([&] { return User().Sees("For the button VOL+"); }));
    Point("nec.txt", LearnFile(nec));
    ASSERT_TRUE(PumpLongUntil([&] { return program->Variable("ba56") == "1"; }));

    // Taught anew, the power button is pointed at with an air conditioner's message.
    ASSERT_TRUE(PumpLongUntil([&] { return User().Sees("GOOD!"); }));
    User().Click("key 50");
    ASSERT_TRUE(PumpLongUntil([&] { return User().Sees("For the button ON"); }));
    Point("air conditioner.txt", LearnFile(LongMessage(599).durations));
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("POWER ON cannot learn this signal: it is too long."); }));
    User().TakePicture("too long to learn");
    EXPECT_TRUE(User().Sees("NOT LEARNED!"));
    User().Click("OK");
    EXPECT_EQ(LearnedCode(50), learnedPower) << "the button keeps its code";
    User().TakePicture("learned");
    // The test question was answered for every device, with its box left ticked.
    program->On("Teach the remote your TV's buttons", {"Next"});
    On("Try the buttons of your TV", {"key 50", "key 56"});

    const std::vector<PulseTrain> sent = SentLearned();
    ASSERT_EQ(sent.size(), 2u);
    ExpectPlaysOnceAsHeard(sent[1], rc5);
    ExpectPlaysOnceAsHeard(sent[0], nec);
}

TEST_F(LearnedRoad, AnInterruptedDownloadKeepsTheDocumentAndCanBeTriedAgain)
{
    NameTheTv();
    On("What brand is your TV?", {"SAMSUNG", "Next"});
    On("What model is your TV?", {"LN40C530", "Next"});
    On("Test your TV now?", {"Test later", "Next"});
    const auto send = [&] { Wizard().OnFlashCommand(Format("%04d_cb_send", Wizard().Config().currentSlide), ""); };

    std::optional<CablePulledInFirstPacket> cable(remote);
    send();
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("The download was interrupted"); }));
    User().TakePicture("interrupted");
    cable.reset();
    EXPECT_FALSE(FileExists(remote + "config.bin"));
    User().Click("OK");
    EXPECT_EQ(Wizard().File().GetDevice(1).DeviceName(), "TV");

    CreateFolder(remote);
    send();
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("Your setup is on the remote now"); }));
    R2DKLFile received;
    ASSERT_TRUE(received.ReadFromMemory(FileBytes(remote + "config.bin")));
    EXPECT_EQ(received.GetDevice(1).DeviceName(), "TV");
}

// Signals of the formats whose short spaces, many lengths or like bits at the end were hard to keep, as a receiver
// passes them, each learned, test-sent and played back from sent.log as it was heard; and a file of marks and spaces
// of no length refused with a message that names it.
TEST_F(LearnedRoad, ButtonsOfShortSpacesAndCloseLengthsAreLearnedAsHeardOrRefused)
{
    using namespace published;
    TeachTheMarkedKeys("key 50", "key 56", "key 57");
    ASSERT_TRUE(PumpUntil([&] { return program->Variable("lbtn") == "50"; }));
    Point("nothing.txt", "+0 -0 +0\n");
    ASSERT_TRUE(PumpLongUntil([&] { return User().Sees("learn/nothing.txt"); }));
    User().TakePicture("a file of no lengths");
    EXPECT_TRUE(User().Sees("line 1 holds \"+0\", a mark of no length"));
    User().Click("OK");

    // A cable box's XMP frame as a receiver caught it: nine nibble values, of spaces 135 us apart.
    const std::vector<int> cableBox{268, 836,  269, 1660, 267, 701,   268, 2757, 266, 1250, 266, 1249,
                                    267, 1112, 267, 2619, 268, 12942, 268, 837,  269, 2345, 267, 701,
                                    268, 700,  268, 701,  267, 1112,  268, 701,  268, 700,  268};
    const std::vector<std::vector<int>> heard{
        AsReceived(Signal({Rc5(1, 0x05, 0x35)}), 3),
        AsReceived(Signal({RcMm(0xA5C3F0, 24)}), 4),
        cableBox,
    };
    const char* const keys[] = {"50", "56", "57"};
    for (std::size_t button = 0; button < heard.size(); ++button) {
        ASSERT_TRUE(PumpLongUntil([&] { return program->Variable("lbtn") == keys[button]; })) << keys[button];
        Point(Format("%zu.txt", button), LearnFile(heard[button], 38000));
        ASSERT_TRUE(PumpLongUntil([&] { return program->Variable(Format("ba%s", keys[button])) == "1"; }));
    }
    User().TakePicture("learned");

    // Fourteen nibble values and the mark and gaps are more lengths than twelve time values keep apart.
    const Bytes learnedXmp = LearnedCode(57);
    User().Click("key 57");
    ASSERT_TRUE(PumpLongUntil([&] { return program->Variable("lbtn") == "57"; }));
    Point("fourteen.txt", LearnFile(AsReceived(Signal({Xmp(0x0123'4567'89AB'CDCD)}), 6), 38000));
    ASSERT_TRUE(
        PumpLongUntil([&] { return User().Sees("VOL- cannot learn this signal: it has more different lengths"); }));
    User().TakePicture("more lengths than a button holds");
    User().Click("OK");
    EXPECT_EQ(LearnedCode(57), learnedXmp) << "the button keeps its code";

    program->On("Teach the remote your TV's buttons", {"Next"});
    On("Try the buttons of your TV", {"key 50", "key 56", "key 57"});

    const std::vector<PulseTrain> sent = SentLearned();
    ASSERT_EQ(sent.size(), 3u);
    for (std::size_t button = 0; button < heard.size(); ++button) {
        SCOPED_TRACE(keys[button]);
        ExpectPlaysOnceAsHeard(sent[heard.size() - 1 - button], heard[button]);
    }
    // Each mark and the space after it are 970 us and 135 us for each count of the nibble, however a receiver shares
    // the time between them.
    const auto nibbles = [](const std::vector<int>& durations) {
        CString read;
        for (std::size_t i = 0; i + 1 < durations.size(); i += 2)
            if (durations[i + 1] < 5000)
                read += Format("%X", static_cast<int>(std::lround((durations[i] + durations[i + 1] - 970) / 135.0)));
        return read;
    };
    EXPECT_EQ(nibbles(cableBox), "170F443E1C000300");
    EXPECT_EQ(nibbles(std::vector(sent[0].durations.begin(), sent[0].durations.begin() + cableBox.size())),
              nibbles(cableBox));
}

// The frames of a signal, parted where a space of 20 ms or more lies between them; XMP's 13 ms stay within a frame.
// The space after the last mark belongs to no frame.
std::vector<std::vector<int>> FramesOf(const std::vector<int>& durations)
{
    constexpr int kBetweenFrames = 20000;
    std::vector<std::vector<int>> frames(1);
    const std::size_t lastMark = durations.size() - (durations.size() % 2 == 0 && !durations.empty() ? 1 : 0);
    for (std::size_t i = 0; i < lastMark; ++i) {
        if (i % 2 == 1 && durations[i] >= kBetweenFrames)
            frames.emplace_back();
        else
            frames.back().push_back(durations[i]);
    }
    if (frames.back().empty())
        frames.pop_back();
    return frames;
}

// What a format's decoder reads from each frame of a signal, "nothing" where it reads no code.
using ReadFrames = std::function<std::vector<std::string>(const std::vector<int>& durations, int stretch)>;

template <typename Code>
ReadFrames FramesReadBy(std::optional<Code> (*decode)(published::Durations, int))
{
    return [decode](const std::vector<int>& durations, int stretch) {
        std::vector<std::string> read;
        for (const std::vector<int>& frame : FramesOf(durations)) {
            const std::optional<Code> code = decode(frame, stretch);
            read.push_back(code ? published::CodeText(*code) : "nothing");
        }
        return read;
    };
}

// A long message of few lengths and held presses, each learned on the teaching screen from the file that a receiver
// wrote and test-sent. Read back from what sent.log records by its format's own decoder, each frame that plays is the
// code of the frame heard at its place, and one that plays on past the frames heard is a code that was heard. A
// refused signal fails with the message that it got.
TEST_F(LearnedRoad, LongMessagesAndHeldPressesPlayTheCodeHeardInEveryFrame)
{
    using namespace published;
    // 260 marks and spaces, as a receiver captures them: the lead's mark and space, a mark and a space for each of 128
    // bits, the stop mark, and the silence after it, which the remote leaves out.
    MessageBits state;
    for (const std::uint64_t word : {0x0040'2C00'0520'C423ULL, 0x8B00'0010'0000'1A06ULL})
        for (int bit = 0; bit < 64; ++bit)
            state.bits.push_back((word >> bit & 1) == 1);
    std::vector<int> airConditioner = AsReceived(Signal({PulseDistanceMessage(state.bits, 0)}), 5);
    airConditioner.push_back(100000);
    ASSERT_EQ(airConditioner.size(), 260u);

    // A projector's remote sends the whole frame every 108 ms while the key is held; the receiver passes the marks at
    // 631 to 639 us but for one of the first frame, 60 us longer.
    constexpr std::size_t kStrayMark = 20;
    const Frame nec = Nec(0x30, 0x0B);
    std::vector<int> projector = AsReceived(Signal({nec, nec, nec, nec, nec}), 7, 73, 4);
    projector[kStrayMark] += 60;

    // A held XMP key through a coarse receiver, its second frame one nibble up: 2360 us is nibble D, and 2249 us C.
    const std::vector<int> xmp{
        325, 1979, 302, 2222, 324, 1975, 298, 1951, 314, 1326, 368, 1292, 331, 1334, 328, 1286, 321, 13683,
        356, 1952, 308, 2277, 298, 2297, 358, 2280, 332, 1991, 344, 1320, 297, 1303, 343, 1349, 295, 79884,
        337, 2007, 365, 2279, 297, 2004, 300, 2015, 319, 1323, 326, 1285, 322, 1275, 313, 1293, 356, 13656,
        339, 1959, 333, 2360, 320, 2249, 362, 2287, 340, 1976, 327, 1278, 322, 1334, 347, 1348, 302};

    struct Press {
        const char* what;
        const char* key;
        std::vector<int> file; // as the learn file holds it
        int stretch;           // by which the receiver passed marks longer and spaces shorter
        ReadFrames read;
        std::vector<std::string> heard; // the code of each frame
    };
    const std::vector<std::string> xmpCodes{CodeText(std::uint64_t{0xACAA'5555'ACCC'A555}),
                                            CodeText(std::uint64_t{0xACAA'5555'ADCC'A555})};
    const Press presses[] = {
        {"air conditioner", "50", airConditioner, 80, FramesReadBy(DecodePulseDistanceMessage), {CodeText(state)}},
        {"projector", "56", projector, 73, FramesReadBy(DecodeNec), std::vector(5, CodeText(NecCode{0x30, 0x0B}))},
        {"XMP", "57", xmp, 120, FramesReadBy(DecodeXmp), xmpCodes},
    };
    for (const Press& press : presses)
        ASSERT_EQ(press.read(press.file, press.stretch), press.heard) << press.what;

    TeachTheMarkedKeys("key 50", "key 56", "key 57");
    std::vector<const Press*> learned;
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        // A refused button is listened for again, before those after it, until the user chooses another.
        ASSERT_TRUE(PumpLongUntil([&] { return !program->Variable("lbtn").IsEmpty(); }));
        if (program->Variable("lbtn") != press.key)
            User().Click(Format("key %s", press.key));
        ASSERT_TRUE(PumpLongUntil([&] { return program->Variable("lbtn") == press.key; }));
        Point(Format("%s.txt", press.what), LearnFile(press.file, 38000));
        const CString mark = Format("ba%s", press.key);
        ASSERT_TRUE(
            PumpLongUntil([&] { return program->Variable(mark) == "1" || !User().TextOf("popup text").IsEmpty(); }));
        if (program->Variable(mark) == "1") {
            learned.push_back(&press);
            continue;
        }
        User().TakePicture(Format("%s refused", press.what));
        ADD_FAILURE() << "refused: " << User().TextOf("popup text").str();
        User().Click("OK");
    }
    User().TakePicture("learned");

    program->On("Teach the remote your TV's buttons", {"Next"});
    On("Try the buttons of your TV", {});
    const auto sentLines = [&] { return Split(FileText(remote + "sent.log").Trimmed(), '\n'); };
    for (const Press* press : learned) {
        SCOPED_TRACE(press->what);
        const std::size_t before = FileExists(remote + "sent.log") ? sentLines().size() : 0;
        User().Click(Format("key %s", press->key));
        ASSERT_TRUE(PumpUntil([&] { return FileExists(remote + "sent.log") && sentLines().size() > before; }));
        const CString line = sentLines().back();
        ASSERT_EQ(line.Left(8), "learned ");
        const PulseTrain played = PulseTrainOfLearned(Hex(line.Mid(line.ReverseFind(' ') + 1).str())).value();
        const std::vector<std::string> read = press->read(played.durations, press->stretch);
        EXPECT_FALSE(read.empty());
        for (std::size_t frame = 0; frame < read.size(); ++frame) {
            if (frame < press->heard.size())
                EXPECT_EQ(read[frame], press->heard[frame]) << "frame " << frame + 1;
            else
                EXPECT_THAT(press->heard, testing::Contains(read[frame])) << "frame " << frame + 1 << " plays on";
        }
    }
}

// The orange ring of the keyboard and the green outline of the key to teach are on one key, and move on together.
// While no key is outlined, the ring is around the picture, whose arrows still go from key to key.
TEST_F(LearnedRoad, TheKeyboardIsOnTheKeyToTeach)
{
    TeachTheMarkedKeys("key 56", "key 50");
    ASSERT_TRUE(PumpUntil([&] { return program->Variable("lbtn") != ""; }));
    const CString first = program->Variable("lbtn");
    EXPECT_EQ(User().Focus(), "key " + first);
    const CString named = User().TextOf("learning button");
    EXPECT_THAT(named.str(), testing::StartsWith("For the button "));

    const CString signal = "carrier 38000\n+3400 -1700 +430 -1290 +430 -430 +430 -1290 +430\n";
    Point("power.txt", signal);
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("GOOD!"); }));
    EXPECT_EQ(User().TextOf("learning button"), named) << "the result names its button";
    EXPECT_TRUE(PumpUntil([&] { return User().Focus() == "remote picture"; })) << User().Focus().str();
    User().TakePicture("good, nothing outlined");
    ASSERT_TRUE(PumpUntil([&] { return program->Variable("lbtn") != first && program->Variable("lbtn") != ""; }));
    const CString second = program->Variable("lbtn");
    EXPECT_TRUE(PumpUntil([&] { return User().Focus() == "key " + second; })) << User().Focus().str();

    Point("volume.txt", signal);
    ASSERT_TRUE(PumpUntil([&] { return program->Variable("ba" + second) == "1"; }));
    EXPECT_TRUE(PumpUntil([&] { return User().Focus() == "remote picture"; })) << User().Focus().str();
    User().Press(Key::kRight);
    EXPECT_THAT(User().Focus().str(), testing::StartsWith("key ")) << "the arrows still reach the keys";
}

} // namespace
