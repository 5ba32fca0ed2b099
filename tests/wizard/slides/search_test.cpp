// Finding a device's code set by learning, testing its buttons, and learning those that fail.

#include "irdb/catalog/api.h"
#include "irdb/ids.h"
#include "support/engine_driver.h"
#include "support/learn_file.h"
#include "support/published_frames.h"
#include "support/test_data.h"
#include "wizard/processor.h"

#include <filesystem>
#include <thread>

using namespace slide;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr int kTv = 1;
// These are the wizard's own button indexes, used by GetButtonByWizardButtonIndex and in variable
// names such as "ba56". The db_button constants number the same buttons in another way, and the
// two must not be mixed.
constexpr int kVolumeUpIndex = 56;
constexpr int kPowerOnIndex = 50;
// The order is that in which the search asks: POWER ON, CH+, VOL+, 1, UP. A place in this array is
// therefore also the place in "rlst" and the number of the signal file.
constexpr std::array kSearchKeys{db_button::kPowerOn, db_button::kChannelUp, db_button::kVolumeUp,
                                 db_button::kDigit0 + 1, db_button::kUp};

// A signal file as a receiver would record the code: marks 100 microseconds longer, spaces as much shorter.
CString SignalFile(int classId, int setupNumber, int key)
{
    // If the set has no code for the key, value() throws below, so a test cannot go on with an
    // empty signal.
    const auto form = UDC_GetPtrApiRtl().UDGetButtonData(UDHandle{classId, setupNumber}, key);
    const PulseTrain train = PulseTrainOfCode(form.value()).value();
    return LearnFile(published::AsReceived(train.durations, 1, 100, 0), train.carrierHz);
}

// A frame of the NEC protocol by its published timings, as a receiver passes it: marks 60 microseconds long.
CString NecFrame(int address, int command)
{
    return LearnFile(published::AsReceived(published::Nec(address, command).durations, 1, 60, 0), 38000);
}

// Fifteen lengths, each 1.8 times the one before: twelve time values would play some 28 % off.
std::vector<int> SpreadLengths()
{
    // Cut to whole numbers, the lengths run 200, 360, 648, 1166 and so on up to some 750000, so no
    // two are equal. With marks and spaces taking turns, fifteen of them begin and end with a
    // mark.
    std::vector<int> spread;
    for (double length = 200; spread.size() < 15; length *= 1.8)
        spread.push_back(static_cast<int>(length));
    return spread;
}

CString Hex(ByteView bytes)
{
    // Two capital digits for each byte, so 0x0A and 0xFF give "0AFF". The lines of sent.log are
    // searched for this form.
    CString text;
    for (const std::uint8_t byte : bytes)
        text += Format("%02X", byte);
    return text;
}

// Each test starts at the choice between searching and teaching button by button, for a TV of the
// brand ZENITH. The remote is a folder: files put into "learn" are the signals that it hears,
// sent.log lists the codes that it sent, and config.bin is the configuration that it received.
class CodeSearch : public testing::Test, public EngineDriver {
protected:
    CodeSearch()
    {
        // The code database is initialised only if it is not loaded yet, so the tests of one run
        // can share it.
        EXPECT_TRUE(UDC_GetPtrApiRtl().IsLoaded() || UDC_InitLib());
        Next();
        Set("de00", "TV");
        // Next is pressed until the brand slide appears, at most four times, so that a changed
        // road ends in a failed check and not in an endless loop.
        for (int step = 0; step < 4 && Screen() != kBrand; ++step)
            Next();
        Set("bran", "ZENITH").Next();
        EXPECT_EQ(Set("mono", "[ZENITH 1]").Next(), kSearchOrLearn);
    }

    void Point(const CString& name, const CString& signal) const { PutFile(RemoteFolder() + "learn/" + name, signal); }

    // Ticks as the window's timer does, 100 ms apart, until the variable has the value.
    bool TickUntil(const CString& variable, const CString& value, int mostTicks = 2000)
    {
        // The value is looked at before each tick, so no time passes if it is there already. The
        // default of 2000 ticks is 200 seconds on the test's clock.
        for (int tick = 0; tick < mostTicks && Get(variable) != value; ++tick) {
            clock.Advance(100);
            Tick();
        }
        return Get(variable) == value;
    }

    // Lays out the signals for all five keys at once, "0.txt" to "4.txt". A test that wants
    // another signal for one key writes over that file afterwards.
    void LearnFromSet(int setupNumber)
    {
        PlugIn();
        for (std::size_t key = 0; key < kSearchKeys.size(); ++key)
            Point(Format("%d.txt", static_cast<int>(key)),
                  SignalFile(device_class::kTv, setupNumber, kSearchKeys[key]));
    }

    // Trimming takes off the last line break, which would otherwise count as one more line.
    CStringArray SentLines() const { return Split(FileText(RemoteFolder() + "sent.log").Trimmed(), '\n'); }

    // Sending needs real time and not only the stepped clock, hence the sleep. When time runs out
    // the function returns false and leaves it to the caller to fail.
    bool WaitForPopup(const char* text)
    {
        for (int tick = 0; tick < 5000 && PopupText().Find(text) < 0; ++tick) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Tick();
        }
        return PopupText().Find(text) >= 0;
    }

    // The false asks only for a button that exists; without one the result tests as false. Passing
    // true instead creates the button, as the test about names does.
    R2DKLButton Button(int index) { return Device(kTv).GetButtonByWizardButtonIndex(index, false); }
    // Gives the first index with this name, or -1 if there is none, so the result has to be
    // checked before it is used as an index.
    int IndexOf(const CString& name)
    {
        for (int index = 0; index < kButtonIndexCount; ++index)
            if (Button(index).ButtonName() == name)
                return index;
        return -1;
    }

    // As a member, the clock is built before the constructor's body runs, so the slides passed
    // there already go by it.
    SteppedClock clock;
};

} // namespace

