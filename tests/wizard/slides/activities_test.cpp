// The slides for activities, power and inputs, with the test in the movie's part.

#include "builder/meta_compiler.h"
#include "support/living_room.h"
#include "support/played_steps.h"
#include "support/test_data.h"

#include <thread>

using namespace slide;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The ids follow the order in which the fixture sets the devices up. The list rows use the same
// numbers, so "ADD 2|Watch DVD|DVD" is the activity for kPlayer.
constexpr int kTv = 1;
constexpr int kPlayer = 2;
// Activities count from 0x101, which is 257 in decimal, so the rows "EDIT 257" and "EDIT 258" mean
// these two.
constexpr int kFirstActivity = 0x101;
constexpr int kSecondActivity = 0x102;

// Each test starts on the activity list with a TV and a DVD player set up. The Reach helpers build
// on one another, so a test that begins late on the road has really passed the slides before it,
// and a change to an early slide can fail tests about later ones.
class ActivitySlides : public testing::Test, public EngineDriver {
protected:
    explicit ActivitySlides(const CStringArray& commandLine = {}) : EngineDriver(commandLine)
    {
        // Dividing by 10 drops the last digit of the slide number, so any slide of the main menu's
        // ten passes. The checks are EXPECT because the fatal ASSERT macros return from the
        // function and do not compile in a constructor.
        EXPECT_EQ(SetUpDevices(*this, {"TV", "DVD"}) / 10, kMainMenu / 10);
        EXPECT_EQ(Send("cb_acti"), kActivityList);
    }

    CStringArray Rows(const char* family) const
    {
        return wizard.Movie().GetFilledRows(CString("flob.ls_") + family, 100);
    }

    void SetRows(const char* family, const CStringArray& texts)
    {
        // The count is kInputRowCount however few texts are given, so rows past the texts do not
        // keep earlier entries: the test of input names writes five rows, then one, and expects a
        // single name.
        wizard.Movie().SetVariableArray(CString("flob.ls_") + family, kInputRowCount, texts);
    }

    // Where Next lands on the punch-through question, the answer 2 leads past it, so callers get
    // the slide behind it whether it was asked or not.
    int Add(const CStringArray& entries)
    {
        SetRows("sl", entries);
        return Next() == kPunchThroughMode ? Choose(2) : Screen();
    }

    // The comma operator runs Add first and returns what Next gives, so the result is the slide
    // after the next-activity slide.
    int ReachPower() { return Add({"ADD 2|Watch DVD|DVD"}), Next(); }
    // The two power slides, each given the button that its set's codes name so.
    int PickPowerButtons() { return Set("bunm", "POWER ON").Next(), Set("bunm", "POWER OFF").Next(); }

    // Takes both devices through their power slides and accepts each test with cb_pass. The slide
    // that it returns is the first one about inputs.
    int ReachInputs()
    {
        ReachPower();
        // Passing the TV's test leads to the player's own power slides, so the same two buttons
        // are picked once for each device.
        for (int device = 0; device < 2; ++device) {
            PickPowerButtons();
            Send("cb_pass");
        }
        return Screen();
    }

    // Writes three input names and then answers how the inputs are reached: 1 for a button each, 2
    // for one button that steps through them, 3 for an on-screen menu.
    int NameInputs(int method)
    {
        // The spelling differs from the captions of the codes on purpose of matching: "hdmi2" has
        // to find HDMI2, and "HDMI 3" has to find HDMI3.
        SetRows("li", {"HDMI 1", "hdmi2", "HDMI 3"});
        Next();
        return Choose(method);
    }

    // No button is picked by hand for the inputs here, so the steps that later tests expect depend
    // on the names finding their codes.
    int ReachInputTest() { return ReachInputs(), NameInputs(1), Next(); }
    int ReachActivityPower() { return ReachInputTest(), Send("cb_pass"); }

    R2DKLMetadataPower Power(int id) { return Device(id).GetPowerMetadata(); }
    R2DKLMetadataInputs Inputs() { return Device(kTv).GetInputsMetadata(); }

    CStringArray InputNames()
    {
        CStringArray names;
        for (const R2DKLMetadata& input : Inputs().GetRecords())
            names.push_back(input.GetName());
        return names;
    }

