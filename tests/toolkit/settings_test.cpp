/*
 * Runs the settings classes against a registry kept in a text file, and the launcher bar logic
 * against a fake desktop. The fixture removes that file before a test body runs, so stored values
 * come from the test itself. Prompts are recorded, which lets a test show that a failure stayed
 * quiet. Several expected values are stored formats, so a change there would orphan settings
 * already saved.
 */
#include "platform/user_folders.h"
#include "support/damage_sweep.h"
#include "support/input.h"
#include "support/recorders.h"
#include "support/test_data.h"
#include "toolkit/settings/reg_key.h"
#include "toolkit/settings/registry.h"
#include "toolkit/settings/registry_manager.h"
#include "toolkit/ui/fake_desktop.h"

#include <climits>
#include <future>

namespace {

using testing::ElementsAre;

class Settings : public testing::Test {
protected:
    // Runs after the members below are built, so the path is ready to use, and takes away what an
    // earlier test stored.
    Settings() { RemoveFile(file); }

    const CString file = UserConfigFolder() + "setupmate.registry";
    FakeDesktop desktop;
    RecordedPrompts prompts;
    TLRegistryManagerEx manager{"SOFTWARE", "Maker", "Editor"};
};

TEST_F(Settings, AreKeptAsReadableLinesAndFoundInAnyCase)
{
    ASSERT_TRUE(manager.WriteString("View", "[a=b]", "T\xE9l\xE9 100%\n"));
    ASSERT_TRUE(manager.WriteSize("View", "Size", {65, -1}));
    // Names and data are percent-escaped, so a bracket or an equals sign in a name cannot be taken
    // for a key line or a separator. The text is stored with its closing zero. The size is two
    // little-endian 32-bit numbers: 65 is 41 00 00 00, whose first byte is the letter A, and -1 is
    // four times FF.
    EXPECT_THAT(FileText(file).str(), testing::EndsWith("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Maker\\Editor\\View]\n"
                                                        "%5Ba%3Db]=1=T%E9l%E9 100%25%0A%00\n"
                                                        "Size=3=A%00%00%00%FF%FF%FF%FF\n"));
    EXPECT_EQ(manager.ReadString("VIEW", "[A=B]"), "T\xE9l\xE9 100%\n");
    EXPECT_EQ(manager.ReadSize("view", "size"), (CSize{65, -1}));

    // The callback replaces the file behind the manager's back and reads through the same manager,
    // so this works only if the manager notices the new content.
    SweepDamage(FileBytes(file), [&](ByteView bytes) {
        PutFile(file, bytes);
        return manager.ReadSize("View", "Size").has_value();
    });
}

TEST_F(Settings, MissingOrMisshapenValuesGiveTheDefaultQuietly)
{
    EXPECT_EQ(manager.GetInt("View", "Zoom", 7), 7);
    // A manager without a path has no key to write to, and must not leave a file behind either.
    EXPECT_FALSE(TLRegistryManager().WriteDWord("View", "Zoom", 1));
    EXPECT_FALSE(FileExists(file));

    manager.WriteBinary("View", "Zoom", Hex("01 00 00 00"));
    manager.WriteString("View", "Long", std::string(260, 'x'));
    // The four bytes would make a 1, but they were stored as binary and not as a number, so the
    // default wins. For a size they are too few, as it takes eight.
    EXPECT_EQ(manager.GetInt("View", "Zoom", 7), 7);
    EXPECT_EQ(manager.GetSize("View", "Zoom", {3, 4}), (CSize{3, 4}));
    EXPECT_EQ(manager.ReadString("View", "Long"), std::nullopt);
    EXPECT_THAT(prompts.Texts(), ElementsAre());
}

TEST_F(Settings, AFailedWriteIsReportedAndLosesNothing)
{
    manager.WriteDWord("View", "Zoom", 3);
    // Comes after the first write, which must succeed. From here no file can grow past ten bytes,
    // so storing the new state fails and the old value has to survive.
    const FullDisk full(10);
    EXPECT_FALSE(manager.WriteDWord("View", "Zoom", 4));
    EXPECT_EQ(manager.GetInt("View", "Zoom", 0), 3);
}

TEST_F(Settings, TheLastDocumentIsHandedOutOnceAndOnlyPathsAreDeleted)
{
    manager.SetFilePathLastDocument("/a/b.duz", "Last");
    manager.WriteBool("Path\\Deep", "Flag", true);
    // The key Path\Deep goes with its parent, while the last document is still there to be
    // fetched.
    EXPECT_TRUE(manager.DeleteAllKeys());
    EXPECT_FALSE(TLRegistry::IsExistingKey("SOFTWARE\\Maker\\Editor\\Path"));
    EXPECT_EQ(manager.GetFilePathLastDocument("Last", true), "/a/b.duz");
    // Reading with true also takes the entry away, so the second call finds none.
    EXPECT_EQ(manager.GetFilePathLastDocument("Last", true), "");
}

TEST_F(Settings, RectanglesAreBroughtWithinReach)
{
    // The screen is 1280 by 1024, and at least five pixels must stay within it: a left edge of
    // 1900 becomes 1275, and a right edge of -800 becomes 5. A width of 3000 is cut to 1280. The
    // last row spans the whole int range, where a plain right minus left would overflow; its width
    // becomes 1280 and its right edge 5, hence -1275.
    const std::pair<CRect, CRect> cases[] = {
        {{1900, 100, 2300, 400}, {1275, 100, 1675, 400}},
        {{0, 0, 3000, 1034}, {0, 0, 1280, 1034}},
        {{-900, -900, -800, -700}, {-95, -195, 5, 5}},
        {{2000, 0, 0, 10}, {2005, 0, 5, 10}},
        {{INT_MIN, INT_MAX - 50, INT_MAX, INT_MAX}, {-1275, 1019, 5, 1069}},
    };
    // Taken by value because the call changes the rectangle in place and the table is const.
    for (auto [rect, fitted] : cases) {
        EXPECT_TRUE(manager.MakeScreenCompatiable(rect));
        EXPECT_EQ(rect, fitted);
    }
}

TEST_F(Settings, AFrameIsCentredUntilItsPlacementIsStored)
{
    WINDOWPLACEMENT placement = manager.GetFrameWindowPlacement({800, 600}).value();
    // Centred on the screen: (1280 - 800) / 2 = 240 and (1024 - 600) / 2 = 212.
    EXPECT_EQ(placement.normalPosition, (CRect{240, 212, 1040, 812}));
    placement.normalPosition = {1, 2, 3, 4};
    manager.SetFrameWindowPlacement(placement);
    EXPECT_EQ(
        manager.ReadBinary("FrameLayout", "FramePleace", 44),
        Hex("2C000000 00000000 01000000 00000000 00000000 00000000 00000000 01000000 02000000 03000000 04000000"));
    EXPECT_EQ(manager.GetFrameWindowPlacement({800, 600}), placement);
}

TEST_F(Settings, AKeyChecksTypesAndGuardsItsSubKeys)
{
    TLRegKey first;
    ASSERT_EQ(first.Create(RegistryKey::CurrentUser(), "Sample"), RegStatus::Success);
    const TLRegKey key = std::move(first);
    // The moved-from key is used on purpose: it must answer with an error rather than write
    // through the handle it gave away.
    EXPECT_EQ(first.SetDWORDValue("n", 1), RegStatus::InvalidHandle);

    CString text;
    CStringArray texts;
    std::uint64_t big = 0;
    key.SetQWORDValue("big", 1ull << 40);
    // An empty string ends a multi-string, so "lost" is cut off and only "a" and "bc" are read
    // back.
    key.SetMultiStringValue("list", {"a", "bc", "", "lost"});
    // Stored without a closing zero, which reading it as a string must cope with.
    key.SetValue("raw", RegType::String, AsBytes("open"));
    EXPECT_EQ(key.QueryStringValue("big", text), RegStatus::InvalidData);
    // The refused call must leave the value alone, as the list is read back intact below.
    EXPECT_EQ(key.SetValue("a", "list", true, -1), RegStatus::InvalidParameter);
    key.QueryQWORDValue("big", big);
    key.QueryMultiStringValue("list", texts);
    key.QueryStringValue("raw", text);
    EXPECT_EQ(big, 1ull << 40);
    EXPECT_THAT(texts, ElementsAre("a", "bc"));
    EXPECT_EQ(text, "open");

    key.SetKeyValue("Outer\\Inner", "x", "");
    // Outer still holds Inner, so the plain delete refuses and Outer is still listed afterwards;
    // only the recursive delete removes both.
    EXPECT_EQ(key.DeleteSubKey("Outer"), RegStatus::AccessDenied);
    EXPECT_EQ(key.EnumKey(0, text), RegStatus::Success);
    EXPECT_EQ(text, "Outer");
    EXPECT_EQ(key.RecurseDeleteKey("Outer"), RegStatus::Success);
    EXPECT_EQ(key.EnumKey(0, text), RegStatus::NoMoreItems);
}

TEST_F(Settings, AWatchedKeyTellsOfAChangeBelowIt)
{
    // Declared before the key, so it is destroyed after it and the callback never refers to a dead
    // promise.
    std::promise<void> changed;
    TLRegKey key;
    key.Create(RegistryKey::CurrentUser(), "Sample");
    // The watch must be in place before the change, which is made in a subkey to show that true
    // covers the keys below.
    key.NotifyChangeKeyValue(true, TLRegKey::kValueChanges, [&] { changed.set_value(); });
    key.SetKeyValue("Inner", "x", "name");
    EXPECT_EQ(changed.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST_F(Settings, AnExtensionOfAnotherTypeIsNotTakenOver)
{
    const RegistryKey classes = RegistryKey::ClassesRoot();
    (classes / ".abc").CreateAndSet({}, RegValue::OfString("Other.Type"));
    EXPECT_TRUE(TLRegistry::RegisterShellFileTypes({"<svg/>"}, "My.Type", "Mine", ".abc"));
    EXPECT_EQ((classes / ".abc").GetString(), "Other.Type");
    // The command quotes the path of the running program, so the test binary's name has to end in
    // _test for this to match.
    EXPECT_THAT((classes / "My.Type\\shell\\open\\command").GetString()->str(),
                testing::MatchesRegex("\"/.*_test\" \"%1\""));
    EXPECT_THAT((classes / "My.Type\\DefaultIcon").GetString()->str(), testing::EndsWith("_test,0"));
    EXPECT_FALSE(FolderExists(UserDataFolder() + "applications"));
}

TEST_F(Settings, WindowsStayBelowTheLauncherBarOnceItsTokenWasGiven)
{
    desktop.windows["Omnireach Suite (beta)"] = {0, 0, 1280, 53};
    // The token counts only in its exact case and together with opening a file. These go first,
    // because acceptance is remembered for the calls that follow.
    for (CCommandLineInfo wrong : {CCommandLineInfo{CCommandLineInfo::FileOpen, "__kwzfncjqqdil__"},
                                   CCommandLineInfo{CCommandLineInfo::FilePrint, "__KWZFNCJQQDIL__"}})
        EXPECT_FALSE(COmnireachSuite::ParseCommandLine(wrong));
    CRect rect{5, 24, 105, 1024};
    COmnireachSuite::OnWindowPosChangingMainFrame(rect);
    // Without the token the bar is ignored: the window keeps its height of 1000 and moves up to
    // the top.
    EXPECT_EQ(rect, (CRect{5, 0, 105, 1000}));

    CCommandLineInfo commandLine{CCommandLineInfo::FileOpen, "__KWZFNCJQQDIL__"};
    ASSERT_TRUE(COmnireachSuite::ParseCommandLine(commandLine));
    EXPECT_EQ(commandLine.shellCommand, CCommandLineInfo::FileNothing);
    desktop.taskBar = CRect{0, 994, 1280, 1024};
    COmnireachSuite::OnWindowPosChangingMainFrame(rect);
    // The bar's window is 53 high and counts as 50. The task bar starts at 994 and counts from
    // 997, so the height of 1000 is cut to 947.
    EXPECT_EQ(rect, (CRect{5, 50, 105, 997}));
    rect = {0, 10, 100, 200};
    COmnireachSuite::OnSizingMainFrame(rect);
    // While sizing, only the top edge gives way and the bottom stays; the window is not shifted as
    // a whole.
    EXPECT_EQ(rect, (CRect{0, 50, 100, 200}));

    // A height above 10 is capped at 100 and then loses 3: 400 gives 97 and 11 gives 8. Heights of
    // 10 and less count in full.
    for (const auto& [window, bar] : {std::pair{400, 97}, {100, 97}, {99, 96}, {11, 8}, {10, 10}, {0, 0}}) {
        desktop.windows["Omnireach Suite"] = {0, 0, 1280, window};
        EXPECT_EQ(COmnireachSuite::GetSystemMetricsORS(SystemMetric::ScreenHeight), 1024 - bar);
    }
}

} // namespace