TEST_F(CodeSearch, FindsTheCodeSetFromLearnedSignalsTestsAndRelearnsAButtonAndSendsIt)
{
    ASSERT_EQ(Choose(1), kSearchByLearning);
    // The two lists run side by side: "blst" has the keys, "rlst" their states. 0 is not heard
    // yet, 1 is heard, and 2 is given up.
    EXPECT_EQ(Get("blst"), "POWER ON|CH+|VOL+|1|UP");
    EXPECT_EQ(Get("rlst"), "0|0|0|0|0");
    LearnFromSet(12);
    ASSERT_TRUE(TickUntil("rlst", "1|1|1|1|1"));

    ASSERT_EQ(Next(), kSearchResults);
    // The recommended set is the first entry, and "work", which has one mark for each set, starts
    // with that entry marked.
    EXPECT_THAT(Get("clst").str(), HasSubstr(" (Recommended)"));
    EXPECT_THAT(Get("work").str(), StartsWith("1"));
    // Taking the recommendation as it stands loads its codes.
    ASSERT_EQ(Next(), kTestDecision);
    EXPECT_EQ(Device(kTv).GetPreProgramInfo()->setupNumber, 12);
    Set("chek", "0");
    ASSERT_EQ(Choose(2), kTestButtonsLive);

    Send("ls_buno", Format("%d", kVolumeUpIndex));
    // Kept until the end of the test, where the file on the remote must hold the same bytes for
    // VOL+.
    const R2DKLActionIRCode volumeUp = Button(kVolumeUpIndex).GetBeforeActionList(false).GetActionIRCodeAt(0);
    ASSERT_EQ(SentLines().size(), 1u);
    // The log line starts with the kind of code: "preprogrammed" for one from a set, "learned" for
    // one that was taught.
    EXPECT_THAT(SentLines()[0].str(), StartsWith("preprogrammed \""));
    EXPECT_THAT(SentLines()[0].str(), HasSubstr(Hex(volumeUp.GetPtrData()).str()));

    // The power button does not work: it is learned from the old remote control anew.
    Set(Format("ba%02d", kPowerOnIndex), "1");
    ASSERT_EQ(Next(), kLearnButtons);
    // The variable changes its meaning from slide to slide. On the test slide 1 marks a button
    // that failed; here 0 is a button still to be taught and 1 one that has its code. So POWER ON
    // turns from 1 to 0, and VOL+, which was not marked, shows 1.
    EXPECT_EQ(Get(Format("ba%02d", kPowerOnIndex)), "0");
    EXPECT_EQ(Get(Format("ba%02d", kVolumeUpIndex)), "1");
    // Going on with the mark has already taken the code off the button, before anything new is
    // heard.
    EXPECT_EQ(Button(kPowerOnIndex).GetBeforeActionList(false).GetCount(), 0);
    // The signal is written out by hand: the carrier first, then the lengths, with a plus for a
    // mark and a minus for a space.
    Point("power.txt", "carrier 38000\n+3400 -1700 +430 -1290 +430 -430 +430 -1290 +430");
    ASSERT_TRUE(TickUntil(Format("ba%02d", kPowerOnIndex), "1"));
    EXPECT_EQ(Get("retn"), "GOOD");
    EXPECT_TRUE(Button(kPowerOnIndex).GetBeforeActionList(false).HasLearnedData());
    // Learning a signal also clears the mark that the failed test had set.
    EXPECT_FALSE(Button(kPowerOnIndex).IsBadMarked());

    ASSERT_EQ(Next(), kTestDecision);
    Choose(1);
    ASSERT_EQ(Screen() / 10, kMainMenu / 10);
    Send("cb_send");
    ASSERT_TRUE(WaitForPopup("on the remote now"));
    Press("OK");
    R2DKLFile received;
    ASSERT_TRUE(received.ReadFromMemory(FileBytes(RemoteFolder() + "config.bin")));
    const R2DKLDevice tv = received.GetDevice(kTv);
    // The file received holds both kinds of code side by side: POWER ON as it was learned, and
    // VOL+ with the bytes of the set.
    EXPECT_TRUE(tv.GetButton(R2Torv::kHardButtonPage, db_button::kPowerOn).GetBeforeActionList(false).HasLearnedData());
    const R2DKLActionIRCode sent =
        tv.GetButton(R2Torv::kHardButtonPage, db_button::kVolumeUp).GetBeforeActionList(false).GetActionIRCodeAt(0);
    EXPECT_EQ(Hex(sent.GetPtrData()), Hex(volumeUp.GetPtrData()));
}

// A button without a code says why when it is tried, instead of sending nothing: it was marked as not working and not
// taught since, or what it was taught is more than a learned button holds, which marking it again would not mend.
TEST_F(CodeSearch, TryingAButtonWithoutACodeSaysWhy)
{
    constexpr int kPowerOffIndex = 51;
    constexpr int kVolumeDownIndex = 57;
    ASSERT_EQ(Choose(1), kSearchByLearning);
    LearnFromSet(12);
    ASSERT_TRUE(TickUntil("rlst", "1|1|1|1|1"));
    ASSERT_EQ(Next(), kSearchResults);
    ASSERT_EQ(Next(), kTestDecision);
    ASSERT_EQ(Choose(2), kTestButtonsLive);
    // Three buttons for three outcomes: POWER ON will get a signal with too many lengths, POWER
    // OFF one that is too long, and VOL- none at all.
    for (const int marked : {kPowerOnIndex, kPowerOffIndex, kVolumeDownIndex})
        Set(Format("ba%02d", marked), "1");
    ASSERT_EQ(Next(), kLearnButtons);
    ASSERT_TRUE(TickUntil("lbtn", Format("%d", kPowerOnIndex)));
    Point("spread.txt", LearnFile(SpreadLengths()));
    ASSERT_TRUE(TickUntil("text", "NOT LEARNED!"));
    Press("OK");
    // After a refusal the slide moves on to the next marked button by itself, so POWER OFF need
    // not be picked.
    ASSERT_TRUE(TickUntil("lbtn", Format("%d", kPowerOffIndex)));
    Point("long.txt", LearnFile(published::AsReceived(published::Signal(published::HeldAndLetGo()), 2)));
    ASSERT_TRUE(TickUntil("text", "NOT LEARNED!"));
    Press("OK");
    // Next leaves the slide before VOL- has heard anything, so its text below is the one for a
    // button not taught yet.
    ASSERT_EQ(Next(), kTestButtonsLive);

    // The reason for a refusal has to outlast the teaching slide, as each text depends on it: for
    // POWER ON another press is of no use, for POWER OFF a shorter one may be.
    const std::pair<int, const char*> tried[] = {
        {kPowerOnIndex,
         "POWER ON has no code, so nothing was sent. The key of your old remote control cannot be learned: its signal "
         "has more different lengths than a learned button can hold, and pressing it again sends the same signal."},
        {kPowerOffIndex,
         "POWER OFF has no code, so nothing was sent. The signal that the remote heard for it was too long for a "
         "learned button, and a shorter press may fit: mark it as a button that did not work, and when the remote "
         "learns it, press the key only briefly."},
        {kVolumeDownIndex,
         "VOL- has no code yet, so nothing was sent. Mark it as a button that did not work, and the remote will learn "
         "it from your old remote control."},
    };
    for (const auto& [index, text] : tried) {
        Send("ls_buno", Format("%d", index));
        EXPECT_EQ(PopupText(), text);
        Press("OK");
    }
    // The log would exist after the first code sent, so its absence covers all three tries.
    EXPECT_FALSE(FileExists(RemoteFolder() + "sent.log"));
}

