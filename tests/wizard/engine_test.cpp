/*
 * Checks the saved settings block, the slide history, text wrapping and the category table
 * directly, then the engine itself through commands. The block tests write a configuration to
 * memory, compare the bytes and read them back. The engine tests use EngineDriver, which sends
 * controls, sets movie variables and reports the screen or box that results. A box has to be
 * answered before the next step counts, so the order of Send, Press and GoTo matters in those
 * tests.
 */
#include "remotefile/gen2/archive.h"
#include "support/damage_sweep.h"
#include "support/engine_driver.h"
#include "support/test_data.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Takes the bytes while the archive is still open, so the result holds just what has reached the
// file by the end of SaveFile.
Bytes BlockOf(CWizardConfigEx& config)
{
    CMemFile file;
    R2VZObjArchive archive(file, CArchive::store);
    config.SaveFile(archive);
    return file.Data();
}

// LoadFile has to return true here for damaged and foreign blocks too, because the tests below
// pass those through this helper as well.
CWizardConfigEx Loaded(ByteView block)
{
    CMemFile file(block);
    R2VZObjArchive archive(file, CArchive::load);
    CWizardConfigEx config;
    // Assigned before the load, so a loader that left the field alone would hand back false.
    config.sameRoom = false;
    EXPECT_TRUE(config.LoadFile(archive));
    return config;
}

} // namespace

TEST(WizardBlock, HasItsLayoutAndSurvivesDamage)
{
    CWizardConfigEx fresh;
    EXPECT_EQ(BlockOf(fresh), Hex("01 FF 01 FF 01  1E 01 05 01 32 03 00 14  0000 0000 0000  0000 0000 0000  0C00"
                                  "00 00 00 00  0000  0000 0000 0000  06 57696E746572 05 416C706861  0000"));

    CWizardConfigEx config;
    config.tvDeviceId = 2;
    config.setupKind = 3;
    config.styles.activities.largeText = true;
    config.SetProgrammingDevice(0x101, R2Torv::kGroupActivities);
    // The 5 lands in the current status and in the history entry, so 0500 shows up in the first
    // and in the last line of the expected bytes.
    config.PushHistory(330, 5);
    const Bytes block = BlockOf(config);
    EXPECT_EQ(block, Hex("01 FF 01 FF 01  1E 01 05 01 32 03 00 14  0101 4000 0500  0101 0000 0300  0C00"
                         "00 01 00 00  0000  0000 0000 0200  06 57696E746572 05 416C706861"
                         "0100  4A01 0101 4000 0500"));
    EXPECT_EQ(Loaded(block).History(), config.History());
    // The cast narrows the comparison to what WizardSettings holds; the history is compared on its
    // own above.
    EXPECT_TRUE(static_cast<WizardSettings>(Loaded(block)) == config);

    SweepDamage(block, [](ByteView bytes) { return IsThemeName(Loaded(bytes).styles.devices.theme); });
    // Another version, or the first layout's beginning with something else after it.
    Bytes otherVersion = block;
    // The version follows 5 + 8 + 6 + 6 = 25 bytes and is stored low byte first, so offset 25
    // turns 0C00 into 0D00.
    otherVersion.at(25) = 0x0D;
    for (const Bytes& foreign : {otherVersion, Hex("0C00 00000000 00"), Hex("0D00")})
        EXPECT_TRUE(static_cast<WizardSettings>(Loaded(foreign)) == WizardSettings()) << foreign.size();
}

TEST(WizardBlock, OpensTheBlocksOfTheFirstLayoutAsTheyWere)
{
    // As saved before the fields took their present order: the two check boxes were 1 and 0 on a new setup.
    const CWizardConfigEx old = Loaded(Hex("0C00 5157495A  01 01 01 00 01 00 01  1E 01 05 01 32 03 00 14"
                                           "06 57696E746572 00  05 416C706861 01  0100 0000 0200  0101 4000 0500"
                                           "0101 0000 4A01  0100  4A01 0101 4000 0500"));
    WizardSettings expected;
    expected.listCheck = 1;
    expected.keepTestChoice = 0;
    expected.sendEnabled = true;
    expected.styles.activities.largeText = true;
    expected.punchThrough = PunchThrough::AudioDevice;
    expected.tvDeviceId = 2;
    expected.status = {0x101, 0x40, 5};
    expected.currentActivityId = 0x101;
    // 330 is 0x14A, stored low byte first as 4A01; the same slide number heads the history entry.
    expected.currentSlide = 330;
    EXPECT_TRUE(static_cast<WizardSettings>(old) == expected);
    ASSERT_EQ(old.History().size(), 1u);
    EXPECT_EQ(old.History()[0].slide, 330);
}

