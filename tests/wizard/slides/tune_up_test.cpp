// The tune-up slides, with the test in the movie's part.

#include "builder/action_list.h"
#include "support/living_room.h"
#include "support/test_data.h"

#include <QImage>
#include <unistd.h>

using namespace slide;
using testing::ElementsAre;

namespace {

// Device ids follow the order of the names given to SetUpDevices, TV then DVD; the activity made
// in the constructor is found under 0x101.
constexpr int kTv = 1;
constexpr int kPlayer = 2;
constexpr int kActivity = 0x101;

// GoogleTest builds a new fixture for each test, so each one starts from two devices and the Watch
// DVD activity, and drives the wizard through the inherited EngineDriver.
class TuneUp : public testing::Test, public EngineDriver {
protected:
    TuneUp()
    {
        // Dividing by ten drops the last digit, so any screen in the main menu's group of ten is
        // accepted. EXPECT is used because ASSERT macros cannot return from a constructor.
        EXPECT_EQ(SetUpDevices(*this, {"TV", "DVD"}) / 10, kMainMenu / 10);
        Send("cb_acti");
        // Adding the activity may lead to the punch-through question, which is answered here only
        // if it comes up.
        if (Set("sl00", "ADD 2|Watch DVD|DVD").Next() == kPunchThroughMode)
            Choose(2);
        // The pages about a single activity work on the programming device, so it has to be the
        // activity before a test opens one.
        wizard.SetProgrammingDevice(Device(kActivity));
    }

    R2DKLActionList Macro() { return Device(kActivity).GetMacro(true); }

    // Gives one entry per action in macro order, with an empty string for an action that has no
    // text, so positions can be compared too.
    CStringArray MacroTexts()
    {
        CStringArray texts;
        for (const R2DKLAction& action : Macro().GetActions())
            texts.push_back(CWActionList::GetActionText(action));
        return texts;
    }

