/*
 * Installs a patch into a program folder while renames and deletions are made to fail or the
 * process is killed between them. The replacements for rename and unlink below ask g_mayChange
 * first, which lets a test choose the exact step that goes wrong. The fixture rebuilds the same
 * folder for each test, with before and after as the two states an install may end in. Tests
 * compare the real files with these, and the messages shown.
 */
#include "launcher/patch.h"
#include "launcher/program_folder.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Asked before every rename and unlink of this program, with the path that would change; false makes it fail.
std::function<bool(const CString&)> g_mayChange;

// Without a hook every change is allowed. A refusal sets errno as a failing system call would,
// since callers may read it.
bool Refused(const char* path)
{
    if (!g_mayChange || g_mayChange(path))
        return false;
    errno = EIO;
    return true;
}

} // namespace

// Defined in the test program, this takes the place of the C library's function. It passes the
// call on through renameat, which is not replaced, so it does not call itself.
extern "C" int rename(const char* from, const char* to) noexcept
{
    return Refused(to) ? -1 : renameat(AT_FDCWD, from, AT_FDCWD, to);
}

extern "C" int unlink(const char* path) noexcept
{
    return Refused(path) ? -1 : unlinkat(AT_FDCWD, path, 0);
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Property;

auto Says(const char* words)
{
    return Property(&CString::str, HasSubstr(words));
}

class Patch : public ProgramFolderTest {
protected:
    Patch() { Reset(); }
    // The hooks capture variables of a test, so the global one must be cleared before the next
    // test runs.
    ~Patch() override { g_mayChange = {}; }

    void Reset() const
    {
        std::filesystem::remove_all(folder.str());
        Put(before);
        Put({{"Download/QZ-520W.info", "BUILD=2"},
             {"Download/plexa.inf", "devices"},
             {"Download/__Patch__/a.dat", "new a"},
             {"Download/__Patch__/b.exe", "#!new b"},
             {"Download/__Patch__/sub/c.dat", "new c"}});
    }

    // a.dat.bak belongs to the user and appears in both states unchanged: an installer that used
    // this name for its backup would destroy it.
    const Files before{{"a.dat", "old a"}, {"a.dat.bak", "mine"}, {"sub/c.dat", "old c"}};
    const Files after{{"a.dat", "new a"},     {"a.dat.bak", "mine"},       {"b.exe", "#!new b"},
                      {"sub/c.dat", "new c"}, {"QZ-520W.info", "BUILD=2"}, {"plexa.inf", "devices"}};
    CLVPatch patch{folder, "Download", "QZ-520W.info"};
};

TEST_F(Patch, ReplacesAndAddsFilesAndLeavesNothingElse)
{
    using std::filesystem::perms;
    std::filesystem::permissions((folder + "Download/__Patch__/sub/c.dat").str(), perms::owner_read);
    // Without write permission on the folder, its files cannot be deleted. The install has to cope
    // with that, because Download must be empty at the end.
    std::filesystem::permissions((folder + "Download/__Patch__/sub").str(), perms::owner_read | perms::owner_exec);
    ASSERT_TRUE(patch.IsPatchPending());
    EXPECT_TRUE(patch.Install());
    EXPECT_EQ(AllFiles(), after);
    EXPECT_TRUE(IsExecutable("b.exe"));
    EXPECT_FALSE(IsExecutable("a.dat"));
    EXPECT_TRUE(ListFolder(folder + "Download")->empty());
    EXPECT_THAT(prompts.Texts(), ElementsAre());
}

TEST_F(Patch, AFailureBringsBackTheFormerFilesAndRemovesTheNewOnes)
{
    g_mayChange = [&](const CString& path) { return path != folder + "sub/c.dat"; };
    EXPECT_FALSE(patch.Install());
    EXPECT_EQ(AllFiles(), before);
    EXPECT_THAT(prompts.Texts(), ElementsAre(Says("sub/c.dat")));
}

TEST_F(Patch, AFileNamedLikeTheScratchCopyIsPutBackToo)
{
    Put({{"__Next__", "old next"}, {"Download/__Patch__/__Next__", "new next"}});
    g_mayChange = [&](const CString& path) { return path != folder + "sub/c.dat"; };
    EXPECT_FALSE(patch.Install());
    EXPECT_EQ(FileText(folder + "__Next__"), "old next");
}

TEST_F(Patch, ATargetThatCannotBeSetAsideFailsTheInstall)
{
    // A folder with content stands where the patch wants to put the file b.exe. The failure must
    // undo a.dat and leave the folder's content alone.
    Put({{"b.exe/inside", "kept"}});
    EXPECT_FALSE(patch.Install());
    EXPECT_EQ(FileText(folder + "a.dat"), "old a");
    EXPECT_EQ(FileText(folder + "b.exe/inside"), "kept");
}

TEST_F(Patch, BackupsStayWhenTheyCannotBePutBack)
{
    int changesOfA = 0;
    g_mayChange = [&](const CString& path) {
        // Lets a.dat be changed once, for the install, and refuses the second change, which is the
        // attempt to put the old file back after b.exe has failed. The backup is then the last
        // copy of the old file and must stay.
        return path != folder + "b.exe" && (path != folder + "a.dat" || ++changesOfA == 1);
    };
    EXPECT_FALSE(patch.Install());
    EXPECT_EQ(FileText(folder + "Download/__Rest__/a.dat"), "old a");
    EXPECT_THAT(prompts.Texts(), ElementsAre(Says("b.exe"), Says("__Rest__")));
}

TEST_F(Patch, AnOlderBackupIsNeitherRestoredNorLost)
{
    Put({{"Download/__Rest__/a.dat", "oldest a"}});
    g_mayChange = [&](const CString& path) { return path != folder + "b.exe"; };
    EXPECT_FALSE(patch.Install());
    // The file comes back from this run's backup and not from the older one, which itself has to
    // survive.
    EXPECT_EQ(FileText(folder + "a.dat"), "old a");
    EXPECT_EQ(FileText(folder + "Download/__Rest__/a.dat"), "oldest a");
}

TEST_F(Patch, KilledAtAnyStepItIsCompletedAtTheNextStart)
{
    int step = 0;
    for (bool killed = true; killed; ++step) {
        Reset();
        const pid_t child = fork();
        if (child == 0) {
            // The child allows as many changes as the round's number and kills itself at the next
            // one. Its hook lives in its own memory, so the parent can finish the install
            // undisturbed.
            g_mayChange = [left = step](const CString&) mutable { return left-- > 0 || raise(SIGKILL); };
            _exit(!patch.Install());
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The first round in which the child gets through without being killed ends the loop, as
        // every step has then been interrupted once.
        killed = WIFSIGNALED(status);

        EXPECT_THAT(FileText(folder + "a.dat").str(), testing::AnyOf("old a", "new a")) << step;
        // A patch that is no longer pending must already be complete, which the comparison after
        // this verifies.
        EXPECT_TRUE(!patch.IsPatchPending() || patch.Install()) << step;
        ASSERT_EQ(AllFiles(), after) << step;
    }
    // Guards against a loop that ends early because the hook was not reached: at least 15 rounds
    // must have been killed.
    EXPECT_GT(step, 15);
}

TEST_F(Patch, FollowsNoLinkAndDeletesNothingOutsideItsTrees)
{
    // The outside folder's name begins with __Patch__, so a check for that text alone would accept
    // it.
    PutFile(scratch / "__Patch__ outside/secret", "kept");
    std::filesystem::create_directory_symlink((scratch / "__Patch__ outside").str(),
                                              (folder + "Download/__Patch__/link").str());
    EXPECT_TRUE(patch.Install());
    EXPECT_EQ(AllFiles(), after);

    patch.DeleteTree(scratch / "__Patch__ outside");
    EXPECT_EQ(prompts.Texts().at(0), "Unable to processing for the folder");
    // The path starts inside a tree but leaves it through the two dots; the next one merely shares
    // the beginning of the tree's name.
    EXPECT_FALSE(patch.IsInsideTrees(folder + "Download/__Patch__/../../sub"));
    EXPECT_FALSE(patch.IsInsideTrees(folder + "Download/__Patch__2"));
    EXPECT_EQ(FileText(scratch / "__Patch__ outside/secret"), "kept");
}

TEST_F(Patch, NothingIsTakenFromWhereOthersCanWrite)
{
    for (const char* open : {"Download", "Download/__Patch__/sub", "Download/__Patch__/b.exe"}) {
        Reset();
        OpenToOthers(open);
        // The messages of the previous round must go, or at(0) would look at an old one.
        prompts.messages.clear();
        EXPECT_FALSE(patch.Install());
        EXPECT_EQ(FileText(folder + "a.dat"), "old a");
        EXPECT_THAT(prompts.Texts().at(0), Says("other users"));
    }
}

} // namespace
