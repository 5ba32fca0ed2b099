// The tune-up road and the rest of the wizard's slides, through the real movie on a filled setup.

#include "app/running_program.h"
#include "builder/action_list.h"
#include "platform/files/path.h"
#include "support/input.h"
#include "support/living_room.h"
#include "support/played_steps.h"
#include "support/recorders.h"
#include "support/test_data.h"
#include "wizard/model/device.h"
#include "wizard/slides/slide_manager.h"

#include <algorithm>

namespace {

class FilledSetup : public testing::Test {
protected:
    FilledSetup()
    {
        {
            EngineDriver engine;
            SetUpDevices(engine, {"TV", "DVD"});
            engine.Send("cb_acti");
            if (engine.Set("sl00", "ADD 2|Watch DVD|DVD").Next() == slide::kPunchThroughMode)
                engine.Choose(2);
            engine.prompts.files = {path};
            engine.Send("cb_save");
        }
        // The engine above had a remote of its own.
        setenv("QZ_REMOTE", remote.Path().c_str(), 1);
        program.emplace(CStringArray{path});
    }
    ~FilledSetup() override { unsetenv("QZ_REMOTE"); }

    const MovieUser& User() const { return program->user; }

    const PrivateFolder remote;

    const PrivateFolder folder;
    RecordedPrompts prompts;
    const CString path = folder / "Living room.duz";
    std::optional<RunningProgram> program;
};

TEST_F(FilledSetup, EverySlideHasAScreenAndAHelpPage)
{
    ASSERT_TRUE(FileExists(path));
    ASSERT_EQ(program->Title(), "Main menu");
    // The first slides of the roads start them anew, so the tune-up slides come first, while the setup is whole.
    std::vector<int> numbers = CWSlideManager::SlideNumbers();
    std::stable_partition(numbers.begin(), numbers.end(), [](int number) { return number >= slide::kActivityDevice; });
    for (const int number : numbers) {
        const CString code = Format("%04d", number);
        SCOPED_TRACE(code.str());
        EXPECT_TRUE(FileExists(ProgramFolder() + "Movie/screens/" + code + ".qml"));
        // Both forms of the main menu share a page, as do those of an activity's power.
        const int page = number == slide::kMainMenuQZ520          ? slide::kMainMenu
                         : number == slide::kActivityPowerVariant ? slide::kActivityPower
                                                                  : number;
        EXPECT_TRUE(
            FileExists(ProgramFolder() + Format(page % 10 == 0 ? "Help/SL%03d.qml" : "Help/SL%03dB.qml", page / 10)));
        program->dialog.Movie().SetVariable("flob.ls_next", code);
        const CString title = program->Title();
        program->user.TakePicture("slide " + code);
        EXPECT_NE(title, "");
        EXPECT_NE(title, "This step cannot be shown");
        // A slide may open a box on show; it is closed so that the next one can load.
        while (program->user.CanUse("OK") && program->user.TextOf("popup title") != "")
            program->user.Click("OK");
    }
}

TEST_F(FilledSetup, EachTuneUpEntryIsTakenAndLeftAndWhatChangedReachesTheRemote)
{
    ASSERT_NO_FATAL_FAILURE(program->On("Main menu", {"Tune up"}));
    for (const char* entry : {"Edit buttons", "Arrange buttons", "Copy buttons"}) {
        ASSERT_NO_FATAL_FAILURE(program->On("Tune up", {entry, "Next"}));
        EXPECT_TRUE(program->Title().EndsWith("your TV")) << entry;
        User().Click("Back");
    }

    ASSERT_NO_FATAL_FAILURE(program->On("Tune up", {"Activities", "Next"}));
    // The delay asks for its device in a dialog of its own, which the dialog's tests take.
    for (const char* entry : {"Power of the activities", "Power report", "Inputs of the activities", "Input report",
                              "Devices with inputs to switch", "Steps of this activity",
                              "Device that this activity works", "Volume keys", "SYSTEM OFF button"}) {
        ASSERT_NO_FATAL_FAILURE(program->On("Tune up your activities", {entry, "Next"}));
        // Inputs, where no device of the activity has any, come back at once.
        if (program->Title() == "Tune up your activities")
            continue;
        // A walk that has begun offers the main menu as the way out.
        if (User().CanUse("Back")) {
            User().Click("Back");
            continue;
        }
        User().Click("Main menu");
        ASSERT_NO_FATAL_FAILURE(program->On("Main menu", {"Tune up"}));
        ASSERT_NO_FATAL_FAILURE(program->On("Tune up", {"Activities", "Next"}));
    }
    ASSERT_NO_FATAL_FAILURE(program->On("Tune up your activities", {"Steps of this activity", "Next"}));
    ASSERT_NO_FATAL_FAILURE(program->On("The steps of \"Watch DVD\"", {"Add a pause", "Next"}));
    ASSERT_NO_FATAL_FAILURE(program->On("Tune up your activities", {"SYSTEM OFF button", "Next"}));
    ASSERT_NO_FATAL_FAILURE(program->On("What should SYSTEM OFF do?", {}));
    User().ClickIn("ls_sl01", "Leave as it is");
    User().Click("Next");
    ASSERT_NO_FATAL_FAILURE(program->On("Tune up your activities", {"Main menu"}));
    ASSERT_NO_FATAL_FAILURE(program->On("Main menu", {"Remote settings"}));
    ASSERT_NO_FATAL_FAILURE(program->On("Settings of the remote", {}));
    User().ClickIn("ls_rbt1", "Off");
    User().Click("Next");
    ASSERT_NO_FATAL_FAILURE(program->On("Main menu", {"Save", "Send to remote"}));
    ASSERT_TRUE(PumpUntil([&] { return User().Sees("Your setup is on the remote now"); }));
    EXPECT_THAT(prompts.Texts(), testing::ElementsAre());
    // Option 1 is off; the rest is as it was.
    EXPECT_EQ(FileBytes(remote / "settings.bin"), Hex("1E 01 05 00 32 03 00 14"));

    R2DKLFile received;
    ASSERT_TRUE(received.ReadFromMemory(FileBytes(remote / "config.bin")));
    EXPECT_THAT(PlayedSteps(FirstActivityMacro(received)), testing::Contains("300 ms"));

    program.reset();
    program.emplace(CStringArray{path});
    const R2DKLButton systemOff = program->dialog.Wizard()
                                      .File()
                                      .GetMainDevice(ListKind::Activities)
                                      .GetHardbuttonPage()
                                      .GetButton(R2Torv::kButtonSystemOff);
    EXPECT_EQ(systemOff.GetBeforeActionList(false).GetCount(), 2);
    CStringArray steps;
    for (const CWActionList::Line& line :
         CWActionList::GetActionTexts(CWDevice(program->dialog.Wizard(), 0x101).GetMacro(false)))
        steps.push_back(line.text);
    EXPECT_THAT(steps, testing::Contains("Delay: 300 msec"));
}

TEST_F(FilledSetup, IconsMoveOnlyBetweenTheUsedPlaces)
{
    ASSERT_NO_FATAL_FAILURE(program->On("Main menu", {"Themes and icons", "Next"}));
    ASSERT_NO_FATAL_FAILURE(program->On("Choose the icons", {"key 1"}));
    EXPECT_FALSE(User().CanUse("Move down"));
    User().Click("Move up");
    EXPECT_FALSE(User().CanUse("Move up"));
    User().Click("Move down");
    EXPECT_FALSE(User().CanUse("Move down"));
    EXPECT_THAT((CStringArray{program->Variable("de00"), program->Variable("de01"), program->Variable("de02")}),
                testing::ElementsAre("TV", "DVD", ""));
}

TEST_F(FilledSetup, EnterFinishesAButtonsNameAndStays)
{
    ASSERT_NO_FATAL_FAILURE(program->On("Main menu", {"Tune up"}));
    ASSERT_NO_FATAL_FAILURE(program->On("Tune up", {"Edit buttons", "Next"}));
    const CString editor = program->Title();
    User().Click("key 56");
    User().Fill("button name", "Louder");
    User().Press(Key::kEnter);
    EXPECT_EQ(program->Title(), editor);
    EXPECT_EQ(program->Variable("bu56"), "Louder");
    EXPECT_EQ(User().Focus(), "key 56");
}

// The road that the test-later choice names: a button ticked as not working in Edit buttons wears its cross there, is
// taught, and the test follows, where the learned code goes out under its button's name.
TEST_F(FilledSetup, EditButtonsLeadsThroughTheTeachingToTheTest)
{
    ASSERT_NO_FATAL_FAILURE(program->On("Main menu", {"Tune up"}));
    ASSERT_NO_FATAL_FAILURE(program->On("Tune up", {"Edit buttons", "Next"}));
    ASSERT_NO_FATAL_FAILURE(program->On("The buttons of your TV", {"key 56"}));
    EXPECT_FALSE(User().CanUse("bad mark"));
    User().Click("This button does not work");
    EXPECT_FALSE(User().RectOf("key 56").Intersected(User().RectOf("bad mark")).IsRectEmpty());
    User().TakePicture("edit buttons marked");
    User().Click("Next");

    ASSERT_NO_FATAL_FAILURE(program->On("Teach the remote your TV's buttons", {}));
    PutFile(remote / "learn/volume.txt", "carrier 38000\n+3400 -1700 +430 -1290 +430 -430 +430 -1290 +430\n");
    for (int round = 0; round < 3 && program->Variable("ba56") != "1"; ++round)
        PumpUntil([&] { return program->Variable("ba56") == "1"; });
    ASSERT_EQ(program->Variable("ba56"), "1");
    User().Click("Next");

    ASSERT_NO_FATAL_FAILURE(program->On("Test your TV now?", {}));
    EXPECT_TRUE(User().Sees("mark a button as not working under Tune up, Edit buttons"));
    User().TakePicture("test later");
    ASSERT_NO_FATAL_FAILURE(program->On("Test your TV now?", {"Test now", "Next"}));
    ASSERT_NO_FATAL_FAILURE(program->On("Try the buttons of your TV", {"key 56"}));
    const CStringArray sent = Split(FileText(remote / "sent.log").Trimmed(), '\n');
    ASSERT_FALSE(sent.empty());
    EXPECT_TRUE(sent.back().StartsWith("learned \"VOL+\" x")) << sent.back().str();
}

// Where there is no activity, the activities' menu says so instead of asking about one without a name, from the tune-up
// menu and at the end of a button's test alike.
TEST(TuneUpWithoutActivities, SaysThereAreNoneAndStays)
{
    const PrivateFolder folder;
    const PrivateFolder remote;
    const CString path = folder / "Bedroom.duz";
    {
        EngineDriver engine;
        SetUpDevices(engine, {"TV"});
        engine.prompts.files = {path};
        engine.Send("cb_save");
    }
    setenv("QZ_REMOTE", remote.Path().c_str(), 1);
    RecordedPrompts prompts;
    RunningProgram program(CStringArray{path});
    const MovieUser& user = program.user;
    constexpr const char* kNone = "This setup has no activities yet. Add one under Activities, in the main menu.";

    ASSERT_NO_FATAL_FAILURE(program.On("Main menu", {"Tune up"}));
    ASSERT_NO_FATAL_FAILURE(program.On("Tune up", {"Activities", "Next"}));
    EXPECT_EQ(user.TextOf("popup text"), kNone);
    user.TakePicture("no activities");
    user.Press(Key::kEnter);
    ASSERT_NO_FATAL_FAILURE(program.On("Tune up", {"Edit buttons", "Next"}));
    ASSERT_NO_FATAL_FAILURE(program.On("The buttons of your TV", {"key 56", "This button does not work", "Next"}));
    ASSERT_NO_FATAL_FAILURE(program.On("Teach the remote your TV's buttons", {"Next"}));
    ASSERT_NO_FATAL_FAILURE(program.On("Test your TV now?", {"Test later", "Next"}));
    ASSERT_NO_FATAL_FAILURE(program.On("Tune up your activities", {}));
    EXPECT_TRUE(user.Sees("This setup has no activities yet."));
    user.TakePicture("tune up no activities");
    user.Click("Next");
    EXPECT_EQ(user.TextOf("popup text"), kNone);
    user.Click("OK");
    EXPECT_EQ(program.Title(), "Tune up your activities");
    unsetenv("QZ_REMOTE");
}

// Also where no window manager hands it back, the keyboard returns to the main window when a dialog closes.
TEST_F(FilledSetup, TheKeyboardComesBackWhenADialogCloses)
{
    ASSERT_NO_FATAL_FAILURE(program->On("Main menu", {}));
    // As in the program, the main window owns the dialogs.
    CWinApp application("Setupmate");
    application.SetMainWnd(&program->dialog);
    bool closed = false;
    InNextDialog([&](CDialog&) {
        PressKeyWhereFocused(Key::kEscape);
        closed = true;
    });
    User().Click("RF setup");
    ASSERT_TRUE(PumpUntil([&] { return closed; }));
    EXPECT_TRUE(program->dialog.IsActiveWindow());
    PressKeyWhereFocused(Key::kUp);
    EXPECT_EQ(User().Focus(), "Themes and icons");
    application.SetMainWnd(nullptr);
}

// Enter in the name of a chosen activity finishes it, and the list of activities has the keyboard again.
TEST_F(FilledSetup, EnterFinishesAnActivitysNameAndStays)
{
    ASSERT_NO_FATAL_FAILURE(program->On("Main menu", {"Activities"}));
    const CString activities = program->Title();
    User().ClickIn("activities", "Watch DVD");
    const CString entry = program->Variable("sl00");
    User().Fill("ls_newn", "Films");
    User().Press(Key::kEnter);
    EXPECT_EQ(program->Title(), activities);
    EXPECT_EQ(program->Variable("sl00"), entry.Replaced("|Watch DVD|", "|Films|"));
    EXPECT_EQ(User().Focus(), "activities");
}

// Choosing a button and starting a move leave the tools where the mouse found them.
TEST_F(FilledSetup, TheArrangingToolsStayPut)
{
    ASSERT_NO_FATAL_FAILURE(program->On("Main menu", {"Tune up"}));
    ASSERT_NO_FATAL_FAILURE(program->On("Tune up", {"Arrange buttons", "Next"}));
    const CString move = "Move\x85";
    const CRect moveAt = User().RectOf(move);
    const CRect clearAt = User().RectOf("Clear");
    ASSERT_FALSE(moveAt.IsRectEmpty());
    User().Click("key 2");
    EXPECT_EQ(User().RectOf(move), moveAt);
    EXPECT_EQ(User().RectOf("Clear"), clearAt);
    User().Click(move);
    EXPECT_EQ(User().RectOf("Cancel the move"), moveAt);
    EXPECT_EQ(User().RectOf("Clear"), clearAt);
}

} // namespace
