// The whole program, by real clicks and keys.

#include "app/application.h"
#include "app/running_program.h"
#include "platform/files/file_system.h"
#include "platform/instance_lock.h"
#include "support/input.h"
#include "support/recorders.h"
#include "wizard/dialogs/help_window.h"
#include "wizard/dialogs/rf_setup.h"
#include "wizard/model/device.h"
#include "wizard/model/remote_file.h"
#include "wizard/processor.h"

#include <QWidget>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Leads from the first screen to the brand question. A failed ASSERT in these helpers leaves only
// the helper, so the test wraps each call to stop as well.
void NameATelevisionAndAPlayer(RunningProgram& program)
{
    const MovieUser& user = program.user;
    ASSERT_EQ(program.Title(), "Set up your remote");
    user.Click("Next");
    user.Type("TV");
    user.Press(Key::kEnter);
    user.Type("Films");
    user.Click("Next");

    // Tab has to visit the three lists in this order.
    for (const char* list : {"devices", "categories", "kinds"}) {
        EXPECT_EQ(user.Focus(), list);
        user.Press(Key::kTab);
    }
    // Turned down on purpose: a category is still lacking, and the choice of a DVD player below
    // supplies it.
    user.Click("Next");
    EXPECT_EQ(user.TextOf("popup text"), "Please select category for each of your devices");
    user.Press(Key::kEnter);
    user.ClickIn("categories", "DVD");
    user.ClickIn("kinds", "DVD Player");
    user.Click("Next");

    EXPECT_EQ(program.Title(), "Which devices have inputs to switch?");
    user.Click("Next");
}

void GiveBrandsAndModels(RunningProgram& program)
{
    const MovieUser& user = program.user;
    ASSERT_EQ(program.Title(), "What brand is your TV?");
    // Misspelt on purpose, so that the brand is reached through the suggestion.
    user.Type("samsnug");
    user.Press(Key::kEnter);
    EXPECT_TRUE(user.Sees("Did you mean 'SAMSUNG'?"));
    user.Click("Continue");
    user.Click("LN40C530");
    EXPECT_TRUE(user.Sees("code set 011"));
    user.Click("Next");
    user.Click("Test later");
    // Ticked already on a new setup.
    user.Click("Next");

    ASSERT_EQ(program.Title(), "What brand is your Films?");
    // Typing narrows the list, so a brand that does not match can no longer be clicked.
    user.Type("son");
    EXPECT_FALSE(user.CanUse("PHILIPS"));
    user.Click("SONY");
    user.Click("Next");
    // Entered in lower case and confirmed by Enter alone. No test question follows for this
    // device, as the next helper expects the main menu at once.
    user.Type("dvp-ns50p");
    user.Press(Key::kEnter);
}

void ChooseThemeAndIcons(RunningProgram& program)
{
    const MovieUser& user = program.user;
    ASSERT_EQ(program.Title(), "Main menu");
    user.Click("Themes and icons");
    user.Click("Woodwork");
    user.Click("Next");
    // Keys count from 0, so this is "Films", the second device named. Moving it up puts it ahead
    // of "TV", which the reopened file has to show.
    user.Click("key 1");
    user.Click("Activities/Watch Movie");
    user.Click("Move up");
    user.Click("Next");
    EXPECT_EQ(program.Title(), "Main menu");
}

void ReachTheFirstDeviceByRadioOnly(RunningProgram& program)
{
    bool done = false;
    // Arranged before the click that opens the dialog, since the steps run while the dialog is up.
    InNextDialog([&](CDialog& dialog) {
        const auto& devices = static_cast<CListCtrl&>(*dialog.GetDlgItem(CDlgRFSetup::kDeviceList));
        Click(devices, devices.GetSubItemRect(0, 1).CenterPoint());
        PickFromDropDown("RF");
        ClickItem(dialog, IDOK);
        done = true;
    });
    program.user.Click("RF setup");
    // The wait also keeps "done" alive for the handler, which writes to it by reference.
    ASSERT_TRUE(PumpUntil([&] { return done; }));
}