    // Compiles the steps that lead to the input at the index, counted from 0, and plays them with
    // present as the state that the TV is in beforehand.
    CStringArray StepsToInput(int index, int present)
    {
        // The list of the first input serves as the place to compile into. It has to be emptied
        // first, or the steps of an earlier call would stand before the new ones.
        const R2DKLActionList list = Inputs().GetInputsMetadataAt(0).GetActionListBuilt();
        list.DeleteAll();
        MetaCompiler(list).Input(Inputs(), index);
        return PlayedSteps(list, present);
    }

    // The captions of the codes that the remote was told to send.
    CStringArray Sent() const
    {
        CStringArray captions;
        // A line of the log has the caption between double quotes, so splitting at the quotes
        // makes it the second piece, at place 1.
        for (const CString& line : Split(FileText(RemoteFolder() + "sent.log").Trimmed(), '\n'))
            captions.push_back(Split(line, '"').at(1));
        return captions;
    }

    // Reads back the file that the remote received, so that a test checks what arrived and not
    // what the wizard holds in memory. A failed ASSERT leaves only this function, so callers wrap
    // the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void SendAndRead(R2DKLFile& received)
    {
        PlugIn();
        Send("cb_send");
        // Ticks alone are not enough, since the sending needs real time too. At 2 ms a round, 5000
        // rounds wait for some ten seconds before the loop gives up.
        for (int tick = 0; tick < 5000 && PopupText().Find("on the remote now") < 0; ++tick) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Tick();
        }
        Press("OK");
        ASSERT_TRUE(received.ReadFromMemory(FileBytes(RemoteFolder() + "config.bin")));
    }
};

// TEST_F picks the fixture by its class, so a start with another command line needs a class of its
// own.
class ActivitySlidesYK34 : public ActivitySlides {
protected:
    ActivitySlidesYK34() : ActivitySlides({"_YK34_"}) {}
};

TEST_F(ActivitySlidesYK34, TheWholeRoadEndsOnTheRemote)
{
    ASSERT_EQ(ReachActivityPower(), kActivityPower);
    // Both devices stand at 1, the answer that becomes "Turn ON" for each of them in the summary
    // below.
    EXPECT_EQ(Get("sl00") + Get("sl01"), "11");
    ASSERT_EQ(Next(), kActivityInputs);
    // The value is the place of the input, counted from 0, so "1" means "hdmi2", the second name
    // that NameInputs wrote.
    ASSERT_EQ(Set("left", "1").Next(), kActivityReview);
    EXPECT_EQ(Get("stls"), "Show page 1 of Watch DVD|TV: Turn ON|DVD: Turn ON|TV: Change Input to hdmi2");
    ASSERT_EQ(Next(), kActivitiesDone);
    ASSERT_EQ(Next(), kMainMenu);

    R2DKLFile received;
    ASSERT_NO_FATAL_FAILURE(SendAndRead(received));
    // The order is part of the check: both devices are switched on, the wait of 3000 ms follows,
    // and only then comes the TV's input code. Codes of the TV carry 32/11, those of the player
    // 48/11.
    EXPECT_THAT(PlayedSteps(FirstActivityMacro(received)),
                ElementsAre("32/11 P-ON", "48/11 P-ON", "3000 ms", "32/11 HDMI2"));
    // The steps for switching off sit on a button of the activity and not in its macro, so they
    // are read from there.
    const R2DKLButton off = received.GetDevice(kFirstActivity).GetButton(1, 274);
    EXPECT_THAT(PlayedSteps(off.GetBeforeActionList(false)), ElementsAre("32/11 P-OFF", "48/11 P-OFF"));
}

