/*
 * Walks the engine through the setup of devices as a user would: names, categories, inputs, brand,
 * model, the question about testing and the main menu, then saving, opening and renaming files.
 * The fixture's driver holds the engine, a folder for the files and the queued answers to file and
 * message prompts, so a prompt's answer must be in place before the command that raises it. Most
 * calls return the screen reached, and the tests compare that along with the movie variables, the
 * device data and the files written.
 */
#include "support/engine_driver.h"
#include "support/test_data.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using namespace slide;

namespace {

// Every test gets a driver of its own. A failed ASSERT in a helper leaves only that helper, so the
// test itself runs on from wherever the road stopped.
class SetupRoad : public testing::Test {
protected:
    // From the welcome to the first device's brand.
    void NameDevices(const CStringArray& names)
    {
        user.GoTo(kWelcome);
        user.Choose(1);
        // Rows count from 0 and devices from 1: de00 is the name of Device(1).
        for (int row = 0; row < std::ssize(names); ++row)
            user.Set(RowVariable("de", row), names[row]);
        ASSERT_EQ(user.Next(), kCategories);
        ASSERT_EQ(user.Next(), kManagedInputs);
        ASSERT_EQ(user.Next(), kBrand);
    }

    void SetUpTvAndDvd()
    {
        NameDevices({"TV", "DVD"});
        ASSERT_EQ(user.Set("bran", "Sony").Next(), kModel);
        ASSERT_EQ(user.Set("mono", "KDL-40V2500").Next(), kTestDecision);
        ASSERT_EQ(user.Get("chek"), "1");
        ASSERT_EQ(user.Choose(1), kBrand);
        // The box was left ticked: testing later holds for the next device too.
        ASSERT_EQ(user.Set("bran", "Sony").Next(), kModel);
        // No question about testing this time, and no device is left, so the main menu follows at
        // once.
        ASSERT_EQ(user.Set("mono", "DVP-NS50P").Next(), kMainMenuQZ520);
    }

    // Meant for a setup that has no file yet, which is when saving asks for a name. Give the name
    // with its ending: saving adds .duz where it lacks, and the returned path would then not be
    // the file written.
    CString SaveAs(const CString& name)
    {
        user.prompts.files = {user.folder / name};
        user.Send("cb_save");
        return user.folder / name;
    }

    int Open(const CString& path)
    {
        user.GoTo(kOpenFile);
        // Queued before Next, which is the step that asks for the file.
        user.prompts.files = {path};
        return user.Next();
    }

    EngineDriver user;
};

} // namespace

TEST_F(SetupRoad, MainMenuIsGreyedUntilEveryDeviceIsSetUp)
{
    NameDevices({"TV", "DVD"});
    // Two flags read as one text: fmai is already 1 while fmok stays 0 until the last device is
    // done.
    EXPECT_EQ(user.Get("fmai") + user.Get("fmok"), "10");
    EXPECT_EQ(user.Send("cb_main"), kBrand);
    ASSERT_EQ(user.Set("bran", "Sony").Next(), kModel);
    ASSERT_EQ(user.Set("mono", "KDL-40V2500").Next(), kTestDecision);
    // Unticked, so the choice holds for this device only and the question comes again for the DVD
    // player below.
    user.Set("chek", "0");
    user.Choose(1);
    EXPECT_EQ(user.Get("fmok"), "0");
    ASSERT_EQ(user.Set("bran", "Sony").Next(), kModel);
    ASSERT_EQ(user.Set("mono", "DVP-NS50P").Next(), kTestDecision);
    // The last device has its model, but it counts as set up only after the question about testing
    // is answered.
    EXPECT_EQ(user.Get("fmok"), "0");
    user.Choose(1);
    ASSERT_EQ(user.Screen(), kMainMenuQZ520);
    EXPECT_EQ(user.Get("fmai") + user.Get("fmok"), "11");
}

TEST_F(SetupRoad, CleansTypedNames)
{
    NameDevices({"  TV\r", "", "AVR in the living room", "a|b DVD"});
    user.GoTo(kDeviceNamesWithImport);
    EXPECT_EQ(user.Get("de00"), "TV");
    // Cut after 16 characters; the row left empty above does not move the later names up.
    EXPECT_EQ(user.Get("de02"), "AVR in the livin");
    // A bar separates the entries in lists such as dlst, so it cannot stay inside a name.
    EXPECT_EQ(user.Get("de03"), "a/b DVD");
}