TEST(History, GoingBackRestoresTheStatusAndSkipsRoutingSlides)
{
    CWizardConfigEx config;
    config.SetProgrammingDevice(0x101, R2Torv::kGroupActivities);
    config.PushHistory(310);
    config.SetProgrammingDevice(1, R2Torv::kGroupDevices);
    // The mark is combined with the slide number, yet IsInHistory still finds the entry under
    // plain 370.
    config.PushHistory(370 | PROGRAMMING_STATUS::kSkipMark);
    config.SetProgrammingDevice(2, R2Torv::kGroupDevices);
    config.PushHistory(380);

    EXPECT_TRUE(config.IsInHistory(370, 1));
    // 310 was pushed while 0x101 was the device, so it does not count as visited for device 1.
    EXPECT_FALSE(config.IsInHistory(310, 1));
    EXPECT_EQ(config.GetBackSlide(), 380);
    config.PopHistory();
    // Device 1 was in force when 370 was pushed. The status comes back from there, while the back
    // slide is already 310 because the marked 370 is passed over.
    EXPECT_EQ(config.status.deviceId, 1);
    EXPECT_EQ(config.GetBackSlide(), 310);
    config.PopHistory();
    EXPECT_THAT(config.History(), IsEmpty());
}

TEST(Texts, WrapAtBlanksAndHyphenateLongWords)
{
    // "Watch Cable" fills exactly 11 places and the blank stays in front of the break. "Living-"
    // uses the hyphen it has, and "Amplif-" is six letters plus an added hyphen, which makes 7.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"Watch Cable TV", 11, "Watch Cable \rTV"},
        {"Living-room", 8, "Living-\rroom"},
        {"Amplification", 7, "Amplif-\rication"},
        {"", 7, ""},
    };
    for (const auto& [text, width, wrapped] : cases)
        EXPECT_EQ(WrapText(text, width), wrapped);
}

TEST(Categories, NameTheFirstWrongLine)
{
    CWizardDeviceCategories categories;
    EXPECT_EQ(categories.Parse("# comment\n[TV | Screens]\nTV | 32 | loud | | | | |\n"), 3);
    EXPECT_EQ(categories.Parse("TV | 32 | | | | | |\n"), 1);
    ASSERT_TRUE(categories.Load());
    EXPECT_EQ(categories.Suggest("Den TV receiver")->name, "AV Receiver");
    for (const auto& entry : categories.Entries())
        for (const DeviceCategory& category : entry.categories)
            for (const CString& icon : {category.icon, category.activityIcon})
                EXPECT_TRUE(icon.IsEmpty() || FileExists(*IconFileIn(GetThemeFolder("Alpha") + "Icons", icon)))
                    << icon.str();
}

// The result tells whether the engine is ready, not whether it knows the command: even "nonsense"
// is accepted once the driver has set it up.
TEST(Engine, DeclinesOnlyUntilItIsInitialised)
{
    EXPECT_FALSE(CWizardYKF34().OnFlashCommand("0020_fl_comp", ""));
    EXPECT_TRUE(EngineDriver().wizard.OnFlashCommand("nonsense", ""));
}

TEST(Engine, EachModelHasItsOwnVariantsAndName)
{
    for (const auto& [model, deviceList, mainMenu, name] :
         {std::tuple("_QZ520_", 55, 125, "QZ-520"), std::tuple("_YK34_", 50, 120, "YK34")}) {
        EngineDriver user({model});
        EXPECT_EQ(user.Next(), deviceList);
        user.Send("cb_send");
        EXPECT_EQ(user.PopupText(), name + CString(" is not connected!"));
        user.Press("OK");
        EXPECT_EQ(user.GoTo(860), mainMenu);
    }
}

TEST(Engine, ShowsTheConnectionOnlyWhenItChanges)
{
    EngineDriver user;
    user.Tick();
    EXPECT_EQ(user.Get("stat"), "2");
    // A marker value: a tick that wrote the unchanged state again would replace it.
    user.Set("stat", "untouched").Tick();
    EXPECT_EQ(user.Get("stat"), "untouched");
    user.PlugIn();
    user.Tick();
    EXPECT_EQ(user.Get("stat"), "1");
}

TEST(Engine, AnswersToItsOwnBoxesReachNoSlide)
{
    EngineDriver user;
    user.GoTo(slide::kTestDecision);
    // With the box open, neither Next nor the OK that closes it may be taken as an answer to the
    // question on the slide beneath.
    for (const char* control : {"cb_mark", "cb_send"}) {
        user.Send(control);
        EXPECT_EQ(user.Next(), slide::kTestDecision);
        EXPECT_EQ(user.Press("OK"), slide::kTestDecision);
    }
}

TEST(Engine, ClosingAsksFirstAndStaysWhenTheSaveFails)
{
    EngineDriver user;
    user.Send("cb_mark");
    // The box from cb_mark is still open, so the question about saving waits until OK has closed
    // it.
    EXPECT_FALSE(user.wizard.OnCloseRequest());
    EXPECT_THAT(user.PopupText().str(), HasSubstr("Version 1.0.015"));
    user.Press("OK");
    EXPECT_EQ(user.PopupText(), "Do you want to exit without saving your changes?");

    // One name for each attempt: the first lies in a folder that does not exist and fails, the
    // second succeeds and gets the ending .duz.
    user.prompts.files = {user.folder / "no such folder/setup", user.folder / "setup"};
    user.Press("Save and Exit");
    EXPECT_THAT(user.prompts.Texts(), ElementsAre("Failed to save file!"));
    EXPECT_FALSE(user.wizard.IsQuitting());

    user.Send("cb_exit");
    user.Press("Save and Exit");
    EXPECT_TRUE(FileExists(user.folder / "setup.duz"));
    EXPECT_TRUE(user.wizard.OnCloseRequest());
}