TEST_F(ActivitySlides, TheListAddsRenamesAndRemovesOnlyOnNext)
{
    // The number after ADD tells what the row stands for: a device's id for a ready-made activity,
    // -1 for favourites, 0 for an activity of one's own.
    EXPECT_THAT(Rows("de"),
                ElementsAre("ADD 1|Watch TV|TV", "ADD 2|Watch DVD|DVD", "ADD -1|Favorites|", "ADD 0|New Activity|"));
    Send("cb_addb", "ADD 1|Watch TV|TV");
    ASSERT_EQ(Add({"ADD 2|Watch DVD|DVD"}), kNextActivity);
    EXPECT_THAT(Rows("pr"), ElementsAre("4", "2"));
    EXPECT_THAT(Get("txt1").str(), HasSubstr("devices (TV) are not in \nthe Metadatabase"));

    GoTo(kActivityList);
    // Both activities exist now, and the row that Add wrote comes first: 257 is Watch DVD and 258
    // is Watch TV, although cb_addb was sent before it.
    EXPECT_THAT(Rows("sl"), ElementsAre("EDIT 257|Watch DVD|DVD", "EDIT 258|Watch TV|TV"));
    // Emptying the list deletes nothing by itself. Back leaves the slide without carrying the list
    // out, so the activity is still there.
    SetRows("sl", {});
    Back();
    EXPECT_TRUE(Device(kFirstActivity));

    GoTo(kActivityList);
    // One row is changed and the other left out, so Next has two things to do: rename 258 to News
    // and remove 257.
    SetRows("sl", {"EDIT 258|News|TV"});
    EXPECT_EQ(Next(), kNextActivity);
    EXPECT_FALSE(Device(kFirstActivity));
    EXPECT_EQ(Device(kSecondActivity).DeviceName(), "News");
    EXPECT_EQ(Device(kSecondActivity).GetDeviceLinkID(), kTv);

    // Entering the start of the road removes the activities that are left, without any Next.
    GoTo(kActivityStart);
    EXPECT_FALSE(Device(kSecondActivity));
}

TEST_F(ActivitySlides, TheRoadStartsAfreshAndEndsWhenNoActivityIsLeft)
{
    Add({"ADD 2|Watch DVD|DVD"});
    ASSERT_EQ(GoTo(kActivityStart), kActivityStart);
    EXPECT_FALSE(Device(kFirstActivity));
    ASSERT_EQ(Next(), kActivityLook);
    EXPECT_EQ(Get("rbtn"), "1");

    // Each case has the slide to start from, the answer in "rbtn" and the slide that Next must
    // reach. Only "2" leads to the themes; an empty answer or "7" goes on like any other, and with
    // no activity left that means the end of the road.
    constexpr std::tuple<int, const char*, int> kCases[] = {
        {kActivityLook, "", kActivitiesDone},    {kActivityLook, "1", kActivitiesDone},
        {kActivityLook, "2", kThemes},           {kActivityLookWithPhotos, "7", kActivitiesDone},
        {kActivityLookWithPhotos, "2", kThemes},
    };
    for (const auto& [from, choice, expected] : kCases) {
        // The kind is set back to Devices before each case, or the check below could pass on what
        // the case before had left.
        wizard.Config().SetListKind(ListKind::Devices);
        GoTo(from);
        Set("txt1", "stale").Set("rbtn", choice);
        EXPECT_EQ(Next(), expected) << from << ' ' << choice;
        EXPECT_EQ(wizard.Config().GetListKind(), ListKind::Activities) << from << ' ' << choice;
        // Without an activity to set up, slide 0310 moves on before it writes anything.
        EXPECT_TRUE(expected != kActivitiesDone || Get("txt1") == "stale") << from << ' ' << choice;
    }
    GoTo(kActivityLookWithPhotos);
    EXPECT_EQ(Send("cb_crea"), kSlideshow);

    GoTo(kActivitiesDone);
    // With the history empty, Back cannot lead into the finished road.
    EXPECT_TRUE(wizard.Config().History().empty());
    EXPECT_EQ(Next() / 10, kMainMenu / 10);
}

TEST_F(ActivitySlides, AnActivityOfOnesOwnAsksForItsDevice)
{
    Add({"ADD 0|New Activity|"});
    ASSERT_EQ(Next(), kActivityDevice);
    // A blank counts as no device: the slide stays and asks for one.
    EXPECT_EQ(Set("devi", " ").Next(), kActivityDevice);
    EXPECT_THAT(prompts.Texts(), ElementsAre("Please select a device"));
    // Entry 1 is the DVD player, as the new name shows: the activity gives up "New Activity" and
    // is named after its device.
    EXPECT_EQ(Set("devi", Split(Get("dlst"), '|')[1]).Next(), kPowerOnButton);
    EXPECT_EQ(Device(kFirstActivity).DeviceName(), "Watch DVD");
}