// A hard key whose function was taken away keeps its place, with its default name, and says so when tried, and Start
// over gives the function back; a button of the display goes from the picture. After Next neither has the name that
// the picture showed before.
TEST_F(CodeSearch, AButtonWhoseFunctionWasTakenAwaySaysSoWhenTried)
{
    ASSERT_EQ(Choose(1), kSearchByLearning);
    LearnFromSet(12);
    ASSERT_TRUE(TickUntil("rlst", "1|1|1|1|1"));
    ASSERT_EQ(Next(), kSearchResults);
    ASSERT_EQ(Next(), kTestDecision);
    // A name other than the default shows that taking the function away also resets the name:
    // "Louder" must become "VOL+" again.
    Button(kVolumeUpIndex).SetButtonName("Louder");
    ASSERT_EQ(Choose(2), kTestButtonsLive);
    ASSERT_EQ(Get(Format("bu%02d", kVolumeUpIndex)), "Louder");
    int display = 0;
    // Which display buttons a set fills depends on the set, so the first one is looked for. The
    // bound ends the loop if there is none, and the assertion below then says so.
    while (display < kLcdButtonCount && !Button(display))
        ++display;
    ASSERT_LT(display, kLcdButtonCount) << "the code set has no button on the display";
    ASSERT_NE(Get(Format("bu%02d", display)), "");

    Send("ls_deln", Format("%d", kVolumeUpIndex));
    Send("ls_deln", Format("%d", display));
    EXPECT_EQ(Get(Format("bu%02d", kVolumeUpIndex)), "VOL+");
    EXPECT_EQ(Get(Format("bu%02d", display)), "");
    EXPECT_EQ(Get(Format("fl%02d", display)), "");
    Send("ls_buno", Format("%d", kVolumeUpIndex));
    EXPECT_EQ(PopupText(), "VOL+ does nothing now: you took its function away, so nothing was sent. To give it back, "
                           "click Start over: it undoes every change to your TV since this screen was shown.");
    Press("OK");
    EXPECT_FALSE(FileExists(RemoteFolder() + "sent.log"));

    Send("cb_star");
    ASSERT_EQ(Press("Start Over"), kTestButtonsLive);
    EXPECT_TRUE(Button(display));
    EXPECT_NE(Get(Format("bu%02d", display)), "");
    Send("ls_buno", Format("%d", kVolumeUpIndex));
    EXPECT_EQ(PopupText(), "");
    // This is the first line in the log, so the tries before Start Over have sent nothing.
    EXPECT_EQ(SentLines().size(), 1u);

    Send("ls_deln", Format("%d", kVolumeUpIndex));
    Send("ls_deln", Format("%d", display));
    Next();
    EXPECT_EQ(Button(kVolumeUpIndex).ButtonName(), "VOL+");
    EXPECT_FALSE(Button(display));
}

TEST_F(CodeSearch, NoMatchOffersRetryOrButtonByButton)
{
    Choose(1);
    PlugIn();
    Point("0.txt", "+9000 -4500 +560 -560 +560 -1690 +560");
    ASSERT_TRUE(TickUntil("rlst", "1|0|0|0|0"));
    // Waiting until the search listens for key 1 makes sure that it has moved past POWER ON.
    // Otherwise the return to key 0 after Retry would prove nothing.
    ASSERT_TRUE(TickUntil("lbtn", "1"));
    Next();
    EXPECT_THAT(PopupText().str(), HasSubstr("No found similar device on our database"));
    // Read for a while: the box stands open longer than a button is listened for.
    clock.Advance(40000);
    Tick();
    Press("Retry");
    EXPECT_EQ(Screen(), kSearchByLearning);
    EXPECT_EQ(Get("rlst"), "0|0|0|0|0");
    EXPECT_EQ(Get("retn"), " ");
    // The search starts over from POWER ON, which is given up only after its own half minute.
    ASSERT_TRUE(TickUntil("lbtn", "0", 20));
    // 250 ticks are 25 seconds, which is short of the half minute even with the 2 seconds that the
    // wait above may take. The next 150 bring it to 40 seconds, by when POWER ON must have been
    // given up.
    EXPECT_FALSE(TickUntil("rlst", "2|0|0|0|0", 250)) << "given up before its half minute";
    EXPECT_TRUE(TickUntil("rlst", "2|0|0|0|0", 150));
    Next();
    EXPECT_EQ(Press("I will do learning"), kButtonNames);
    EXPECT_EQ(Device(kTv).GetPreprogrammedMethod(), R2DKLDeviceEx::PreprogrammedMethod::ButtonByButton);
    // What was heard before "Retry" is gone.
    EXPECT_FALSE(Button(kPowerOnIndex).GetBeforeActionList(false).HasLearnedData());
}

TEST_F(CodeSearch, ButtonsThatTheSearchHeardAreNotAskedForAgain)
{
    Choose(1);
    PlugIn();
    // A code set that the database lacks.
    Point("0.txt", NecFrame(0xE7, 0x3C));
    Point("1.txt", NecFrame(0xE7, 0x3D));
    ASSERT_TRUE(TickUntil("rlst", "1|1|0|0|0"));
    Next();
    ASSERT_THAT(PopupText().str(), HasSubstr("No found similar device on our database"));
    ASSERT_EQ(Press("I will do learning"), kButtonNames);

    int channelUp = -1;
    for (int index = 0; index < kButtonIndexCount && channelUp < 0; ++index)
        if (Button(index).ButtonName() == "CH+")
            channelUp = index;
    ASSERT_GE(channelUp, 0);
    // POWER ON and CH+ are the first two keys of the search, so the two signals above belong on
    // these buttons.
    for (const int heard : {kPowerOnIndex, channelUp})
        EXPECT_TRUE(Button(heard).GetBeforeActionList(false).HasLearnedData()) << heard;
    ASSERT_EQ(Next(), kLearnButtons);
    for (const int heard : {kPowerOnIndex, channelUp}) {
        EXPECT_FALSE(Button(heard).IsBadMarked()) << heard;
        EXPECT_EQ(Get(Format("ba%02d", heard)), "1") << heard;
    }
    // VOL+ was not heard in the search, so it is among the buttons still to be taught.
    EXPECT_TRUE(Button(kVolumeUpIndex).IsBadMarked());
    EXPECT_EQ(Get(Format("ba%02d", kVolumeUpIndex)), "0");
}