TEST_F(SetupRoad, NeedsADeviceAndACategoryForEach)
{
    user.Choose(1);
    EXPECT_EQ(user.Next(), kDeviceNamesWithImport);
    EXPECT_EQ(user.PopupText(), "Please create least one device.");
    user.Press("OK");
    user.Set("de05", "Thing").Next();
    // The first Next shows the categories, where "Thing" has none assigned; the second is refused
    // and stays there.
    EXPECT_EQ(user.Next(), kCategories);
    EXPECT_EQ(user.PopupText(), "Please select category for each of your devices");
}

TEST_F(SetupRoad, OnlyANewCategoryStartsADeviceAgain)
{
    SetUpTvAndDvd();
    // An icon that setting up would not have chosen serves as a marker: if the TV were started
    // again, it would be gone.
    user.Device(1).SetDeviceIconFileName("TV\\Monitor.png", true);
    user.GoTo(kCategories);
    user.Set("sl01", "VCR").Next();
    EXPECT_EQ(GetButtonIcon(user.Device(1).GetDeviceButton()), "TV\\Monitor");
    // Only the device whose category changed is asked for its brand again.
    EXPECT_EQ(user.Next(), kBrand);
    EXPECT_EQ(user.Get("devi"), "DVD");
}

TEST_F(SetupRoad, DevicesOfOneNameKeepTheirOwnInputsFlag)
{
    NameDevices({"TV", "TV"});
    user.Back();
    // The second of two equal names gets a number, but both flags were set while the names typed
    // were the same.
    ASSERT_EQ(user.Get("de01"), "TV (2)");
    user.Set("de00", "").Next();
    // Emptying the row clears the flag of device 1 alone, so the flag has to follow the device and
    // not its name.
    EXPECT_FALSE(user.Device(1).IsManagedInputs());
    EXPECT_TRUE(user.Device(2).IsManagedInputs());
}

TEST_F(SetupRoad, SuggestsTheNearestBrandAndLoadsTheModelsCodes)
{
    NameDevices({"TV"});
    // The blanks around the name are dropped before the nearest brand is looked for.
    user.Set("bran", " Samsnug ").Next();
    EXPECT_THAT(user.PopupText().str(), HasSubstr("Did you mean 'SAMSUNG'?"));
    ASSERT_EQ(user.Press("Continue"), kModel);

    user.wizard.OnFlashCommand("0150_select", "LN40C530");
    // The entry chosen from the list carries its setup number at the end: #011 here is the 11 that
    // the volume button's code must show below.
    EXPECT_EQ(user.Get("mono"), "LN40C530          #011");
    ASSERT_EQ(user.Next(), kTestDecision);
    const R2DKLActionIRCode volumeUp =
        user.Device(1).GetButtonByWizardButtonIndex(56, false).GetBeforeActionList(false).GetActionIRCodeAt(0);
    EXPECT_TRUE(volumeUp.IsPrep44());
    EXPECT_EQ(volumeUp.GetPrepSetupNumber(), 11);
}

TEST_F(SetupRoad, StartingAnewAsksBeforeTheDevicesAreLost)
{
    user.GoTo(kWelcome);
    // The screen number is kept to check that both answers of the box lead back to this same
    // slide.
    const int names = user.Choose(1);
    // Straight back from the names just typed.
    ASSERT_EQ(user.Set("de00", "TV").Set("de01", "DVD").Back(), kWelcome);

    EXPECT_EQ(user.Choose(1), kWelcome);
    EXPECT_THAT(user.PopupText().str(), HasSubstr("will be lost"));
    EXPECT_EQ(user.Get("b2cl"), "2") << "keeping them is what Enter does";
    EXPECT_EQ(user.Press("Keep Them"), names);
    EXPECT_EQ(user.Get("de00") + "|" + user.Get("de01"), "TV|DVD");
    // Going back was enough to store the typed names, so keeping them loses nothing.
    EXPECT_EQ(user.Device(2).GetDeviceName(), "DVD");

    // Only Next removes a device whose row was emptied.
    ASSERT_EQ(user.Set("de00", "").Back(), kWelcome);
    EXPECT_EQ(user.Device(1).GetDeviceName(), "TV");
    user.Choose(1);
    EXPECT_EQ(user.Press("Start Anew"), names);
    EXPECT_EQ(user.Get("de00"), "");
    EXPECT_FALSE(user.Device(1));
    // An empty setup has nothing to lose.
    ASSERT_EQ(user.Back(), kWelcome);
    EXPECT_EQ(user.Choose(1), names);
    EXPECT_EQ(user.PopupText(), "");
}

