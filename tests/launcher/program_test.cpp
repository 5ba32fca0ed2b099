/*
 * Runs the real launcher as a child process in a scratch folder and judges it by its exit code,
 * its output and the files and registry values that it leaves. A shell script takes the place of
 * the main program, so the output tells which build was started and with which arguments. The last
 * two tests start no process: they drive the application and window classes directly.
 */
#include "launcher/lwin_app.h"
#include "launcher/program_folder.h"
#include "platform/registry.h"
#include "platform/user_folders.h"
#include "support/input.h"

#include <QProcess>

namespace {

using testing::HasSubstr;

// The real launcher, beside a main program that notes its arguments.
class Launcher : public ProgramFolderTest {
protected:
    Launcher()
    {
        Put({{"QZ-520.exe", MainProgram("old")}});
        // A script is started like a program only if it has the execute permission, which
        // owner_all includes.
        std::filesystem::permissions((folder + "QZ-520.exe").str(), std::filesystem::perms::owner_all);
        for (const char* name : {"Kivlo", "libQzPlatform.so"})
            std::filesystem::copy_file((ProgramFolder() + name).str(), (folder + name).str());
    }

    // Prints the build, the number of arguments and the first of them: "old 0:" without arguments,
    // "old 1:a.duz" with one.
    static CString MainProgram(const CString& build) { return "#!/bin/sh\necho \"" + build + " $#:$1\"\n"; }

    int Run(const QStringList& arguments)
    {
        // Both output channels end up in one string, so messages and the script's line can be
        // searched together. A crash is returned as 1000, which no normal exit can give, since
        // exit codes end at 255.
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QString::fromStdString((folder + "Kivlo").str()), arguments);
        EXPECT_TRUE(process.waitForFinished());
        output = process.readAll().toStdString();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 1000;
    }

    std::string output;
};

TEST_F(Launcher, InstallsAPatchOverItselfRegistersTheTypeAndPassesTheDocumentOn)
{
    Put({{"Download/QZ-520W.info", ""}, {"Download/__Patch__/QZ-520.exe", MainProgram("new")}});
    // The patch brings the launcher and its library as the very bytes that are running, so they
    // are replaced while in use and the launcher must still go on to start the new build.
    for (const char* name : {"Kivlo", "libQzPlatform.so"})
        PutFile(folder + "Download/__Patch__/" + name, FileBytes(folder + name));
    PutEntries({Entry(Type::Quit)});

    // The quotes, the dollar sign and the semicolon would be changed or cut off if the path went
    // through a shell unquoted. The second argument is dropped: the script counts 1.
    EXPECT_EQ(Run({"/home/my \"den\"; $x.duz", "ignored"}), 0);
    EXPECT_THAT(output, HasSubstr("new 1:/home/my \"den\"; $x.duz\n"));
    EXPECT_EQ(output.find("new"), output.rfind("new")) << "started once";
    EXPECT_TRUE(IsExecutable("Kivlo"));
    EXPECT_FALSE(FileExists(folder + "QZ-520W.lul")) << "the entry file waits for the next start";

    const RegistryKey classes = RegistryKey::ClassesRoot();
    EXPECT_EQ((classes / ".duz").GetString(), "QZ-520W.Document");
    EXPECT_EQ((classes / "QZ-520W.Document\\shell\\open\\command").GetString(), "\"" + folder + "Kivlo\" \"%1\"");
    EXPECT_EQ((classes / "QZ-520W.Document\\DefaultIcon").GetString(), folder + "Kivlo,1");
    // Two backslashes are expected before the dollar sign: one escapes it inside the quoted
    // command, and the rules for strings in a desktop entry double that one.
    EXPECT_THAT(
        FileText(UserDataFolder() + "applications/qz-520w-document.desktop").str(),
        HasSubstr(
            "Wohnzimmer \xC3\xBC \\\\$1/Kivlo\" %f\nIcon=qz-520w-document\nMimeType=application/x-qz-520w-document;"));
    EXPECT_THAT(FileText(UserDataFolder() + "mime/packages/qz-520w-document.xml").str(),
                HasSubstr("pattern=\"*.duz\""));
}

TEST_F(Launcher, TheSwitchOnlyInstalls)
{
    for (const char* spelling : {"__NOLAUNCH__", "-__NOLAUNCH__", "/__NOLAUNCH__"}) {
        Put({{"Download/QZ-520W.info", ""}, {"Download/__Patch__/a.dat", spelling}});
        // A process that ends with -1 is seen by its parent as 255, because only the low eight
        // bits are passed on.
        EXPECT_EQ(Run({spelling}), 255);
        EXPECT_EQ(FileText(folder + "a.dat"), spelling);
        EXPECT_THAT(output, testing::Not(HasSubstr("old")));
    }
}

TEST_F(Launcher, TheSwitchIsWrittenInCapitals)
{
    EXPECT_EQ(Run({"__nolaunch__"}), 0);
    EXPECT_THAT(output, HasSubstr("old 1:__nolaunch__\n"));
}

TEST_F(Launcher, AQuitEntryActsOnlyOnceTheWholeListIsInstalled)
{
    // Quit stands before a replacement whose source is not there yet. The first run names a.dat as
    // failed and still starts the old program; once a.da$ lies in Download, the second run
    // installs it and ends without starting anything.
    PutEntries({Entry(Type::Quit), Entry(Type::Replace, "a.dat", "a.dat")});
    EXPECT_EQ(Run({}), 0);
    EXPECT_THAT(output, HasSubstr("Failed to updating files.\n\na.dat"));
    EXPECT_THAT(output, HasSubstr("old 0:"));

    Put({{"Download/a.da$", "new"}});
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(FileText(folder + "a.dat"), "new");
    EXPECT_THAT(output, testing::Not(HasSubstr("old")));
}

TEST(LauncherArguments, LoseOneLeadingMinusSign)
{
    struct Probe : LWinApp {
        bool InitInstance() override
        {
            // Index 0 is left out. An argument that is given but empty comes back as "", and one
            // that is not there as "(none)".
            for (std::size_t index = 1; index <= 4; ++index)
                seen.push_back(GetArgument(index).value_or("(none)"));
            return false;
        }
        CStringArray seen;
    } application;
    EXPECT_EQ(application.Run({"-a.duz", "--b", "/home/c.duz", ""}), -1);
    EXPECT_THAT(application.seen, testing::ElementsAre("a.duz", "-b", "/home/c.duz", ""));
    // The list is not cleared between the runs, so it now holds eight texts; only the four from
    // this run are "(none)".
    EXPECT_EQ(application.Run({}), -1);
    EXPECT_THAT(application.seen, testing::Contains("(none)").Times(4));
}

TEST(LauncherWindow, CentresAChildAndReportsUnsignedCoordinates)
{
    struct Probe : LWnd {
        void OnMouseMove(std::uint16_t x, std::uint16_t) override { lastX = x; }
        int lastX = 0;
    };
    LFrameWnd frame;
    Probe child;
    ASSERT_TRUE(frame.CreateFrame(0, 0, 0));
    ASSERT_TRUE(child.Create("", 0, {0, 0, 41, 20}, &frame, 1));
    child.CenterWindow();
    EXPECT_EQ(child.Handle().GetPlacement(), (CRect{30, 40, 71, 60}));
    // The second pair is a distance: 5 - 6 puts the pointer at x = -1, left of the child, and -1
    // in 16 unsigned bits is 65535.
    Drag(child.Handle(), {5, 5}, {-6, 0});
    EXPECT_EQ(child.lastX, 65535);
}

} // namespace