// A signal heard in the search that a learned button cannot hold is named with its reason and what its button keeps,
// on either way to setting the buttons up one by one, and its button is taught with the others.
TEST_F(CodeSearch, WhatALearnedButtonCannotHoldOfTheSearchIsNamedAndItsButtonStaysToBeTaught)
{
    Choose(1);
    PlugIn();
    // Only the first signal fits. CH+ gets a single message that is too long, VOL+ too many
    // different lengths, and 1 a key held too long. UP stays unheard.
    Point("0.txt", NecFrame(0xE7, 0x3C));
    Point("1.txt", LearnFile(published::LongMessage(599).durations));
    Point("2.txt", LearnFile(SpreadLengths()));
    Point("3.txt", LearnFile(published::AsReceived(published::Signal(published::HeldAndLetGo()), 2)));
    ASSERT_TRUE(TickUntil("rlst", "1|1|1|1|0"));
    Next();
    ASSERT_THAT(PopupText().str(), HasSubstr("No found similar device on our database"));
    Press("I will do learning");
    // The advice depends on the reason. Key 1 may be tried again with a shorter press, while CH+
    // and VOL+ would send the same signal again and are therefore not asked for.
    EXPECT_EQ(PopupText(), "A learned button cannot hold what the search heard for 1, CH+ and VOL+.\n\n"
                           "VOL+: the key of your old remote control cannot be learned, as its signal has more "
                           "different lengths than a learned button can hold. A key that cannot be learned sends the "
                           "same signal each time that it is pressed.\n\n"
                           "CH+: the key of your old remote control cannot be learned, as even its briefest press "
                           "sends more than a learned button keeps.\n\n"
                           "1: its signal is too long for a learned button; a shorter press may fit.\n\n"
                           "1, CH+ and VOL+ are left without a code. The next screens show 1, CH+ and VOL+ with a "
                           "cross, among the buttons to teach: there, press the key for 1 only briefly. The remote "
                           "does not ask for CH+ and VOL+ there, and goes on with the other buttons.");
    ASSERT_EQ(Press("OK"), kButtonNames);
    const int channelUp = IndexOf("CH+");
    ASSERT_GE(channelUp, 0);
    EXPECT_TRUE(Button(kPowerOnIndex).GetBeforeActionList(false).HasLearnedData());
    EXPECT_FALSE(Button(channelUp).GetBeforeActionList(false).HasLearnedData());
    EXPECT_FALSE(Button(kVolumeUpIndex).GetBeforeActionList(false).HasLearnedData());
    ASSERT_EQ(Next(), kLearnButtons);
    EXPECT_EQ(Get(Format("ba%02d", kPowerOnIndex)), "1");
    EXPECT_EQ(Get(Format("ba%02d", channelUp)), "0");
    EXPECT_EQ(Get(Format("ba%02d", kVolumeUpIndex)), "0");

    // Found sets, none of which works, and one signal that cannot be held.
    GoTo(kSearchByLearning);
    LearnFromSet(12);
    // Writes over the signal that LearnFromSet laid out for VOL+, so the other four keys still
    // match set 12.
    Point("2.txt", LearnFile(published::AsReceived(published::Signal(published::HeldAndLetGo()), 2)));
    ASSERT_TRUE(TickUntil("rlst", "1|1|1|1|1"));
    ASSERT_EQ(Next(), kSearchResults);
    // A mark of 0 turns the sets down, which leads to the buttons one by one just as finding no
    // set does.
    Set("work", "0");
    Next();
    EXPECT_EQ(PopupText(), "A learned button cannot hold what the search heard for VOL+.\n\n"
                           "VOL+: its signal is too long for a learned button; a shorter press may fit.\n\n"
                           "VOL+ is left without a code. The next screens show VOL+ with a cross, among the buttons to "
                           "teach: there, press the key for VOL+ only briefly.");
    ASSERT_EQ(Press("OK"), kButtonNames);
    // This time the signal for CH+ was one that fits, so the button that was left empty in the
    // first half now has its code.
    EXPECT_TRUE(Button(channelUp).GetBeforeActionList(false).HasLearnedData());
    EXPECT_FALSE(Button(kVolumeUpIndex).GetBeforeActionList(false).HasLearnedData());
    ASSERT_EQ(Next(), kLearnButtons);
    EXPECT_EQ(Get(Format("ba%02d", channelUp)), "1");
    EXPECT_EQ(Get(Format("ba%02d", kVolumeUpIndex)), "0");
}

// Back from the question that follows the code sets, whose recommendation the device took by going on with it, a
// refused signal leaves its button that set's code.
TEST_F(CodeSearch, WhatTheSearchCannotHoldLeavesItsButtonTheCodeThatItHad)
{
    Choose(1);
    LearnFromSet(12);
    ASSERT_TRUE(TickUntil("rlst", "1|1|1|1|1"));
    ASSERT_EQ(Next(), kSearchResults);
    ASSERT_EQ(Next(), kTestDecision);
    // The bytes are copied, not kept as a view, so the comparison at the end does not hang on a
    // button that the test goes on to work with.
    const Bytes volumeUp = ToBytes(Button(kVolumeUpIndex).GetBeforeActionList(false).GetActionIRCodeAt(0).GetPtrData());
    ASSERT_FALSE(volumeUp.empty());
    ASSERT_EQ(Back(), kSearchResults);
    ASSERT_EQ(Back(), kSearchByLearning);
    Point("0.txt", NecFrame(0xE7, 0x3C));
    // CH+ and VOL+ get the same kind of refusal, so the message has to name them together in one
    // paragraph, in the plural.
    Point("1.txt", LearnFile(SpreadLengths()));
    Point("2.txt", LearnFile(SpreadLengths()));
    ASSERT_TRUE(TickUntil("rlst", "1|1|1|0|0"));
    Next();
    ASSERT_THAT(PopupText().str(), HasSubstr("No found similar device on our database"));
    Press("I will do learning");
    EXPECT_EQ(PopupText(), "A learned button cannot hold what the search heard for CH+ and VOL+.\n\n"
                           "CH+ and VOL+: these keys of your old remote control cannot be learned, as their signals "
                           "have more different lengths than a learned button can hold. A key that cannot be learned "
                           "sends the same signal each time that it is pressed.\n\n"
                           "CH+ and VOL+ keep the codes that they had. The next screens show CH+ and VOL+ with a "
                           "cross, among the buttons to teach. The remote does not ask for CH+ and VOL+ there, and "
                           "goes on with the other buttons.");
    Press("OK");
    // VOL+ was refused a new signal, so it still has the bytes that came with the set.
    EXPECT_EQ(ToBytes(Button(kVolumeUpIndex).GetBeforeActionList(false).GetActionIRCodeAt(0).GetPtrData()), volumeUp);
}