TEST_F(SetupRoad, AModelThatTheDatabaseLacksStillNamesTheDevice)
{
    NameDevices({"Soundbar", "TV"});
    // A brand that it lacks, then a model that a brand it has lacks.
    ASSERT_EQ(user.Set("bran", "Zorblatt").Next(), kBrand);
    ASSERT_EQ(user.Press("Enter"), kModel);
    EXPECT_EQ(user.Get("mono"), "");
    // With a brand that is itself unknown, the model is accepted without a further question; for
    // SONY below, the unknown model has to be confirmed first.
    ASSERT_EQ(user.Set("mono", " ZB 100 ").Next(), kSearchOrLearn);
    ASSERT_EQ(user.Choose(2), kButtonNames);
    user.Next();
    user.Press("Skip this Device for Now");
    ASSERT_EQ(user.Press("OK"), kBrand);
    ASSERT_EQ(user.Set("bran", "SONY").Next(), kModel);
    ASSERT_EQ(user.Set("mono", "Q").Next(), kModel);
    EXPECT_THAT(user.PopupText().str(), HasSubstr("The model name 'Q' is not in the database"));
    ASSERT_EQ(user.Press("Enter"), kSearchOrLearn);

    // Reads the names from the saved file in a second engine, so they must have been stored and
    // not merely shown.
    EngineDriver again({SaveAs("Lounge.duz")});
    EXPECT_THAT(GetDeviceDescription(again.Device(1)).str(), StartsWith("Soundbar - Zorblatt, ZB 100"));
    EXPECT_THAT(GetDeviceDescription(again.Device(2)).str(), StartsWith("TV - SONY, Q"));
}

TEST_F(SetupRoad, ALongModelNameIsNotTakenForASetupNumber)
{
    NameDevices({"TV"});
    user.Set("bran", "SONY").Next();
    // Apart from the blanks this is KDL-40V2500, and it has to be found as that model even though
    // it ends in digits.
    user.Set("mono", "KDL - 40 V 2500").Next();
    EXPECT_EQ(user.Screen(), kTestDecision);
}

TEST_F(SetupRoad, AModelWithoutCodesLeadsToTheSearch)
{
    NameDevices({"TV"});
    user.Set("bran", "ZENITH").Next();
    // Emptied so that front() is the first slide asked for after the model, whatever slides follow
    // it.
    user.asked.clear();
    user.Set("mono", "[ZENITH 1]").Next();
    ASSERT_FALSE(user.asked.empty());
    EXPECT_EQ(user.asked.front(), kSearchOrLearn);
    EXPECT_FALSE(user.wizard.HasCompletedManualOperation());
}

TEST_F(SetupRoad, MovingADeviceTakesItsButtonAndItsRoleAlong)
{
    SetUpTvAndDvd();
    user.GoTo(kIcons);
    // The first move makes the two devices change places, the second takes the TV from row 1 to
    // row 9. The other three have a row out of range or no number at all and must change nothing.
    for (const auto& [from, to] : {std::pair("0", "1"), {"1", "9"}, {"0", "24"}, {"-1", "0"}, {"x", "0"}})
        user.Set("sour", from).Set("targ", to).Send("li_swit");

    EXPECT_EQ(user.Device(1).DeviceName(), "DVD");
    EXPECT_FALSE(user.Device(2));
    const R2DKLButton button = user.Device(10).GetDeviceButton();
    EXPECT_EQ(button.ButtonName(), "TV");
    // The button's jump names its device by id, so it has to be rewritten to 10 along with the
    // move, or it would open the wrong device.
    EXPECT_EQ(button.GetBeforeActionList(false).GetActionGenericAt(0).GetValue_PageJump().deviceId, 10);
    EXPECT_EQ(button.GetPosition(), (CRect{90, 26, 174, 80}));
    EXPECT_EQ(user.wizard.Config().tvDeviceId, 10);
    // Only the DVD player is left on the first page; the TV's button went to another page with its
    // row.
    EXPECT_EQ(user.wizard.File().GetMainDevice(ListKind::Devices).GetLCDPageByIndex(0).GetCount(), 1);
}