TEST_F(ActivitySlides, FavouritesDialTheirChannelsOnTheSource)
{
    Add({"ADD -1|Favorites|"});
    ASSERT_EQ(Next(), kFavorites);
    // The blank first entry stands for no source, which is why the Next below is refused with a
    // prompt.
    EXPECT_EQ(Get("dlst"), " |TV|DVD");
    EXPECT_EQ(Get("prem"), "Events|Movies|Series");
    EXPECT_EQ(Next(), kFavorites);
    EXPECT_THAT(prompts.Texts(), ElementsAre("Please select a source device"));

    Send("li_sele", "TV");
    // The two digits at the end of a name are the row, so these values belong to favourite 7 and
    // the next line's to favourite 8, which gets no channel number.
    Set("bu07", "News").Set("fl07", "News").Set("no07", "A12-3/").Set("po07", "30|45");
    Set("bu08", "Kids").Set("po08", "12");
    ASSERT_EQ(Next(), kPowerOnButton);
    ASSERT_EQ(Back(), kFavorites);
    // Back shows what was stored and not what was typed. The letter is dropped from "A12-3/",
    // which leaves "12-3/", and the position "12" gains a second part and becomes "12|0".
    EXPECT_THAT(Rows("bu").front(), "News");
    EXPECT_THAT((CStringArray{Get("fl07"), Get("no07"), Get("po07"), Get("po08")}),
                ElementsAre("News", "12-3/", "30|45", "12|0"));

    // The source changes after the favourites were stored once with the TV, so the digits must now
    // point to the player.
    Send("li_sele", "DVD");
    Next();
    const R2DKLActionList digitOne = Device(kFirstActivity).GetButton(1, 0x151).GetBeforeActionList(false);
    // The digit holds an alias to the player's own button and not a copy of its code.
    EXPECT_EQ(digitOne.GetActionAt(0).GetGeneric().GetValue_Alias(), (R2ButtonAddress{kPlayer, 1, 0x151}));
    // The stored number "12-3/" has five characters, and the favourite's button gets five actions.
    EXPECT_EQ(Device(kFirstActivity).GetButtonByWizardButtonIndex(7, false).GetBeforeActionList(false).GetCount(), 5);
}

TEST_F(ActivitySlides, ThePowerSlidesAskForTheirButtonsEvenWhereTheCodesBindSome)
{
    // The set's codes switch the TV with two buttons already.
    ASSERT_EQ(ReachPower(), kPowerOnButton);
    EXPECT_EQ(Get("bunm") + "|" + Get("rbtn"), "TEST|2");
    // Going on with "TEST" still standing is refused, since it names no button of the code set.
    EXPECT_EQ(Next(), kPowerOnButton);
    EXPECT_EQ(PopupText(), "\n\n   Please select a correct button");
    Press("OK");

    ASSERT_EQ(Set("bunm", "POWER ON").Next(), kPowerOffButton);
    // This screen leaves both as they were.
    EXPECT_EQ(Get("bunm") + "|" + Get("rbtn"), "POWER ON|2");
    // An emptied field is refused just as an unknown name is; the name carried over from the first
    // screen does not fill in for it.
    Set("bunm", "");
    EXPECT_EQ(Next(), kPowerOffButton);
    EXPECT_EQ(PopupText(), "\n\n   Please select a correct button");
    Press("OK");
    ASSERT_EQ(Set("bunm", "POWER OFF").Next(), kPowerTestLive);
    // Two different buttons make the method a discrete one, with the codes for on and off held
    // apart.
    const R2DKLMetadataPower power = Power(kTv);
    EXPECT_TRUE(power.IsDiscrete());
    EXPECT_EQ(power.GetPowerOnMetadata(false).GetName() + "|" + power.GetPowerOffMetadata(false).GetName(),
              "Power ON|Power OFF");

    // Bound buttons do not change what is asked; a method not yet known asks for one button.
    Back();
    // Back neither checks nor keeps the "x", so the first screen opens with "TEST" again.
    ASSERT_EQ(Set("bunm", "x").Back(), kPowerOnButton);
    EXPECT_EQ(Get("bunm") + "|" + Get("rbtn"), "TEST|2");
    // The object obtained earlier still writes through to the TV: after this change the slide asks
    // for one button instead of two.
    power.SetPowerMethod(0);
    ASSERT_EQ(Back(), kNextActivity);
    ASSERT_EQ(Next(), kPowerOnButton);
    EXPECT_EQ(Get("bunm") + "|" + Get("rbtn"), "TEST|1");
}