TEST_F(CodeSearch, AnotherCodeSetLeavesNoneOfTheFormersKeys)
{
    Choose(1);
    LearnFromSet(12);
    // POWER ON now comes from set 11 and the other four keys from set 12. Both sets therefore have
    // a claim to the list, and 12, with more keys matched, stands first.
    Point("0.txt", SignalFile(device_class::kTv, 11, db_button::kPowerOn));
    ASSERT_TRUE(TickUntil("rlst", "1|1|1|1|1"));
    ASSERT_EQ(Next(), kSearchResults);
    const CStringArray listed = Split(Get("clst").str(), '|');
    ASSERT_GE(listed.size(), 2u);
    EXPECT_THAT(Get("work").str(), StartsWith("1|0"));
    Send("rb_sele", "0");
    EXPECT_EQ(Device(kTv).GetPreProgramInfo()->setupNumber, 12);
    // Set 12 has keys that set 11 lacks; choosing 11 leaves none of them.
    for (int entry = 1; entry < std::ssize(listed) && Device(kTv).GetPreProgramInfo()->setupNumber != 11; ++entry)
        Send("rb_sele", Format("%d", entry));
    ASSERT_EQ(Device(kTv).GetPreProgramInfo()->setupNumber, 11);
    for (int index = 0; index < kButtonIndexCount; ++index) {
        const R2DKLButton button = Button(index);
        for (const R2DKLAction& action : button.GetBeforeActionList(false).GetActions()) {
            // Actions of other types have no set number and are passed over.
            if (action.GetType() == R2Torv::ActionType::IRCode) {
                EXPECT_EQ(action.GetIRCode().GetPrepSetupNumber(), 11) << index;
            }
        }
    }
    Set("work", "0|1");
    EXPECT_EQ(Next(), kTestDecision);
}

// Back on the list, the set that the device took is the chosen one, not the recommendation: going on again keeps it,
// and what was taught on top of it.
TEST_F(CodeSearch, BackOnTheListTheSetThatTheDeviceTookIsChosen)
{
    constexpr int kVolumeDownIndex = 57;
    Choose(1);
    LearnFromSet(12);
    Point("0.txt", SignalFile(device_class::kTv, 11, db_button::kPowerOn));
    ASSERT_TRUE(TickUntil("rlst", "1|1|1|1|1"));
    ASSERT_EQ(Next(), kSearchResults);
    const std::size_t listed = Split(Get("clst").str(), '|').size();
    ASSERT_GE(listed, 2u);
    // One mark for each listed set, with only the second set to 1; three sets would give "0|1|0".
    CStringArray second(listed, "0");
    second[1] = "1";
    Set("work", Join(second, "|"));
    Send("rb_sele", "1");
    // The set is remembered by its number, as the test does not rely on which one comes second.
    const int taken = Device(kTv).GetPreProgramInfo()->setupNumber;
    ASSERT_EQ(Next(), kTestDecision);
    ASSERT_EQ(Choose(2), kTestButtonsLive);
    Set(Format("ba%02d", kVolumeDownIndex), "1");
    ASSERT_EQ(Next(), kLearnButtons);
    ASSERT_TRUE(TickUntil("lbtn", Format("%d", kVolumeDownIndex)));
    Point("taught.txt", NecFrame(0xE7, 0x3C));
    ASSERT_TRUE(TickUntil(Format("ba%02d", kVolumeDownIndex), "1"));
    const Bytes taught = ToBytes(Button(kVolumeDownIndex).GetBeforeActionList(false).GetActionIRCodeAt(0).GetPtrData());

    ASSERT_EQ(Back(), kTestButtonsLive);
    // The second round repeats the way back and on again. If going on loaded the set anew, it
    // would replace the code taught for VOL-.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(Back(), kTestDecision);
        ASSERT_EQ(Back(), kSearchResults);
        EXPECT_EQ(Get("work"), Join(second, "|"));
        // The recommendation stays with the first entry although the second is the chosen one: the
        // label and the mark are independent.
        EXPECT_THAT(Split(Get("clst").str(), '|')[0].str(), HasSubstr(" (Recommended)"));
        // A test sends what the device holds.
        Send("cb_butn", Format("%d", kVolumeDownIndex));
        // "learned" shows that the test sent the taught code and not the one that the marked set
        // has for VOL-.
        EXPECT_THAT(SentLines().back().str(), StartsWith("learned \"VOL-\""));
        EXPECT_THAT(SentLines().back().str(), HasSubstr(Hex(taught).str()));
        ASSERT_EQ(Next(), kTestDecision);
        EXPECT_EQ(Device(kTv).GetPreProgramInfo()->setupNumber, taken);
        EXPECT_TRUE(Button(kVolumeDownIndex).GetBeforeActionList(false).HasLearnedData());
        EXPECT_EQ(ToBytes(Button(kVolumeDownIndex).GetBeforeActionList(false).GetActionIRCodeAt(0).GetPtrData()),
                  taught);
        // Ends the round on the slide where it began, since the next round starts with two steps
        // back from here.
        ASSERT_EQ(Choose(2), kTestButtonsLive);
    }
}

TEST_F(CodeSearch, WithoutAChoiceTheButtonsAreSetUpOneByOne)
{
    Choose(1);
    LearnFromSet(12);
    ASSERT_TRUE(TickUntil("rlst", "1|1|1|1|1"));
    ASSERT_EQ(Next(), kSearchResults);
    // A set tried and turned down.
    Send("rb_sele", "0");
    ASSERT_EQ(Device(kTv).GetPreProgramInfo()->setupNumber, 12);
    Set("work", "0");
    ASSERT_EQ(Next(), kButtonNames);
    EXPECT_EQ(Device(kTv).GetPreprogrammedMethod(), R2DKLDeviceEx::PreprogrammedMethod::ButtonByButton);
    // The set's codes are gone, and so is its name, also in the saved file; what the search heard stays on the buttons
    // it was heard for.
    constexpr int kVolumeDownIndex = 57;
    // VOL- is not one of the five keys of the search, so nothing is left for it once the set's
    // codes go. VOL+ is one of them and keeps what was heard.
    EXPECT_FALSE(Button(kVolumeDownIndex).GetBeforeActionList(false).HasIRCode());
    EXPECT_TRUE(Button(kVolumeUpIndex).GetBeforeActionList(false).HasLearnedData());
    EXPECT_EQ(Button(kVolumeUpIndex).GetBeforeActionList(false).GetActionIRCodeAt(0).GetCaptionName(), "VOL+");
    EXPECT_EQ(GetDeviceDescription(Device(kTv)), "TV - ZENITH, [ZENITH 1]");
    prompts.files = {folder / "Lounge.duz"};
    Send("cb_save");
    // A second engine opens the saved file from its command line, so the description is made from
    // the file alone.
    EngineDriver reopened({folder / "Lounge.duz"});
    EXPECT_EQ(GetDeviceDescription(reopened.Device(kTv)), "TV - ZENITH, [ZENITH 1]");
    ASSERT_EQ(Next(), kLearnButtons);
    EXPECT_EQ(Get(Format("ba%02d", kVolumeUpIndex)), "1");
    EXPECT_EQ(Get(Format("ba%02d", kVolumeDownIndex)), "0");
}

