/*
 * Opens the wizard's help window at given slide numbers or movie names and checks its text, size,
 * position and lifetime. The fixture has already shown slide 20 when a test body starts, because
 * the simulated user needs the movie control that the first call creates. Tests that depend on the
 * size of the screen put a pretend desktop in place before they ask for a page.
 */
#include "platform/files/file_system.h"
#include "platform/ui/screen.h"
#include "support/movie_user.h"
#include "wizard/dialogs/help_window.h"

#include <gtest/gtest.h>

namespace {

// Each movie gets a new control window, but the control object stays.
const CWnd& MovieOf(CDlgWizardHelp& help)
{
    help.ShowSlideHelp(nullptr, 20);
    return *help.GetChildren().at(0);
}

// The size is declared before the takeover, so it is already set when the takeover receives this
// object, and it outlives the takeover on the way out.
class ScreenOfSize : public Desktop {
public:
    explicit ScreenOfSize(CSize size) : m_size(size) {}
    CSize ScreenSize() override { return m_size; }

private:
    CSize m_size;
    Takeover m_takeover{*this};
};

// The order of the members matters: the initialiser of user opens a page through help, so help
// must be constructed first.
class HelpWindowTest : public testing::Test {
protected:
    CDlgWizardHelp help;
    MovieUser user{MovieOf(help)};
};

TEST_F(HelpWindowTest, ShowsThePageOfTheSlide)
{
    const ScreenOfSize screen({1920, 1080});
    help.ShowSlideHelp(nullptr, 125);
    user.TakePicture("help");
    EXPECT_EQ(user.TextOf("help title"), "Main menu");
    EXPECT_EQ(help.GetWindowRect().Size(), (CSize{861, 703}));

    help.ShowSlideHelp(nullptr, 55);
    EXPECT_TRUE(user.Sees("Import and remove"));
    help.ShowSlideHelp(nullptr, 50);
    EXPECT_FALSE(user.Sees("Import and remove"));

    // A number without a page destroys the window, where a missing system movie merely leaves it
    // empty.
    help.ShowSlideHelp(nullptr, 9990);
    EXPECT_FALSE(help.IsWindow());
}

TEST_F(HelpWindowTest, KeepsToASmallScreen)
{
    const ScreenOfSize screen({1024, 600});
    help.ShowSlideHelp(nullptr, 20);
    // The page wants 861 by 703. The width fits into 1024 and stays, while the height is cut to
    // the 600 that the screen has.
    EXPECT_EQ(help.GetWindowRect().Size(), (CSize{861, 600}));
}

// With a frame that a window manager can move it by, centred over the window that asked for it.
TEST_F(HelpWindowTest, OpensFramedOverTheWindowThatAsksForIt)
{
    const ScreenOfSize screen({700, 500});
    CWnd owner;
    owner.Create({.rect = {60, 40, 760, 560}, .style = Style::kResizable});
    owner.ShowWindow();
    help.ShowSlideHelp(&owner, 20);
    EXPECT_FALSE(help.GetStyle() & Style::kFrameless);
    // Both sides are cut to the screen, giving 700 by 500. The owner's centre is (410, 300), so
    // the left edge is 410 - 350 = 60 and the top is 300 - 250 = 50.
    EXPECT_EQ(help.GetWindowRect(), (CRect{60, 50, 760, 550}));
    // The help window belongs to the fixture and would outlive the local owner, so it is closed
    // while the owner still exists.
    help.DestroyWindow();
}

TEST_F(HelpWindowTest, AMissingExplanationLeavesTheWindowEmpty)
{
    // A movie that exists comes first, so that the empty title below shows that the old text was
    // cleared.
    help.ShowSystemMovie(nullptr, "What is an Activity.swf");
    EXPECT_TRUE(user.Sees("such as \"Watch DVD\""));
    help.ShowSystemMovie(nullptr, "Nothing.swf");
    EXPECT_TRUE(help.IsWindowVisible());
    EXPECT_EQ(user.TextOf("help title"), "");
}

TEST_F(HelpWindowTest, IsHiddenByEscapeItsButtonAndTheMessageButNotByEnter)
{
    user.Press(Key::kEnter);
    EXPECT_TRUE(help.IsWindowVisible());
    const std::function<void()> ways[] = {[&] { user.Press(Key::kEscape); }, [&] { user.Click("Close"); },
                                          [&] { help.SendMessage(1026); }};
    // Each way hides the window, so it has to be shown again before the next one. Hidden means
    // that the window still exists, unlike after an unknown slide number.
    for (const auto& hide : ways) {
        help.ShowSlideHelp(nullptr, 20);
        hide();
        EXPECT_TRUE(help.IsWindow() && !help.IsWindowVisible());
    }
}

TEST_F(HelpWindowTest, EveryScreenHasAPage)
{
    const auto screens = ListFolder(ProgramFolder() + "Movie/screens", "0???.qml");
    ASSERT_TRUE(screens);
    for (const FolderEntry& screen : *screens) {
        // ToInt reads the leading digits of the file name, so "0150.qml" asks for slide 150.
        help.ShowSlideHelp(nullptr, ToInt(screen.name));
        EXPECT_TRUE(help.IsWindow()) << screen.name.str();
    }
}

} // namespace