TEST_F(ActivitySlides, BackSkipsTheSlideThatOnlyRoutesAndReturnsToTheDevice)
{
    ASSERT_EQ(ReachPower(), kPowerOnButton);
    // Between these two slides lies one that only routes. If Back stopped there, it would send the
    // user forward again.
    EXPECT_EQ(Back(), kNextActivity);
    ASSERT_EQ(Next(), kPowerOnButton);
    ASSERT_EQ(PickPowerButtons(), kPowerTestLive);
    Send("cb_pass");
    EXPECT_EQ(Get("devi"), "DVD");
    EXPECT_EQ(Back(), kPowerTestLive);
    // The device has to go back together with the slide, or the TV's test would run with the
    // player's codes.
    EXPECT_EQ(Get("devi"), "TV");
}

TEST_F(ActivitySlides, ASinglePowerButtonIsSentAtEveryTestButOtherwiseOnlyToChangeTheState)
{
    const FakeClock clock;
    ReachPower();
    EXPECT_EQ(Set("bunm", "No such").Next(), kPowerOnButton);
    EXPECT_EQ(PopupText(), "\n\n   Please select a correct button");
    Press("OK");
    ASSERT_EQ(Set("bunm", "Power").Choose(1), kPowerTestLive);
    // The remote is not plugged in yet, so the test ends in the box and the status text stays
    // empty.
    Send("cb_teon");
    EXPECT_EQ(Get("titl"), "Not Connected");
    Press("OK");
    EXPECT_EQ(Get("btxt"), "");

    ASSERT_EQ(Send("cb_fail"), kPowerPushType);
    ASSERT_EQ(Set("rbt2", "2").Next(), kPowerTestLive);
    PlugIn();
    Send("cb_teon");
    EXPECT_EQ(Get("btxt"), "Sent the codes that switch it on.");
    Send("cb_teon");
    Send("cb_teof");
    EXPECT_EQ(Get("btxt"), "Sent the codes that switch it off.");
    // Three tests give four codes: one for each cb_teon, the second of them sent although the TV
    // is on by then, and two for cb_teof, because this kind of button needs two presses to switch
    // off.
    EXPECT_THAT(Sent(), ElementsAre("POWER", "POWER", "POWER", "POWER"));

    const R2DKLActionList off = Power(kTv).GetPowerOnMetadata(false).GetActionListBuilt();
    off.DeleteAll();
    MetaCompiler(off).Power(Power(kTv), false);
    // In compiled steps the present state counts. From off, 0, nothing is played; from on, 1,
    // there are two presses with 500 ms between them.
    EXPECT_THAT(PlayedSteps(off, 0), IsEmpty());
    EXPECT_THAT(PlayedSteps(off, 1), ElementsAre("32/11 POWER", "500 ms", "32/11 POWER"));
}

TEST_F(ActivitySlides, InAnotherRoomTestsAreDownloaded)
{
    // This has to be set before the power slides are left, as it decides between the live test and
    // the test by download.
    wizard.Config().sameRoom = false;
    ReachPower();
    ASSERT_EQ(PickPowerButtons(), kPowerTestByDownload);
    R2DKLFile received;
    // The test device is the last one in the file, and its buttons begin at 2049 on page 2. Place
    // 2 is therefore button 2051, which plays the third input, HDMI 3. The capture by reference
    // lets the same lambda read the second download too.
    const auto stepsOfButton = [&](int place) {
        const R2DKLDevice test = received.GetDevices().back();
        EXPECT_EQ(test.DeviceName(), "Test via Download");
        return PlayedSteps(test.GetButton(2, 2049 + place).GetBeforeActionList(false));
    };
    ASSERT_NO_FATAL_FAILURE(SendAndRead(received));
    EXPECT_THAT(stepsOfButton(0), ElementsAre("32/11 P-ON"));

    Send("cb_pass");
    PickPowerButtons();
    Send("cb_pass");
    NameInputs(1);
    ASSERT_EQ(Next(), kInputTestByDownload);
    ASSERT_NO_FATAL_FAILURE(SendAndRead(received));
    EXPECT_THAT(stepsOfButton(2), ElementsAre("32/11 HDMI3"));
    // Next is no answer to the test, so the slide stays.
    EXPECT_EQ(Next(), kInputTestByDownload);
}

