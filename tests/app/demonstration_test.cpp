// The demonstration's screens in the real movie, with the wizard left out.

#include "app/running_program.h"
#include "support/test_data.h"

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