// Showing the list changes nothing on the device, and a test sends the marked set's code all the same. Picking a set
// puts it on the device; back from the list, the device is again as it was.
TEST_F(CodeSearch, OnlyPickingOrTakingASetPutsItOnTheDevice)
{
    // A button without a code gives an empty text, so comparing with "" asks whether the device
    // has anything for VOL+.
    const auto volumeUpCode = [&] {
        const R2DKLActionList actions = Button(kVolumeUpIndex).GetBeforeActionList(false);
        return actions.HasIRCode() ? Hex(actions.GetActionIRCodeAt(0).GetPtrData()) : CString();
    };
    // Takes the code straight from the database, without the device, to compare both the device
    // and the log with it.
    const auto setCode = [](int key) {
        return Hex(UDC_GetPtrApiRtl().UDGetButtonData(UDHandle{device_class::kTv, 12}, key).value());
    };
    Choose(1);
    LearnFromSet(12);
    ASSERT_TRUE(TickUntil("rlst", "1|1|1|1|1"));
    const R2DKLDevice::PreProgramInfo before = Device(kTv).GetPreProgramInfo().value();
    ASSERT_EQ(Next(), kSearchResults);
    EXPECT_THAT(Get("work").str(), StartsWith("1|0"));
    EXPECT_EQ(volumeUpCode(), "");
    EXPECT_EQ(Device(kTv).GetPreProgramInfo()->setupNumber, before.setupNumber);
    // The picture shows the marked set's keys, and a test sends its code.
    EXPECT_EQ(Get(Format("bu%02d", kVolumeUpIndex)), "VOL+");
    Send("cb_butn", Format("%d", kVolumeUpIndex));
    ASSERT_EQ(SentLines().size(), 1u);
    EXPECT_THAT(SentLines()[0].str(), HasSubstr(setCode(db_button::kVolumeUp).str()));
    // The code has been sent, but the button is as empty as before: trying a set does not put it
    // on the device.
    EXPECT_EQ(volumeUpCode(), "");

    Send("rb_sele", "0");
    EXPECT_EQ(volumeUpCode(), setCode(db_button::kVolumeUp));
    EXPECT_EQ(Device(kTv).GetPreProgramInfo()->setupNumber, 12);
    Send("cb_butn", Format("%d", kVolumeUpIndex));
    EXPECT_THAT(SentLines().back().str(), HasSubstr(setCode(db_button::kVolumeUp).str()));
    ASSERT_EQ(Back(), kSearchByLearning);
    EXPECT_EQ(volumeUpCode(), "");
    // Back undoes the picking: the set's code is gone from VOL+, and the device has the set number
    // from before the list was shown.
    EXPECT_EQ(Device(kTv).GetPreProgramInfo()->setupNumber, before.setupNumber);
}

// Turning every set down keeps each button that the user taught, whether the device held one of the sets then or not,
// and what the search heard; only the sets' codes go.
TEST_F(CodeSearch, NoneOfTheSetsKeepsEveryTaughtButtonAndWhatTheSearchHeard)
{
    constexpr int kVolumeDownIndex = 57;
    const auto code = [&](int index) {
        const R2DKLActionList actions = Button(index).GetBeforeActionList(false);
        return actions.HasIRCode() ? Hex(actions.GetActionIRCodeAt(0).GetPtrData()) : CString();
    };
    // Answers at the first button with a code from a set. Learned codes do not count, so the
    // result can be false while buttons have codes.
    const auto holdsASetsCode = [&] {
        for (int index = 0; index < kButtonIndexCount; ++index)
            for (const R2DKLAction& action : Button(index).GetBeforeActionList(false).GetActions())
                if (action.GetType() == R2Torv::ActionType::IRCode && action.GetIRCode().IsPrep44())
                    return true;
        return false;
    };
    // Teaches the button on the teaching screen, and answers what it learned.
    const auto teach = [&](int index, const CString& signal) {
        // An event with an empty name and an index picks the button to teach. Waiting for "lbtn"
        // keeps the signal from going to the button that was listened for before.
        Send("", Format("%d", index));
        EXPECT_TRUE(TickUntil("lbtn", Format("%d", index)));
        Point(Format("taught %d.txt", index), signal);
        EXPECT_TRUE(TickUntil("text", "GOOD!"));
        EXPECT_EQ(Get(Format("ba%02d", index)), "1");
        EXPECT_TRUE(Button(index).GetBeforeActionList(false).HasLearnedData());
        return code(index);
    };
    Choose(1);
    LearnFromSet(12);
    ASSERT_TRUE(TickUntil("rlst", "1|1|1|1|1"));
    ASSERT_EQ(Next(), kSearchResults);
    Set("work", "0");
    ASSERT_EQ(Next(), kButtonNames);
    // What the search heard is noted before any teaching, to tell it later from what is taught.
    const CString heardPower = code(kPowerOnIndex);
    const CString heardVolumeUp = code(kVolumeUpIndex);
    ASSERT_NE(heardPower, "");
    ASSERT_EQ(Next(), kLearnButtons);
    const CString taughtDown = teach(kVolumeDownIndex, NecFrame(0xE7, 0x3C));
    const CString taughtUp = teach(kVolumeUpIndex, NecFrame(0xE7, 0x3D));
    // The two codes for VOL+ must differ, or the checks below could not tell which of them the
    // button kept.
    ASSERT_NE(taughtUp, heardVolumeUp);
    ASSERT_EQ(Back(), kButtonNames);
    ASSERT_EQ(Back(), kSearchResults);
    EXPECT_EQ(code(kVolumeDownIndex), taughtDown);
    // Every set was turned down: none is chosen, and a test sends what was taught.
    EXPECT_THAT(Get("work").str(), testing::Not(HasSubstr("1")));
    Send("cb_butn", Format("%d", kVolumeDownIndex));
    EXPECT_THAT(SentLines().back().str(), HasSubstr(taughtDown.str()));
    // A set picked, then all turned down again.
    Send("rb_sele", "0");
    // Confirms that the picked set really is on the device, so that its absence after the next
    // Next means something.
    ASSERT_TRUE(holdsASetsCode());
    Set("work", "0");
    ASSERT_EQ(Next(), kButtonNames);
    // The picked set has codes of its own, so the taught ones must have been put back when it was
    // turned down.
    EXPECT_EQ(code(kVolumeDownIndex), taughtDown);
    EXPECT_EQ(code(kVolumeUpIndex), taughtUp) << "what the search heard for VOL+ was taught anew since";
    EXPECT_EQ(code(kPowerOnIndex), heardPower);
    EXPECT_FALSE(holdsASetsCode());

    // The device took the set by going on with it, and a button was taught on top of it.
    ASSERT_EQ(Back(), kSearchResults);
    Set("work", "1");
    ASSERT_EQ(Next(), kTestDecision);
    ASSERT_TRUE(holdsASetsCode());
    ASSERT_EQ(Choose(2), kTestButtonsLive);
    Set(Format("ba%02d", kVolumeDownIndex), "1");
    ASSERT_EQ(Next(), kLearnButtons);
    const CString onTheSet = teach(kVolumeDownIndex, NecFrame(0xE7, 0x3E));
    // The third signal has another command, 0x3E, so the latest teaching can be told from the
    // first one for the same button.
    ASSERT_NE(onTheSet, taughtDown);
    ASSERT_EQ(Back(), kTestButtonsLive);
    ASSERT_EQ(Back(), kTestDecision);
    ASSERT_EQ(Back(), kSearchResults);
    Set("work", "0");
    ASSERT_EQ(Next(), kButtonNames);
    EXPECT_FALSE(holdsASetsCode());
    EXPECT_EQ(code(kVolumeDownIndex), onTheSet);
    // Marking the set as taken put its own code on POWER ON; with the set gone, the signal from
    // the search has to return.
    EXPECT_NE(code(kPowerOnIndex), "") << "what the search heard goes on its button again";
    EXPECT_TRUE(Button(kPowerOnIndex).GetBeforeActionList(false).HasLearnedData());
    // The teaching screen asks for neither again.
    ASSERT_EQ(Next(), kLearnButtons);
    EXPECT_EQ(Get(Format("ba%02d", kVolumeDownIndex)), "1");
    EXPECT_EQ(Get(Format("ba%02d", kPowerOnIndex)), "1");
}