TEST_F(ActivitySlides, OnlyTheAnswerToItsOwnBoxMovesASlideOn)
{
    ReachPower();
    PickPowerButtons();
    Send("cb_fail");
    // Each control opens a box of its own, and closing that box must not count as an answer to the
    // slide's question, so the slide has to stay the same.
    for (const auto& [control, button] : {std::pair{"cb_mark", "OK"}, {"cb_send", "OK"}, {"cb_exit", "Cancel"}}) {
        Send(control);
        EXPECT_EQ(Press(button), kPowerPushType) << control;
    }
    Send("cb_post");
    EXPECT_THAT(PopupText().str(), HasSubstr("postponed programming the On/Off Methods for your TV."));
    // Postponing the TV's power leads on to the next device, the player, and not past all the
    // power slides.
    EXPECT_EQ(Press("OK"), kPowerOnButton);
    EXPECT_EQ(Get("devi"), "DVD");
}

TEST_F(ActivitySlides, TypedDelaysAreClampedToWhatAFileGivesBack)
{
    ReachInputTest();
    // Values outside the range end at its edge: 70000 gives 65535 and -5 gives 0, while 450 passes
    // unchanged. 99999999999 does not fit into 32 bits either, so reading it must not wrap around
    // before the limit applies.
    for (const auto& [typed, stored] : {std::pair{"70000", 65535}, {"99999999999", 65535}, {"-5", 0}, {"450", 450}}) {
        // Choosing an input is enough to store the typed delay. The check further down does the
        // same by way of cb_fail.
        Set("dely", typed).Send("li_sele", "0");
        EXPECT_EQ(Inputs().GetInterstepDelay(), stored) << typed;
    }
    wizard.Processor().Plan().SetPlanFC005B_0530();
    EXPECT_EQ(Set("dely", "70000").Send("cb_fail"), kInputTestFailed);
    EXPECT_EQ(Inputs().GetInterstepDelay(), 65535);

    // Typed in seconds and stored in milliseconds, at most 60000. The order of the cases matters:
    // an empty entry keeps the value of the case before it, 2299, while "x" gives 0.
    for (const auto& [typed, stored] :
         {std::pair{"2.3", 2299}, {"", 2299}, {"-1", 0}, {"1e30", 60000}, {"x", 0}, {"70", 60000}}) {
        wizard.SetProgrammingDevice(Device(kTv));
        GoTo(kPowerDelay);
        Set("dely", typed).Next();
        R2DKLFile reread;
        // The value is read from a saved and reopened file, so a delay that the file format cannot
        // hold would show up here.
        ASSERT_TRUE(reread.ReadFromMemory(wizard.File().SaveToMemory().value()));
        const R2DKLDeviceEx tv = reread.GetDevice(kTv);
        EXPECT_EQ(tv.GetPowerMetadata().GetPowerOnMetadata(false).GetPowerOnOffDelay(), stored) << typed;
    }
}

TEST_F(ActivitySlides, InputNamesAreCleanedAndNothingIsDeletedBeforeTheyPass)
{
    ASSERT_EQ(ReachInputs(), kInputNames);
    // Five rows give four names. The empty one is dropped, "A|B" becomes "A/B" and then "A/B (2)"
    // because that name is taken, and the 17 characters of "Seventeen letters" are cut to 16.
    // "a/b" differs in case from "A/B" and stays as it is.
    SetRows("li", {"A/B", "", "A|B", "Seventeen letters", "a/b"});
    Send("cb_dele");
    EXPECT_THAT(InputNames(), ElementsAre("A/B", "A/B (2)", "Seventeen letter", "a/b"));

    SetRows("li", {"AV", "AV"});
    EXPECT_EQ(Next(), kInputNames);
    EXPECT_EQ(PopupText(), "\nDuplicated input name: AV");
    // The four earlier names are still there, which shows that the duplicate was found before
    // anything was deleted.
    EXPECT_EQ(InputNames().size(), 4u);
    Press("OK");
    SetRows("li", {"a/b"});
    EXPECT_EQ(Next(), kInputMethod);
    EXPECT_THAT(InputNames(), ElementsAre("a/b"));
    EXPECT_EQ(Set("rbtn", "").Next(), kInputMethod);
}

