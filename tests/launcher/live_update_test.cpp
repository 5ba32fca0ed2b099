/*
 * Runs the updater against a program folder filled with small text files, from writing a list to
 * loading, applying and committing it. Install chains the last three steps and stops at the first
 * that fails, as each relies on the one before. The tests then compare the files left in the
 * folder and the messages shown. Downloaded files carry a $ in place of the last letter of their
 * name, so s.dll arrives as s.dl$.
 */
#include "launcher/live_update.h"
#include "launcher/program_folder.h"
#include "support/damage_sweep.h"

namespace {

using testing::ElementsAre;

class LiveUpdate : public ProgramFolderTest {
protected:
    LiveUpdate() { update.SetLocation(folder, "QZ-520W"); }
    bool Install() { return update.LoadData() && update.Apply(true) && update.Commit(); }

    LLiveUpdate update;
};

TEST_F(LiveUpdate, AListIsWrittenAsHeaderAndEntries)
{
    Put({{"b.dll", "12345"}});
    LLiveUpdateFile list;
    list.SetBaseFolder(folder);
    EXPECT_TRUE(list.AddEntry({true, Type::Replace, "a.dll", "b.dll"}));
    EXPECT_TRUE(list.AddEntry({false, Type::Stage, "", "b.dll"}));
    EXPECT_FALSE(list.AddEntry({false, Type::Replace, "a.dll", "missing"}));
    EXPECT_FALSE(list.AddEntry({false, Type::Replace, "../a.dll", "b.dll"}));
    // Each refused entry shows two messages, one pair for the missing source and one for the
    // target that leaves the folder.
    EXPECT_THAT(prompts.Texts(), ElementsAre("ERROR1", "Failed to SetupParam", "ERROR1", "Failed to SetupParam"));
    EXPECT_EQ(FileText(folder + "$LiveUpdate/b.dl$"), "12345");

    list.MarkInstalled();
    ASSERT_TRUE(list.Write(folder + "x.lud"));
    const Bytes file = FileBytes(folder + "x.lud");
    // The header takes 96 bytes and an entry 80. Within an entry the size is at 12, here 5 for the
    // text 12345, and the two names have 32 bytes each, from 0x10 and 0x30.
    EXPECT_EQ(file.size(), 96u + 2 * 80);
    EXPECT_EQ(Slice(file, 0, 16), Hex("015A 0150 0000 0200 0000 0400 00000000"));
    EXPECT_EQ(Slice(file, 0x50, 6), Hex("46 49 4E 41 4C 00"));
    EXPECT_EQ(Slice(file, 96, 22), Hex("0000 0200 2300 000000000000 05000000 61 2E 64 6C 6C 00"));
    EXPECT_EQ(Slice(file, 96 + 0x30, 2), Hex("62 2E"));
}

TEST_F(LiveUpdate, AppliesWhatIsDueAndKeepsTheFont)
{
    Put({{"qzf47.dll", "font"}, {"Download/s.dl$", "new"}, {"Download/f.dl$", "other font"}});
    // Of the three entries for s.dll, the one with 6 is installed and those with 5 and 2 are
    // passed over. The font stays although its entry is spelled in capitals, so names are compared
    // without regard to case.
    PutEntries({Entry(Type::Replace, "six", "s.dll", 6), Entry(Type::Replace, "five", "s.dll", 5),
                Entry(Type::Replace, "two", "s.dll", 2), Entry(Type::Replace, "QZF47.DLL", "f.dll"),
                Entry(Type::RestartMessage)});
    ASSERT_TRUE(Install());
    const CString saved = FileText(folder + "QZ-520W.lud");
    EXPECT_EQ(saved[0x0A], 4);
    EXPECT_EQ(AllFiles(),
              (Files{{"qzf47.dll", "font"}, {"six", "new"}, {"QZ-520W.lud", saved}, {"QZ-520W.lul", saved}}));
    EXPECT_EQ(prompts.messages.at(0).caption, "LiveUpate");
}

TEST_F(LiveUpdate, AfterAFailureTheNextStartCanStillSucceed)
{
    Put({{"Download/a.da$", "new a"}});
    PutEntries({Entry(Type::Replace, "a.dat", "a.dat"), Entry(Type::Replace, "b.dat", "b.dat")});
    EXPECT_FALSE(Install());
    EXPECT_THAT(prompts.Texts(), ElementsAre("Failed to updating files.\n\nb.dat"));
    EXPECT_FALSE(FileExists(folder + "b.dat"));

    Put({{"Download/b.da$", "new b"}});
    {
        // The list needs 96 + 2 * 80 = 256 bytes and cannot be saved on a disk with room for 100.
        // The attempt after this block succeeds only if the failed one left the downloads and the
        // list usable.
        const FullDisk tooFullForTheList(100);
        EXPECT_FALSE(Install());
    }
    EXPECT_TRUE(Install());
    EXPECT_EQ(FileText(folder + "b.dat"), "new b");
}

TEST_F(LiveUpdate, NamesThatLeadElsewhereAndOpenFoldersFailTheEntry)
{
    // A file really exists at the place that ../a.dat leads to, so that entry has to fail because
    // of its name and not because its source is missing.
    Put({{"Download/a.da$", "new"}, {"a.da$", "outside"}});
    // Fills the 32-byte name field completely and leaves no room for the terminating zero.
    const std::string unterminated(32, 'x');
    const std::pair<std::string, std::string> names[] = {
        {"../x", "a.dat"}, {"..\\x", "a.dat"}, {"/tmp/x", "a.dat"}, {"", "a.dat"}, {unterminated, "a.dat"},
        {"x", "../a.dat"}, {"x", ""}};
    for (const auto& [target, source] : names) {
        PutEntries({Entry(Type::Replace, target, source)});
        EXPECT_FALSE(Install()) << target << " from " << source;
    }
    OpenToOthers("Download");
    PutEntries({Entry(Type::Replace, "x", "a.dat")});
    EXPECT_FALSE(Install());
    EXPECT_FALSE(FileExists(scratch / "x") || FileExists(folder + "x"));
}

TEST_F(LiveUpdate, AFullListInstallsThePartnerFileAndStaysReadable)
{
    Put({{"Download/T&W_RW4V.da$", "partner"}});
    // 98 entries are the most a list may hold; the 99th added below makes loading fail with a
    // message.
    std::vector<Bytes> entries(98, Entry(Type::Fetch, "", "t&w_rw4v.DAT"));
    PutEntries(entries);
    EXPECT_TRUE(Install());
    EXPECT_EQ(FileText(folder + "T&W_RW4V.dat"), "partner");
    EXPECT_TRUE(update.LoadData());

    entries.push_back(entries.back());
    PutEntries(entries);
    EXPECT_FALSE(update.LoadData());
    EXPECT_THAT(prompts.Texts(), ElementsAre("Internal Error [LLUF-RF]"));
}

TEST_F(LiveUpdate, SurvivesADamagedList)
{
    Put({{"Download/a.da$", "new"}});
    PutEntries({Entry(Type::Replace, "a.dat", "a.dat"), Entry(Type::Quit)});
    SweepDamage(FileBytes(folder + "QZ-520W.lud"), [&](ByteView damaged) {
        PutFile(folder + "QZ-520W.lud", damaged);
        return update.LoadData() && update.Apply(true);
    });
    // The program folder is still the single item in the scratch folder, so no damaged name made
    // the updater write beside it.
    EXPECT_EQ(ListFolder(scratch.Path())->size(), 1u);
}

} // namespace