TEST_F(CodeSearch, AFailedTestSendBlocksTheOthersOnTheList)
{
    Choose(1);
    LearnFromSet(12);
    ASSERT_TRUE(TickUntil("rlst", "1|1|1|1|1"));
    ASSERT_EQ(Next(), kSearchResults);
    Send("cb_butn", Format("%d", kVolumeUpIndex));
    EXPECT_EQ(SentLines().size(), 1u);
    // Deleting the folder is what unplugs the remote in these tests.
    std::filesystem::remove_all(RemoteFolder().str());
    Send("cb_butn", Format("%d", kVolumeUpIndex));
    EXPECT_EQ(Get("titl"), "Not Connected");
    Press("OK");
    PlugIn();
    // The title is cleared so that the check below cannot pass on the text of the first failure.
    Set("titl", "");
    Send("cb_butn", Format("%d", kVolumeUpIndex));
    EXPECT_EQ(Get("titl"), "Not Connected");
    // The remote is back, but after one failed send the list sends no further tests, so the new
    // folder gets no log.
    EXPECT_FALSE(FileExists(RemoteFolder() + "sent.log"));
}

TEST_F(CodeSearch, ButtonByButtonNeedsTheRemoteOrIsSkipped)
{
    ASSERT_EQ(Choose(2), kButtonNames);
    Set("bu00", "Netflix");
    Next();
    EXPECT_EQ(Get("titl"), "Not Connected");
    // The name is stored although the slide could not be left without the remote.
    EXPECT_EQ(Button(0).ButtonName(), "Netflix");
    PlugIn();
    ASSERT_EQ(Press("Retry"), kLearnButtons);
    EXPECT_TRUE(Button(0).IsBadMarked());
    // The button is new and has no code, so it shows as still to be taught.
    EXPECT_EQ(Get("ba00"), "0");
    Back();
    // Back empties the mark, so the 0 of the teaching slide does not stay behind in a variable
    // that other slides use too.
    EXPECT_EQ(Get("ba00"), "");
}

TEST_F(CodeSearch, ALearnedButtonTakesAWholeSignalOrKeepsWhatItHad)
{
    using namespace published;
    const auto learned = [&] {
        return ToBytes(Button(kPowerOnIndex).GetBeforeActionList(false).GetActionIRCodeAt(0).GetPtrData());
    };
    PlugIn();
    ASSERT_EQ(Choose(2), kButtonNames);
    ASSERT_EQ(Next(), kLearnButtons);
    const std::vector<int> rc5 = AsReceived(Signal({Rc5(0, 0x00, 0x0C)}), 5);
    Point("rc5.txt", LearnFile(rc5));
    ASSERT_TRUE(TickUntil(Format("ba%02d", kPowerOnIndex), "1"));
    const Bytes before = learned();
    const PulseTrain played = PulseTrainOfLearned(before).value();
    // One entry more than was recorded; a signal played twice would have about twice as many.
    ASSERT_EQ(played.durations.size(), rc5.size() + 1) << "played once";
    for (std::size_t i = 0; i < rc5.size(); ++i)
        EXPECT_NEAR(played.durations[i], rc5[i], std::max(rc5[i] * 0.05, 50.0));

    // A refused signal leaves its button as it was, with the code that it learned or without one, and the remote goes
    // on with the next button rather than listening for the same press again.
    constexpr int kPowerOffIndex = 51;
    const auto code = [&](int index) {
        const R2DKLActionList actions = Button(index).GetBeforeActionList(false);
        return actions.HasIRCode() ? ToBytes(actions.GetActionIRCodeAt(0).GetPtrData()) : Bytes{};
    };
    // These texts are patterns, so their full stops are escaped, and [0-9]+ leaves the counts
    // open. The first %s takes the button's name, the second what becomes of its code.
    const char* const tooLong =
        "%s cannot learn this signal: it is too long\\. A learned button keeps up to [0-9]+ marks "
        "and spaces, and this one has [0-9]+\\. A shorter press may fit: click the button on the "
        "picture, and press the key only briefly\\.\n\n%s\\. To go on without it, teach "
        "another button, or click Next\\.";
    const char* const tooManyLengths =
        "%s cannot learn this signal: it has more different lengths than a learned button "
        "can hold, and would play some of them as one, or too far off\\. This key of your "
        "old remote control cannot be learned: pressing it again sends the same "
        "signal\\.\n\n%s\\. To go on without it, teach another button, or click "
        "Next\\.";
    // A message of 599 marks and spaces, which its key sends however briefly it is pressed.
    const char* const firstFrameTooLong =
        "%s cannot learn this signal: it is too long\\. This key of your old remote control cannot be learned: even "
        "its briefest press sends 599 marks and spaces, and a learned button keeps up to [0-9]+\\.\n\n%s\\. To go "
        "on without it, teach another button, or click Next\\.";
    const std::vector<int> held = AsReceived(Signal(HeldAndLetGo()), 2);
    // Three signals that cannot be held, each for a button that has a code and for one that has
    // none. The texts must say which of the two it was.
    const struct {
        int index;
        std::vector<int> signal;
        CString text;
    } refusals[] = {
        {kPowerOnIndex, held, Format(tooLong, "POWER ON", "POWER ON keeps the code that it had")},
        {kPowerOnIndex, LongMessage(599).durations,
         Format(firstFrameTooLong, "POWER ON", "POWER ON keeps the code that it had")},
        {kPowerOnIndex, SpreadLengths(), Format(tooManyLengths, "POWER ON", "POWER ON keeps the code that it had")},
        {kPowerOffIndex, held, Format(tooLong, "POWER OFF", "POWER OFF is left without a code")},
        {kPowerOffIndex, LongMessage(599).durations,
         Format(firstFrameTooLong, "POWER OFF", "POWER OFF is left without a code")},
        {kPowerOffIndex, SpreadLengths(), Format(tooManyLengths, "POWER OFF", "POWER OFF is left without a code")},
    };
    for (const auto& [index, signal, text] : refusals) {
        SCOPED_TRACE(text.str());
        const Bytes kept = code(index);
        // Waiting for the slide to be ready ends the round before, so that its refusal is not
        // taken for the one of this round.
        ASSERT_TRUE(TickUntil("text", "READY..."));
        Send("", Format("%d", index));
        ASSERT_TRUE(TickUntil("lbtn", Format("%d", index)));
        Point("refused.txt", LearnFile(signal));
        ASSERT_TRUE(TickUntil("text", "NOT LEARNED!"));
        EXPECT_THAT(PopupText().str(), testing::MatchesRegex(text.str()));
        Press("OK");
        EXPECT_EQ(code(index), kept);
        // The mark follows the code: a button without one stays marked for teaching, and one that
        // kept its code is not marked.
        EXPECT_EQ(Button(index).IsBadMarked(), kept.empty());
        ASSERT_TRUE(TickUntil("text", "READY..."));
        // The key may still be held down, so the slide must have moved on to another button by
        // now.
        EXPECT_NE(Get("lbtn"), Format("%d", index)) << "listens for the same press again";
    }
    EXPECT_EQ(code(kPowerOnIndex), before);
}