TEST_F(ActivitySlides, OneButtonStepsThroughTheInputsInTheirOrder)
{
    const FakeClock clock;
    ReachInputs();
    ASSERT_EQ(NameInputs(2), kInputToggleButton);
    ASSERT_EQ(Next(), kInputOrder);
    // The order of the rows is the order in which the button steps, so it also decides how many
    // presses an input needs.
    SetRows("li", {"HDMI 3", "HDMI 1", "hdmi2"});
    ASSERT_EQ(Next(), kInputTestLive);
    EXPECT_THAT(InputNames(), ElementsAre("HDMI 3", "HDMI 1", "hdmi2"));
    // The button only steps forward: from input 2 it goes to 0 and then to 1, so two presses are
    // played, 300 ms apart.
    EXPECT_THAT(StepsToInput(1, 2), ElementsAre("32/11 INPUT", "300 ms", "32/11 INPUT"));

    Send("cb_test");
    PlugIn();
    // Retry runs the test again with the remote plugged in, and the test now gets as far as
    // noticing that no input is chosen.
    Press("Retry");
    EXPECT_EQ(PopupText(), "\n\n   Please select a input");
    Press("OK");
    Send("li_sele", "1");
    Send("cb_test");
    for (const char* status : {"Busy Sending Now", "Busy Sending Now", "Ready"})
        EXPECT_EQ((Tick(), Get("btxt")), status);

    // A new test starts from the first input again.
    Back();
    Next();
    Send("li_sele", "1");
    Send("cb_test");
    // Each test sends one press, from input 0 to input 1. Had the second test counted on from
    // where the first one ended, it would have had no press to send.
    EXPECT_THAT(Sent(), ElementsAre("INPUT", "INPUT"));
}

TEST_F(ActivitySlides, AnOnScreenMenuIsOpenedWorkedAndClosed)
{
    ReachInputs();
    ASSERT_EQ(NameInputs(3), kInputMenuButton);
    // Without a delay between the steps, the lists below hold codes only.
    Inputs().SetInterstepDelay(0);
    ASSERT_EQ(Next(), kInputMenuMethod);
    ASSERT_EQ(Choose(1), kInputMenuButtons);
    SetRows("in", {"1", "2", "3"});
    ASSERT_EQ(Next(), kInputMenuExit);
    ASSERT_EQ(Set("bunm", "EXIT").Next(), kInputTestLive);
    // INPUT opens the menu, 2 picks the second input and EXIT closes the menu.
    EXPECT_THAT(StepsToInput(1, 0), ElementsAre("32/11 INPUT", "32/11 2", "32/11 EXIT"));

    Back();
    Set("bunm", "No such").Next();
    Press("OK");
    // The refused name leaves the exit button chosen before in place.
    EXPECT_EQ(Inputs().GetExitButtonMetadata().GetCount(), 1);

    // Both ways lead from input 2 to input 1. The first moves up once. The second goes up twice,
    // from 2 to 0, and then down once to 1, so it counts from the top of the menu.
    const std::pair<int, CStringArray> kEnds[] = {
        {1, {"32/11 INPUT", "32/11 UP", "32/11 EXIT"}},
        {2, {"32/11 INPUT", "32/11 UP", "32/11 UP", "32/11 DOWN", "32/11 EXIT"}},
    };
    for (const auto& [atTheEnd, steps] : kEnds) {
        GoTo(kInputMenuMethod);
        ASSERT_EQ(Choose(2), kInputMenuArrows);
        ASSERT_EQ(Choose(atTheEnd), kInputOrder);
        ASSERT_EQ(Next(), kInputMenuExit);
        EXPECT_THAT(StepsToInput(1, 2), ElementsAreArray(steps));
    }
}

TEST_F(ActivitySlides, PostponedInputsAreMentionedForTheActivityThatNeedsThem)
{
    ReachInputTest();
    ASSERT_EQ(Send("cb_fail"), kInputTestFailed);
    ASSERT_EQ(Next(), kInputNames);
    // Next from this slide led back to the names, so the slide is entered again to give its other
    // answer, 2, which postpones the inputs.
    GoTo(kInputTestFailed);
    Choose(2);
    EXPECT_EQ(Press("OK"), kActivityPower);

    GoTo(kActivityList);
    Add({"ADD 1|Watch TV|TV"});
    Next();
    EXPECT_EQ(PopupText(), "You cannot program this Activity until you tune up INPUTS for TV");
    // The box only reminds: OK goes on to the activity's power all the same.
    EXPECT_EQ(Press("OK"), kActivityPower);
    EXPECT_EQ(Get("devi"), "Watch TV");
}