TEST(FirstSetup, IsSavedAndFoundAgain)
{
    const PrivateFolder folder;
    // The blank and the two-byte UTF-8 letter take the path through saving, the command line and
    // reading with more than plain ASCII.
    const CString path = folder / "Wohnzimmer \xC3\xBC.duz";
    RecordedPrompts prompts;
    // The answer to the file dialog, which comes up because a new setup has no path to save to.
    prompts.files = {path};
    {
        // The block destroys the first program before the second starts, so that only the saved
        // file carries anything over.
        RunningProgram program;
        ASSERT_NO_FATAL_FAILURE(NameATelevisionAndAPlayer(program));
        ASSERT_NO_FATAL_FAILURE(GiveBrandsAndModels(program));
        ASSERT_NO_FATAL_FAILURE(ChooseThemeAndIcons(program));
        ASSERT_NO_FATAL_FAILURE(ReachTheFirstDeviceByRadioOnly(program));
        program.user.Click("Exit");
        program.user.Click("Save and Exit");
        EXPECT_TRUE(program.HasEnded());
    }

    RunningProgram program({path});
    ASSERT_EQ(program.Title(), "Main menu");
    program.user.Click("Themes and icons");
    EXPECT_EQ(program.Variable("dvth"), "Woodwork");
    // The icon clicked as "Activities/Watch Movie" is reported with a backslash. The extra
    // parentheses keep the commas of the braced list from splitting the macro's arguments.
    EXPECT_THAT((CStringArray{program.Variable("de00"), program.Variable("fl00"), program.Variable("de01"),
                              program.Variable("fl01")}),
                ElementsAre("Films", "Activities\\Watch Movie", "TV", "TV\\TV"));
    // Neither run may have raised a message, such as a failed save or an overwrite question.
    EXPECT_THAT(prompts.Texts(), ElementsAre());

    constexpr int kPowerOn = 273;
    const auto devices = program.dialog.Wizard().File().GetMenuDevices(ListKind::Devices);
    ASSERT_EQ(devices.size(), 2u);
    // Exactly one device was switched to "RF" in the dialog, so one flag is 0 and the other device
    // keeps its own setting.
    EXPECT_EQ(std::ranges::count(devices, 0, [](const auto& device) { return device.GetRFInfo()->irFlag; }), 1);
    // One action on each power key shows that both code sets survived the file, the one tested for
    // later and the one found by typing.
    for (const auto& device : devices)
        EXPECT_EQ(device.GetButton(1, kPowerOn).GetBeforeActionList(false).GetCount(), 1);
}

TEST(MainWindow, ClosingFromTheDesktopAsksFirst)
{
    RunningProgram program;
    program.dialog.Widget()->close();
    program.user.Click("Cancel");
    program.user.Press(Key::kEscape);
    EXPECT_FALSE(program.HasEnded());

    // The question waits for a box that is open, whose answer is not taken for its own.
    program.user.Click("About");
    // Lets the box open first, so that the close request meets it and has to hold its question
    // back.
    PumpMessages();
    program.dialog.Widget()->close();
    program.user.Click("OK");
    EXPECT_FALSE(program.HasEnded());
    program.user.Click("Exit Without Saving");
    EXPECT_TRUE(program.HasEnded());
}

TEST(MainWindow, TheHelpWindowTakesTheKeyboardWhileItShows)
{
    RunningProgram program;
    program.user.Click("Next");
    // Kept to show that the Esc which closes the help leaves the slide where it was.
    const CString names = program.Title();
    const CDlgWizardHelp& help = program.dialog.Wizard().Processor().SlideHelp();
    program.user.Press(Key::kF1);
    ASSERT_TRUE(help.IsWindowVisible());
    EXPECT_TRUE(help.IsActiveWindow());

    // The first Esc closes the help, and is not taken for Back; the next is.
    PressKeyWhereFocused(Key::kEscape);
    EXPECT_FALSE(help.IsWindowVisible());
    EXPECT_EQ(program.Title(), names);
    // The main window has to be active again, or the second Esc would not reach the movie as Back.
    EXPECT_TRUE(program.dialog.IsActiveWindow());
    PressKeyWhereFocused(Key::kEscape);
    EXPECT_EQ(program.Title(), "Set up your remote");
}

TEST(MainWindow, ShowsTheModelAndTheSimulatedRemote)
{
    const PrivateFolder remote;
    // Set before the program starts, and removed at the end because the environment is shared by
    // the whole test process.
    setenv("QZ_REMOTE", remote.Path().c_str(), 1);
    RunningProgram program({"_YK34_"});
    EXPECT_EQ(program.dialog.GetWindowText(), "YK34 Setupmate");
    // The connection is noticed only while messages are handled, hence the wait.
    EXPECT_TRUE(PumpUntil([&] { return program.user.TextOf("connection") == "Simulated remote connected"; }));
    unsetenv("QZ_REMOTE");
}

TEST(Program, RefusesToRunTwice)
{
    // Has to equal the caption of the default model, which a start without arguments uses.
    const InstanceLock first("QZ-520 Setupmate");
    CYKF34App second;
    // Catches the message, so that the test does not wait for someone to answer it.
    const RecordedPrompts prompts;
    EXPECT_EQ(second.Main(0, nullptr), 1);
    EXPECT_THAT(prompts.Texts(), ElementsAre("QZ-520 Setupmate is already running."));
}

} // namespace