TEST_F(SetupRoad, ThemesAndIconsStayInsideTheirFolders)
{
    SetUpTvAndDvd();
    user.Send("cb_cust");
    user.Set("dvth", "Red").Send("cb_acti");
    // The path is not accepted as a theme, so the activities keep Alpha, while Red is taken for
    // the devices.
    ASSERT_EQ(user.Set("acth", "../../etc").Next(), kIcons);
    EXPECT_THAT(user.Get("rela").str(), HasSubstr("|\\auxillary"));
    EXPECT_THAT(user.Get("rela").str(), Not(HasSubstr("|TV\\TV|")));
    // One refused and one valid icon in the same step: the first device keeps TV\TV and the second
    // still gets CD\CD.
    EXPECT_EQ(user.Set("fl00", "..\\..\\secret").Set("fl01", "CD\\CD").Next(), kMainMenuQZ520);

    EXPECT_EQ(user.wizard.Config().styles, (MenuStyles{{"Red"}, {"Alpha"}}));
    EXPECT_EQ(GetButtonIcon(user.Device(1).GetDeviceButton()), "TV\\TV");
    EXPECT_EQ(GetButtonIcon(user.Device(2).GetDeviceButton()), "CD\\CD");
}

TEST_F(SetupRoad, AFileNamedAtStartOpensOnTheMainMenu)
{
    SetUpTvAndDvd();
    // The name has a letter outside ASCII, so this also checks that such a path survives both
    // saving and opening at start.
    EngineDriver again({SaveAs("Wohnzimmer ü.duz")});
    EXPECT_EQ(again.Screen(), kMainMenuQZ520);
    EXPECT_EQ(again.Get("fpre"), "0");
    EXPECT_EQ(again.Device(2).GetPreprogrammedModelName(), "DVP-NS50P");
}

TEST_F(SetupRoad, SaveAfterAFailedOrCancelledOpenTouchesNeitherFile)
{
    SetUpTvAndDvd();
    const CString mine = SaveAs("mine.duz");
    PutFile(user.folder / "damaged.duz", "not a setup");

    Open(user.folder / "damaged.duz");
    EXPECT_THAT(user.prompts.Texts().back().str(), HasSubstr("damaged.duz"));
    // The damaged file must not have replaced the setup in memory.
    EXPECT_TRUE(user.Device(2));
    user.Send("cb_save");
    // Had the failed open taken over the path, this save would have overwritten the damaged file.
    EXPECT_EQ(FileText(user.folder / "damaged.duz"), "not a setup");

    const Bytes saved = FileBytes(mine);
    user.GoTo(kWelcome);
    user.Choose(2);
    user.Send("cb_save");
    EXPECT_EQ(FileBytes(mine), saved);
}

TEST_F(SetupRoad, ANewNameOverwritesOnlyOnceConfirmed)
{
    SetUpTvAndDvd();
    const CString other = user.folder / "Télé.duz";
    PutFile(other, "other");
    Open(SaveAs("mine.duz"));
    user.Press("New File Name");
    // The movie sends each accented letter as the single byte E9, and the engine must still find
    // the file called Télé.duz.
    user.Set("name", "T\xE9l\xE9").Press("OK");
    EXPECT_EQ(user.PopupText(), "The file is already existing. Overwrite?");
    user.Press("No");
    EXPECT_EQ(user.wizard.GetFileName(), "mine.duz");
    EXPECT_EQ(FileText(other), "other");

    // After No the box with the typed name is still there, so OK asks the same question again.
    user.Press("OK");
    EXPECT_EQ(user.Press("Yes"), kMainMenuQZ520);
    EXPECT_TRUE(R2DKLFile().ReadFile(other));
}