TEST_F(ActivitySlides, AnswersThatMeanNothingAddNoSteps)
{
    ReachActivityPower();
    ASSERT_EQ(Set("sl01", "7").Next(), kActivityInputs);
    // The answer 7 adds nothing for the player, so the macro has two actions: showing the page and
    // switching the TV on.
    EXPECT_EQ(Device(kFirstActivity).GetMacro(false).GetCount(), 2);
    for (const char* position : {"3", "x2", ""}) {
        ASSERT_EQ(Set("left", position).Next(), kActivityReview);
        EXPECT_EQ(Device(kFirstActivity).GetMacro(false).GetCount(), 2) << position;
        Back();
    }
    Set("left", "2").Set("lf02", "Player").Next();
    Back();
    EXPECT_EQ(Get("left") + Get("lf02"), "2Player");
    Set("left", "3").Next();
    EXPECT_EQ(Get("stls"), "Show page 1 of Watch DVD|TV: Turn ON|TV: Leave Inputs");
    // Typing "Player" at place 2 has not added an input: the TV still has three.
    EXPECT_EQ(InputNames().size(), 3u);

    // The answer 3 at the summary empties the macro and goes on to the next activity.
    EXPECT_EQ(Choose(3), kNextActivity);
    EXPECT_EQ(Device(kFirstActivity).GetMacro(false).GetCount(), 0);
}

TEST_F(ActivitySlides, InputsAreAskedForDeviceByDevice)
{
    ReachActivityPower();
    // This makes the player a device with inputs as well, so the same slide comes twice, first for
    // the TV and then for the player.
    Device(kPlayer).SetManagedInputs(true);
    ASSERT_EQ(Next(), kActivityInputs);
    // The comma makes Next run before Get, so the device compared is the one shown afterwards.
    EXPECT_EQ((Next(), Get("devi")), "DVD");
    EXPECT_EQ((Back(), Get("devi")), "TV");
    Next();
    EXPECT_EQ(Next(), kActivityReview);
    EXPECT_EQ((Back(), Get("devi")), "DVD");
}

TEST_F(ActivitySlides, ATuneUpPlanTakesOverWhereTheSlidesLead)
{
    struct Case {
        // A pointer to the member function that sets the plan, so that the table can name a plan
        // and the loop can call it.
        void (CWizardStep::*plan)();
        int slide;
        const char* answer;
        const char* control;
        int expected;
    };
    // The same answer leads elsewhere under another plan: 3 at kPowerPushType goes to kPowerDelay
    // under the first plan and to kPowerTestLive under the last.
    constexpr Case kCases[] = {
        {&CWizardStep::SetPlanFC005B_0400, kPowerTestLive, "", "cb_next", kPowerTestLive},
        {&CWizardStep::SetPlanFC005B_0400, kPowerTestByDownload, "", "cb_pass", kTuneActivities},
        {&CWizardStep::SetPlanFC005B_0400, kPowerPushType, "3", "cb_next", kPowerDelay},
        {&CWizardStep::SetPlanFC005B_0400, kPowerPushType, "1", "cb_post", kTuneActivities},
        {&CWizardStep::SetPlanFC005B_0530, kInputTestByDownload, "", "cb_pass", kTuneActivities},
        {&CWizardStep::SetPlanFC005B_0530, kInputTestFailed, "1", "cb_next", kInputNames},
        {&CWizardStep::SetPlanFC005B_0530, kInputTestFailed, "2", "cb_next", kTuneActivities},
        {&CWizardStep::SetPlanFC005F, kPowerPushType, "3", "cb_next", kPowerTestLive},
        {&CWizardStep::SetPlanFC005F, kPowerTestLive, "", "cb_pass", kDelaysLive},
    };
    ReachActivityPower();
    for (const auto& [plan, from, answer, control, expected] : kCases) {
        (wizard.Processor().Plan().*plan)();
        wizard.SetProgrammingDevice(Device(kTv));
        GoTo(from);
        // The answer is written to both variables, so one loop serves slides that read either of
        // them.
        Set("rbtn", answer).Set("rbt1", answer).Send(control);
        // Postponing puts up a box, and the slide changes only once it is closed, so the screen is
        // read after this.
        Press("OK");
        EXPECT_EQ(Screen(), expected) << from << ' ' << control;
    }
}

} // namespace