TEST_F(CodeSearch, StartOverRestoresTheDeviceAndOnlyItsOwnBoxDoes)
{
    Choose(1);
    LearnFromSet(12);
    ASSERT_TRUE(TickUntil("rlst", "1|1|1|1|1"));
    Next();
    Next();
    ASSERT_EQ(Choose(2), kTestButtonsLive);
    Send("ls_deln", Format("%d", kVolumeUpIndex));
    EXPECT_FALSE(Button(kVolumeUpIndex).GetBeforeActionList(false).HasIRCode());

    std::filesystem::remove_all(RemoteFolder().str());
    Send("ls_buno", Format("%d", kPowerOnIndex));
    EXPECT_EQ(Get("titl"), "Not Connected");
    Press("OK");
    // The OK of this box must not count as consent to start over, so the deleted code has to stay
    // deleted. The Cancel below is held to the same.
    EXPECT_FALSE(Button(kVolumeUpIndex).GetBeforeActionList(false).HasIRCode());

    Send("cb_star");
    EXPECT_EQ(PopupText(), "Are you sure you want to Erase and Discard all your work on TV?");
    Press("Cancel");
    EXPECT_FALSE(Button(kVolumeUpIndex).GetBeforeActionList(false).HasIRCode());
    Send("cb_star");
    EXPECT_EQ(Press("Start Over"), kTestButtonsLive);
    // Only the button of the box that asked brings back the code that was deleted.
    EXPECT_TRUE(Button(kVolumeUpIndex).GetBeforeActionList(false).HasIRCode());
}

TEST_F(CodeSearch, LearningWithoutTheRemoteAsksOnce)
{
    Choose(1);
    // The timer is what notices the missing remote. Several ticks pass, yet a single Cancel has to
    // be enough to get to the button names.
    for (int tick = 0; tick < 5; ++tick)
        Tick();
    EXPECT_EQ(Get("titl"), "Not Connected");
    EXPECT_EQ(Get("text"), "NO CONNECTION!");
    EXPECT_EQ(Press("Cancel"), kButtonNames);
}

TEST_F(CodeSearch, NamesAreReadBackWithoutInventingOrRenamingButtons)
{
    Device(kTv).GetButtonByWizardButtonIndex(0, true).SetButtonName("Closed Captions Menu");
    for (const int screen : {kTestButtonsLive, kTestButtonsByDownload}) {
        SCOPED_TRACE(screen);
        // A value left in the variable of a button that does not exist. If the slide did not clear
        // it on entry, Next would read it back and make a button 30 of it.
        Set("bu30", "Left over");
        GoTo(screen);
        EXPECT_EQ(Get("bu30"), "");
        Next();
        EXPECT_FALSE(Button(30));
        EXPECT_EQ(Button(0).ButtonName(), "Closed Captions Menu");
    }
}

TEST_F(CodeSearch, EachSlideGoesOnAsItsAnswersSay)
{
    // No answer leads where the answer 2 does, to the buttons one by one.
    EXPECT_EQ(Set("rbtn", "").Next(), kButtonNames);

    // With this setting the device's road ends at the question about punch-through, whether its
    // buttons were tested or skipped.
    wizard.Config().punchThrough = PunchThrough::ChosenEach;
    GoTo(kTestButtonsLive);
    EXPECT_EQ(Next(), kPunchThroughDevice);
    GoTo(kButtonNames);
    // Without the remote this Next ends in a box, which offers to skip the device.
    Next();
    Press("Skip this Device for Now");
    EXPECT_THAT(PopupText().str(), HasSubstr("click on Tune Up to set up this device"));
    EXPECT_EQ(Press("OK"), kPunchThroughDevice);

    // On the tune-up road the slide that led to the punch-through question a moment ago goes on to
    // the activities to tune.
    wizard.Processor().memory.road = SlideMemory::Road::TuneUp;
    GoTo(kTestButtonsLive);
    EXPECT_EQ(Next(), kTuneActivities);

    GoTo(kBeforeLearning);
    EXPECT_EQ(Next(), kButtonNames);

    GoTo(kActivityRoad);
    // Entering the slide is enough to switch the list to activities, and going on from it must not
    // switch it back.
    EXPECT_EQ(wizard.Config().GetListKind(), ListKind::Activities);
    EXPECT_EQ(Next(), kActivityStart);
    EXPECT_EQ(wizard.Config().GetListKind(), ListKind::Activities);
}

TEST_F(CodeSearch, TheDownloadPopupClosesAfterAVeryShortDownload)
{
    PlugIn();
    bool sawDownload = false;
    Send("cb_send");
    for (int tick = 0; tick < 5000 && PopupText().Find("on the remote now") < 0; ++tick) {
        // Once seen, the popup stays noted. It is looked for before each tick, as a short download
        // may show it for very few of them.
        sawDownload = sawDownload || Popup() == kDownloadPopup;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Tick();
    }
    EXPECT_TRUE(sawDownload);
    ASSERT_THAT(PopupText().str(), HasSubstr("on the remote now"));
    Press("OK");
    // Further ticks after the end must not bring the download popup up again.
    for (int tick = 0; tick < 20; ++tick)
        Tick();
    EXPECT_EQ(Popup(), 0);
    EXPECT_TRUE(FileExists(RemoteFolder() + "config.bin"));
}
