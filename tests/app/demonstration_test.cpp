// The demonstration's screens in the real movie, with the wizard left out.

#include "app/running_program.h"
#include "support/test_data.h"

#include <set>

namespace {

class DemonstrationMovie : public testing::Test {
protected:
    CString Code(int screen) const { return Format("%04d", screen); }

    // The title lines that the demonstration gave the screen on show, as one line.
    CString GivenTitle()
    {
        CStringArray lines;
        for (const char* line : {"tit1", "tit2", "tit3"})
            if (const CString text = program.Variable(line); !text.IsEmpty())
                lines.push_back(text);
        return Join(lines, " ");
    }

    RunningProgram program{{"_DEMO_"}};
};

} // namespace

TEST_F(DemonstrationMovie, SaysWhatItIs)
{
    EXPECT_EQ(program.user.TextOf("demonstration"), "Demonstration: nothing is saved");
    EXPECT_TRUE(program.dialog.GetWindowText().EndsWith("(demonstration: nothing is saved)"));
    EXPECT_EQ(program.Title(), "Are you starting a new file, or are you editing an existing file?");
    // Buttons that only the wizard answers.
    for (const char* button : {"About", "See how it works"})
        EXPECT_FALSE(program.user.CanUse(button)) << button;
    EXPECT_TRUE(program.user.CanUse("Help"));
}

// The movie's own screens where it has them, a stand-in where not; any warning of the movie fails the test.
TEST_F(DemonstrationMovie, EveryScreenDrawsWithItsTitles)
{
    for (int screen = 0; screen <= 650; screen += 10) {
        SCOPED_TRACE(Code(screen).str());
        program.dialog.Movie().SetVariable("flob.ls_next", Code(screen));
        // Reading the title lets the movie and the program finish talking.
        const CString title = program.Title();
        program.user.TakePicture("demonstration " + Code(screen));
        if (const CString given = GivenTitle(); !given.IsEmpty())
            EXPECT_EQ(title, given);
        else
            EXPECT_FALSE(title.IsEmpty());
    }
}

TEST_F(DemonstrationMovie, WalksWithTheMouseUpToTheEndOfTheRoad)
{
    const MovieUser& user = program.user;
    for (int screen = 20; screen < 340; screen += 10) {
        SCOPED_TRACE(Code(screen).str());
        user.TakePicture("walk " + Code(screen));
        // The options screen offers its tasks in place of Next.
        user.Click(screen == 120 ? "Devices" : "Next");
        ASSERT_EQ(program.Variable("next"), Code(screen + 10));
        ASSERT_FALSE(user.CanUse("OK")) << user.Sees("Click!");
    }
    user.Click("Next");
    EXPECT_TRUE(user.Sees("Under Construction!"));
    user.Click("OK");
    user.Click("Back");
    EXPECT_EQ(program.Variable("prev"), "0330");
    EXPECT_EQ(program.Title(), "Advanced Setup Automated Activities");
}

// Each screen's Next and Back send what its handler asks for, so that it leads on without a complaint.
TEST_F(DemonstrationMovie, EveryScreenLeadsBothWays)
{
    const MovieUser& user = program.user;
    // 0000 and 0120 lead on with buttons of their own, 0340 is the end of the road, and 0570 waits for a device.
    const std::set<int> special{0, 10, 120, 340, 570, 650};
    for (int screen = 0; screen <= 650; screen += 10) {
        if (special.count(screen))
            continue;
        SCOPED_TRACE(Code(screen).str());
        for (const char* way : {"next", "prev"}) {
            program.dialog.Movie().SetVariable(CString("flob.ls_") + way, Code(screen));
            program.Title();
            user.Click(way == CString("next") ? "Next" : "Back");
            EXPECT_FALSE(user.CanUse("OK")) << way << ": " << program.dialog.Movie().GetVariable("msg.OK!").str();
            EXPECT_EQ(program.Variable(way), Code(screen + (way == CString("next") ? 10 : -10))) << way;
            if (user.CanUse("OK"))
                user.Click("OK");
        }
    }
}

TEST_F(DemonstrationMovie, LeavesTheFirstScreenWithItsCheckValue)
{
    program.dialog.Movie().SetVariable("flob.ls_next", "0000");
    program.Title();
    program.user.Click("Don't show this screen again");
    program.user.Click("Archive");
    EXPECT_EQ(program.Variable("next"), "0010");
    EXPECT_EQ(program.Title(), "Click Next To begin Setup");
    program.user.Click("Next");
    EXPECT_EQ(program.Variable("next"), "0020");
}

TEST_F(DemonstrationMovie, AsksForTheActivitysDeviceBeforeLeaving)
{
    const MovieUser& user = program.user;
    program.dialog.Movie().SetVariable("flob.ls_next", "0570");
    EXPECT_EQ(program.Title(), "Tun Up Activities");
    EXPECT_TRUE(user.Sees("Pick the device that \"Watch Cable TV\" is about."));
    user.Click("Next");
    EXPECT_EQ(program.dialog.Movie().GetVariable("msg.OK!"), "Not exist Device value!");
    user.Click("OK");
    user.Click("VCR - Samsung Combo VCR (SCV-13245)");
    user.Click("Back");
    EXPECT_EQ(program.Variable("prev"), "0560");
}

// What the demonstration fills in on the later screens is on show.
TEST_F(DemonstrationMovie, ShowsTheLaterScreensContent)
{
    const MovieUser& user = program.user;
    program.dialog.Movie().SetVariable("flob.ls_next", "0230");
    EXPECT_EQ(program.Title(), "Copying commands from your remote to the YKF34 via the Learning method.");
    EXPECT_TRUE(user.Sees("The test is for your VCR."));

    // The activities that it offers, those of them that it marks as chosen, and a text.
    program.dialog.Movie().SetVariable("flob.ls_next", "0560");
    EXPECT_EQ(program.Title(), "Advanced Setup Automated Activities");
    EXPECT_FALSE(user.Sees("undefined"));
    EXPECT_EQ(user.TextOf("ls_text"), "Test Text Value");
    user.ClickIn("activities", "de08");
    user.Click("Remove");
    EXPECT_EQ(program.Variable("sl08"), "0");
    user.ClickIn("offers", "Listen to a CD");
    user.Click("Add");
    EXPECT_EQ(program.Variable("sl02"), "1");
    user.ClickIn("activities", "Listen to a CD");

    program.dialog.Movie().SetVariable("flob.ls_next", "0580");
    EXPECT_EQ(program.Title(), "Tune Up Missing Commands");
    EXPECT_EQ(user.TextOf("button name"), "Test Button Value");
    // The keys that the demonstration marks as not working.
    EXPECT_TRUE(user.CanUse("bad mark"));

    program.dialog.Movie().SetVariable("flob.ls_next", "0610");
    EXPECT_EQ(program.Title(), "Tune Up Add a step to an Activity");
    EXPECT_TRUE(user.Sees("AUDIO - SONY AV Receiver (STR-DE485)"));

    program.dialog.Movie().SetVariable("flob.ls_next", "0620");
    EXPECT_EQ(program.Title(), "Tune Up Activities");
    EXPECT_TRUE(user.CanUse("TV - LG RN-21FD45"));
    EXPECT_FALSE(user.Sees("3.  TV"));

    program.dialog.Movie().SetVariable("flob.ls_next", "0650");
    program.Title();
    user.Click("Next");
    EXPECT_EQ(program.Variable("next"), "0640");
}