    // Returned by reference, so what a test assigns reaches the wizard's own configuration.
    RemoteSettings& Settings() { return wizard.Config().remote; }
};

TEST_F(TuneUp, RemoteSettingsShowTheNearestStepAndStoreItsValue)
{
    struct Case {
        std::uint8_t brightness, screenOff, option3;
        const char *brig, *soff, *rbt3;
    };
    // Brightness 7 shows as place 1, and place 1 is stored as 10 further down; likewise 25 shows
    // as place 4, which stores 30. The rbt3 choice counts from one, so a stored 0 shows as "1".
    constexpr Case kCases[] = {{7, 25, 0, "1", "4", "1"}, {101, 60, 1, "11", "7", "2"}, {5, 4, 0, "0", "0", "1"}};
    for (const auto& [brightness, screenOff, option3, brig, soff, rbt3] : kCases) {
        Settings().brightness = brightness;
        Settings().screenOff = screenOff;
        Settings().option3 = option3;
        GoTo(kRemoteSettings);
        EXPECT_EQ(Get("brig"), brig);
        EXPECT_EQ(Get("soff"), soff);
        EXPECT_EQ(Get("rbt3"), rbt3);
        EXPECT_EQ(Get("bals"), "5|10|15|20|25|30");
    }

    Set("brig", "1").Set("soff", "4").Set("rbt3", "1").Set("batt", "").Set("boff", "99");
    // With no remote plugged in, Next stays on the page with a message, yet the values are already
    // stored, as the checks after Cancel show.
    ASSERT_EQ(Next(), kRemoteSettings);
    EXPECT_EQ(Get("titl"), "Not Connected");
    ASSERT_EQ(Press("Cancel") / 10, kMainMenu / 10);
    EXPECT_EQ(Settings().brightness, 10);
    EXPECT_EQ(Settings().screenOff, 30);
    EXPECT_EQ(Settings().option3, 0);
    // An empty choice is stored as 255.
    EXPECT_EQ(Settings().battery, 255);
    // A place past the list keeps what was stored.
    EXPECT_EQ(Settings().backlightOff, 5);
}

TEST_F(TuneUp, RemoteSettingsCountAsSentOnlyOnceTheRemoteHasThem)
{
    PlugIn();
    // A folder with the file's name blocks the write, which makes sending fail although the remote
    // is plugged in.
    CreateFolder(RemoteFolder() + "settings.bin/");
    GoTo(kRemoteSettings);
    ASSERT_EQ(Next(), kRemoteSettings);
    EXPECT_EQ(Get("titl"), "Not Sent");

    // rmdir removes only an empty folder, and once it is gone Retry can create the file.
    rmdir((RemoteFolder() + "settings.bin").c_str());
    ASSERT_EQ(Press("Retry"), kRemoteSettings);
    EXPECT_EQ(Popup(), 0);
    EXPECT_EQ(FileBytes(RemoteFolder() + "settings.bin"), Hex("1E 01 05 01 32 03 00 14"));
    // Sent once is enough.
    RemoveFile(RemoteFolder() + "settings.bin");
    EXPECT_EQ(Next() / 10, kMainMenu / 10);
    EXPECT_FALSE(FileExists(RemoteFolder() + "settings.bin"));
}

TEST_F(TuneUp, PassingThroughTheStepsKeepsEveryAction)
{
    // This is a handle to the stored macro, not a copy: actions added through it turn up in
    // MacroTexts, which fetches the macro again.
    const R2DKLActionList macro = Macro();
    macro.AddActionGeneric().SetAction_Delay(500);
    // Left without a kind, this action has no text, so the page cannot list it but must still keep
    // it.
    macro.AddActionGeneric();
    macro.AddActionGeneric().SetAction_Alias(Device(kPlayer).GetButtonByWizardButtonIndex(0, true));
    // The list joins its entries with the same bar, so this name checks that one entry is not
    // taken for two.
    Device(kPlayer).GetButtonByWizardButtonIndex(0, false).SetButtonName("IN|1");
    const CStringArray before = MacroTexts();
    // Three actions were added above, so a fourth shows that the activity brought at least one of
    // its own.
    ASSERT_GE(before.size(), 4u);

    GoTo(kActivitySteps);
    EXPECT_EQ(Next(), kTuneActivities);
    EXPECT_EQ(MacroTexts(), before);

    GoTo(kActivitySteps);
    Send("cb_addd");
    Send("cb_addd");
    EXPECT_TRUE(Get("dlst").EndsWith("|Delay: 300 msec|Delay: 300 msec"));
    // Emptying the list drops the delays and the alias, leaving just the page jump and the action
    // without text.
    Set("dlst", "");
    Next();
    // The page jump stays at the front, and what has no text stays where it was.
    const CStringArray after = MacroTexts();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_TRUE(after[0].StartsWith("Show page"));
    EXPECT_EQ(after[1], "");
}

TEST_F(TuneUp, TheButtonEditorSavesWhatIsTypedWithoutItsScratchPage)
{
    GoTo(kEditButtons);
    ASSERT_EQ(Get("devi"), "TV");
    EXPECT_TRUE(Device(kTv).IsExistingPage(kScratchPage));
    Set("bu01", "Films");
    prompts.files = {folder / "Den.duz"};
    Send("cb_save");
    EXPECT_EQ(Device(kTv).GetButtonByWizardButtonIndex(1, false).ButtonName(), "Films");

    R2DKLFile saved;
    ASSERT_TRUE(saved.ReadFile(wizard.Processor().filePath));
    // The saved file is read without the wizard, so the wizard's index is first turned into a page
    // and a button id.
    const PageAndButton where = ButtonIDToPageAndButton(WizardButtonIndexToButtonID(1));
    EXPECT_EQ(saved.GetDevice(kTv).GetButton(where.pageId, where.buttonId).ButtonName(), "Films");
    EXPECT_FALSE(saved.GetDevice(kTv).IsExistingPage(kScratchPage));
    EXPECT_TRUE(Device(kTv).IsExistingPage(kScratchPage));

    // Going back undoes what was changed since the device was shown.
    Send("cb_copy", "1");
    // The name returns to the button's earlier "TV", so even "Films" is undone, although it had
    // been saved to disk.
    Back();
    EXPECT_EQ(Device(kTv).GetButtonByWizardButtonIndex(1, false).ButtonName(), "TV");
}

TEST_F(TuneUp, DevicesWithEqualNamesKeepTheirOwnManagedInputs)
{
    // With equal names, only the device itself can tell which entry is which.
    Device(kPlayer).SetDeviceName("TV");
    Device(kTv).SetManagedInputs(true);
    Device(kPlayer).SetManagedInputs(false);
    GoTo(kManagedInputs);
    EXPECT_NE(Get("de00"), "");
    EXPECT_NE(Get("fl00"), "");
    // The movie swaps each device between its two places.
    const CString first = Get("de00");
    const CString second = Get("fl00");
    // The TV's entry moves from de00 to fl00 and the player's goes to de01, so the first list now
    // has a gap at its start.
    Set("de00", "").Set("fl00", first).Set("de01", second);
    Next();
    EXPECT_FALSE(Device(kTv).IsManagedInputs());
    EXPECT_TRUE(Device(kPlayer).IsManagedInputs());
}

TEST_F(TuneUp, APictureIsReplacedOnlyByOneThatConverts)
{
    const CString beach = folder / "holiday/Beach.jpg";
    CreateFolder(folder / "holiday/");
    // QImage does not create folders, so the folder has to exist before the save.
    ASSERT_TRUE(QImage(400, 300, QImage::Format_RGB32).save(beach.c_str(), "JPG"));

    GoTo(kSlideshow);
    Set("pic1", beach);
    ASSERT_EQ(Next(), kCustomise);
    const R2DKLDeviceEx photos = FindSlideshowDevice(wizard.File());
    ASSERT_TRUE(photos);
    const R2DKLImage image =
        photos.GetLCDPageByIndex(0).GetButton(R2Torv::kButtonPicture).GetBtnGraphic(0).GetImage(false);
    ASSERT_TRUE(image);
    EXPECT_EQ(image.GetImageType(), R2Torv::ImageType::PictureFile);
    // The 400 by 300 picture comes out at 176 by 220, whatever its own proportions.
    EXPECT_EQ(image.GetDimension(), (CSize{176, 220}));
    EXPECT_EQ(image.GetFileName(), "Beach.jpg");

    GoTo(kSlideshow);
    const CString copy = Get("pic1");
    EXPECT_TRUE(copy.EndsWith("/Beach.jpg.temp1"));
    EXPECT_TRUE(FileExists(copy));
    // The extension promises a picture but the content is plain text, so conversion fails and
    // Beach.jpg has to survive.
    PutFile(folder / "broken.png", "not a picture");
    Set("pic1", folder / "broken.png");
    Next();
    EXPECT_FALSE(FileExists(copy));
    EXPECT_EQ(
        photos.GetLCDPageByIndex(0).GetButton(R2Torv::kButtonPicture).GetBtnGraphic(0).GetImage(false).GetFileName(),
        "Beach.jpg");

    // A place further on gets a page of its own.
    GoTo(kSlideshow);
    Set("pic6", beach);
    Next();
    // Page indexes count from zero, so pic6 is page 5.
    EXPECT_TRUE(photos.GetLCDPageByIndex(5).GetButton(R2Torv::kButtonPicture));

    GoTo(kSlideshow);
    // With its last pictures gone, the slideshow device itself is removed.
    Set("pic1", "").Set("pic6", "");
    Next();
    EXPECT_FALSE(FindSlideshowDevice(wizard.File()));
}

TEST_F(TuneUp, MenusRememberTheirChoiceAndLeadOn)
{
    GoTo(kTuneUp);
    EXPECT_EQ(Get("rbtn"), "1");
    EXPECT_EQ(Choose(3), kArrangeButtons);
    GoTo(kTuneUp);
    EXPECT_EQ(Get("rbtn"), "3");

    struct Case {
        int choice, expected;
    };
    for (const auto& [choice, expected] : {Case{1, kActivityPower}, Case{5, kInputReport}, Case{6, kManagedInputs},
                                           Case{7, kActivitySteps}, Case{10, kSystemOff}}) {
        // Each choice leaves the menu, so it is opened again for every case.
        GoTo(kTuneActivities);
        EXPECT_EQ(Choose(choice), expected) << choice;
        if (choice == 5) {
            EXPECT_EQ(wizard.Processor().memory.programmingMode, ProgrammingMode::Review);
        }
    }
    GoTo(kTuneActivities);
    EXPECT_EQ(Get("dlst"), "Watch DVD");
    EXPECT_EQ(Choose(11), kTuneOneActivity);
}

TEST_F(TuneUp, TheDelayReviewWritesOnlyWhatIsKnown)
{
    wizard.Config().tvDeviceId = kTv;
    wizard.Config().audioDeviceId = kPlayer;
    // Set before the page opens, so a value still reading "old" afterwards was not written by it.
    Set("del1", "old").Set("del2", "old");
    GoTo(kDelaysByDownload);
    EXPECT_EQ(Get("inp1"), "<n/a>");
    EXPECT_EQ(Get("inp2"), "<n/a>");
    EXPECT_EQ(Get("del2"), "old");
    EXPECT_EQ(Get("fsen"), "1");

    Device(kPlayer).GetInputsMetadata().AddMetadata().SetName("HDMI 1");
    Device(kPlayer).GetInputsMetadata().SetInterstepDelay(1500);
    GoTo(kDelaysByDownload);
    EXPECT_EQ(Get("inp2"), "HDMI 1");
    // 1500 milliseconds become 1.5 seconds, padded with a space in front.
    EXPECT_EQ(Get("del2"), " 1.5");
    EXPECT_EQ(Next(), kTuneOneActivity);
}

TEST_F(TuneUp, OneActivitysMenuIsAboutTheProgrammingDevice)
{
    GoTo(kTuneOneActivity);
    EXPECT_EQ(Get("devi"), "Watch DVD");
    EXPECT_EQ(Get("dlst"), "Watch DVD");
    EXPECT_EQ(Choose(3), kPunchThroughDevice);
}

// After Arrange buttons the question is one activity or all of them; where there is none, it says so and stays.
TEST_F(TuneUp, TheChoiceOfActivityMenusNeedsAnActivity)
{
    GoTo(kTuneUpChoice);
    EXPECT_EQ(Choose(1), kTuneOneActivity);
    GoTo(kTuneUpChoice);
    EXPECT_EQ(Choose(2), kTuneActivities);

    // The fixture already has an activity, so a second driver with just a TV is needed here.
    EngineDriver without;
    SetUpDevices(without, {"TV"});
    for (const int choice : {1, 2}) {
        without.GoTo(kTuneUpChoice);
        EXPECT_EQ(without.Choose(choice), kTuneUpChoice) << choice;
        EXPECT_EQ(without.PopupText(), "This setup has no activities yet. Add one under Activities, in the main menu.");
        // The message is closed before the next round opens the page again.
        without.Press("OK");
    }
}

} // namespace