TEST_F(SetupRoad, SaveAsAsksAboutTheFileThatWillBeWritten)
{
    PutFile(user.folder / "taken.duz", "other");
    user.GoTo(kFileName);
    // Chosen without an ending: taken.duz is what would be written, so that is the file whose
    // existence must be noticed.
    user.prompts.files = {user.folder / "taken"};
    user.prompts.answers = {Answer::No};
    EXPECT_EQ(user.Next(), kFileName);
    EXPECT_THAT(user.prompts.Texts(), ElementsAre("Overwrite existing file?"));
    EXPECT_EQ(user.prompts.fileRequests.front().fileName, "My QZ-520 Test Drive.duz");
    EXPECT_EQ(FileText(user.folder / "taken.duz"), "other");
    // Declining leaves the setup without a name; the refused one must not stick.
    EXPECT_EQ(user.wizard.GetFileName(), "");
}

TEST_F(SetupRoad, KeepingTheFileNameLeadsOn)
{
    user.wizard.Processor().useExistingFile = true;
    user.GoTo(kSameRoom);
    user.Choose(2);
    EXPECT_EQ(user.Press("Continue with the Same File Name"), kDeviceNamesWithImport);
    EXPECT_FALSE(user.wizard.Config().sameRoom);
}

TEST_F(SetupRoad, ANewNameThatCannotBeWrittenKeepsTheOldOne)
{
    SetUpTvAndDvd();
    const CString mine = SaveAs("mine.duz");
    // A folder of that name stands in the way, so the file cannot be written.
    CreateFolder(user.folder / "blocked.duz");
    user.wizard.Processor().useExistingFile = true;
    // The first round fails and keeps mine.duz, the second succeeds and moves on to den.duz. Both
    // lead on to the device names.
    for (const auto& [name, kept] : {std::pair("blocked", "mine.duz"), {"den", "den.duz"}}) {
        user.GoTo(kSameRoom);
        user.Choose(1);
        user.Press("New File Name");
        EXPECT_EQ(user.Set("name", name).Press("OK"), kDeviceNamesWithImport);
        EXPECT_EQ(user.wizard.GetFileName(), kept);
        EXPECT_EQ(user.wizard.Processor().filePath, user.folder / kept);
    }
    // One message for two rounds: only the blocked name failed.
    EXPECT_THAT(user.prompts.Texts(), ElementsAre("Failed to save file!"));
    EXPECT_TRUE(R2DKLFile().ReadFile(user.folder / "den.duz"));
}

TEST_F(SetupRoad, TestingNowWaitsForTheRemote)
{
    NameDevices({"TV"});
    user.Set("bran", "SONY").Next();
    ASSERT_EQ(user.Set("mono", "KDL-40V2500").Next(), kTestDecision);
    user.Choose(2);
    EXPECT_EQ(user.Get("titl"), "Not Connected");
    // Nothing is plugged in yet, so a retry has to show the same box again.
    user.Press("Retry");
    EXPECT_EQ(user.Get("titl"), "Not Connected");

    user.PlugIn();
    user.asked.clear();
    user.Press("Retry");
    ASSERT_FALSE(user.asked.empty());
    EXPECT_EQ(user.asked.front(), kTestButtonsLive);
}

TEST_F(SetupRoad, ADeviceOfItsOwnForTheVolumeIsAskedForAfterTheTest)
{
    NameDevices({"TV", "DVD"});
    // With this setting each device is asked which device its volume buttons should control.
    user.wizard.Config().punchThrough = PunchThrough::ChosenEach;
    for (const char* model : {"KDL-40V2500", "DVP-NS50P"}) {
        user.Set("bran", "SONY").Next();
        user.Set("mono", model).Next();
        user.Set("chek", "0");
        user.Choose(2);
        ASSERT_EQ(user.Press("Cancel, I'll test later"), kPunchThroughDevice);
        // The first round answers for the TV and goes on to the next brand; the second stops at
        // the DVD player's question, which is answered below.
        if (user.Get("devi") == "DVD")
            break;
        EXPECT_EQ(user.Next(), kBrand);
    }
    const CStringArray entries = Split(user.Get("dlst").str(), '|');
    // The list holds full descriptions, so the TV is found by how its entry begins.
    const auto tv = std::ranges::find_if(entries, [](const CString& entry) { return entry.StartsWith("TV - SONY"); });
    ASSERT_NE(tv, entries.end()) << user.Get("dlst").str();
    user.Set("devi", *tv);
    user.asked.clear();
    user.Next();
    // The entry chosen by its text must be stored as the TV's device number, 1.
    EXPECT_EQ(user.Device(2).GetPunchThrough(kVolumePunchThrough), 1);
    EXPECT_EQ(user.asked.front(), kActivitiesDone);
}
