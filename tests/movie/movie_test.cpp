// The movie and its control, with a script in place of the wizard.

#include "platform/files/file_system.h"
#include "platform/files/path.h"
#include "platform/movie/movie_control.h"
#include "platform/ui/application.h"
#include "support/input.h"
#include "support/movie_user.h"
#include "support/test_data.h"

#include <QUrl>
#include <gmock/gmock.h>
#include <optional>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Loads the main movie into a 960 by 640 window and plays the program's part: tests write
// variables, act as the user and compare the commands that come back. Commands gather in one list
// until Sent() empties it, so each comparison covers what happened since the previous call.
class MovieTest : public testing::Test {
protected:
    MovieTest()
    {
        window.Create({.rect = {0, 0, 960, 640}, .style = Style::kResizable});
        movie.Create({.parent = &window, .rect = window.GetClientRect()});
        EXPECT_TRUE(movie.LoadMovie(ProgramFolder() + "Movie/main.swf"));
        movie.SetFocus();
        movie.Play();
    }

    void Set(const std::vector<std::pair<CString, CString>>& variables)
    {
        // The variables are written in the order given, which matters where one of them starts the
        // loading of a screen.
        for (const auto& [key, value] : variables)
            movie.SetVariable("flob.ls_" + key, value);
    }

    CString Get(const CString& key) const { return movie.GetVariable("flob.ls_" + key); }

    void Show(const CString& screen)
    {
        // Writing next asks for the screen, fnex enables its Next button and comp tells it that
        // its values are complete. Sent() then pumps messages, without which the screen would not
        // load, and drops the screen's own "_fl_comp" so that a test starts with an empty list.
        Set({{"next", screen}, {"fnex", "1"}, {"comp", "true"}});
        Sent();
    }

    void ShowAlone(const char* component)
    {
        // The component is wrapped in a Stage in a file of its own. The file is written as
        // alone.qml but loaded as alone.swf, the same kind of name that the wizard's movies go by.
        // The import path is URL-encoded, so a space in the program's folder does not break it.
        const PrivateFolder folder;
        const QUrl components = QUrl::fromLocalFile((ProgramFolder() + "Movie/components").c_str());
        PutFile(folder / "alone.qml", Format("import '%s'\nStage { %s }", components.toEncoded().data(), component));
        EXPECT_TRUE(movie.LoadMovie(folder / "alone.swf"));
    }

    // The commands since the last call, each with its arguments.
    CStringArray Sent()
    {
        // Screens load and messages arrive while the queue is pumped, so this must come before the
        // list is taken. The exchange leaves an empty list behind.
        PumpMessages();
        return std::exchange(commands, {});
    }

    // Something for every kind of variable that screens show.
    void SetSampleValues()
    {
        // The values keep the program's own formats: lists are separated by "|", some with a bar
        // at both ends, and mono carries padding and a code suffix after the model's name.
        Set({{"de00", "Living Room\rTV"},
             {"de01", "DVD"},
             {"de07", "<b>Receiver"},
             {"fl00", "TV\\TV"},
             {"fl01", "DVD\\DVD"},
             {"fl07", "auxillary"},
             {"pr00", "1"},
             {"pr01", "4"},
             {"pr07", "2"},
             {"bu00", "Eject"},
             {"bu01", "Subtitles"},
             {"bu09", "Zoom"},
             {"bu50", "POWER ON"},
             {"ba01", "1"},
             {"dvth", "Winter"},
             {"acth", "Alpha"},
             {"thls", "Alpha|Fall|Winter"},
             {"devi", "DVD"},
             {"rbtn", "1"},
             {"curr", "1"},
             {"rbdv", "1"},
             {"sugg", "TV\\TV|DVD\\DVD"},
             {"rela", "|\\auxillary|CD\\CD"},
             {"dv00", "TV|Screens of all kinds"},
             {"li00", "TVs|Monitors"},
             {"sl00", "Monitors"},
             {"blst", "|Alvo|Bexa|"},
             {"mlst", "|A-1|B 22|"},
             {"mono", "A-1          #007"},
             {"dlst", "TV - Alvo, A-1|DVD - Bexa, B 22"},
             {"deac", "DVD"},
             {"fnam", "Den"},
             {"fsav", "1"}});
    }

    // Declared before the movie, whose callback appends to it, so the list exists for as long as
    // the control can send.
    CStringArray commands;
    CWnd window;
    CMovieControl movie{[this](const CString& command, const CString& arguments) {
        // Arguments follow the command after a space, as in "0150_select A 10". Without arguments
        // no space is added.
        commands.push_back(arguments.IsEmpty() ? command : command + " " + arguments);
    }};
    MovieUser user{movie};
};

TEST_F(MovieTest, EveryScreenShowsWithATitleAndTakesTheKeyboard)
{
    SetSampleValues();
    const auto files = ListFolder(ProgramFolder() + "Movie/screens", "????.qml");
    ASSERT_TRUE(files && !files->empty());
    // The title stands in one place on every screen, so that nothing jumps from one screen to the next.
    std::optional<int> titleTop;
    for (const FolderEntry& file : *files) {
        const CString screen = StemOf(file.name);
        SCOPED_TRACE(screen.str());
        // Asking for the screen without the other variables shows that loading alone sends
        // "_fl_comp", which Show() would have swallowed.
        Set({{"next", screen}});
        EXPECT_THAT(Sent(), ElementsAre(screen + "_fl_comp"));
        Show(screen);
        user.TakePicture(screen);
        EXPECT_NE(user.TextOf("title"), "");
        const int top = user.RectOf("title").top;
        // On the first screen titleTop is empty and the value is compared with itself. From then
        // on the first screen's position is the measure for the rest.
        EXPECT_EQ(top, titleTop.value_or(top));
        titleTop = titleTop.value_or(top);
        user.Press(Key::kF1);
        EXPECT_THAT(Sent(), ElementsAre(screen + "_cb_help"));
    }
}

TEST_F(MovieTest, ScreensLoadInTheOrderWrittenAndNeverInsideTheWrite)
{
    Set({{"next", "0020"}, {"prev", "0010"}, {"prev", "0010"}, {"next", "0860"}});
    // Nothing may be sent from inside SetVariable, since the program would then be called back in
    // the middle of its own writes. The loads wait for the message pump, and asking for 0010 twice
    // loads it twice.
    EXPECT_THAT(commands, IsEmpty());
    EXPECT_THAT(Sent(), ElementsAre("0020_fl_comp", "0010_fl_comp", "0010_fl_comp", "0860_fl_comp"));
}

TEST_F(MovieTest, OnlyEditedValuesChangeTheirBytes)
{
    const CString utf8 = "T\xC3\xA9l\xC3\xA9";
    // The same word in UTF-8, in Windows-1252 with a byte that has no character there, and in
    // plain Windows-1252. Rewriting an untouched value through Unicode could change such bytes.
    Set({{"de00", utf8}, {"de01", "T\xE9l\xE9\x81"}, {"de02", "T\xE9l\xE9"}});
    Show("0050");
    // Entering a box and leaving it again counts as no edit, so de00 must keep its bytes. De02 is
    // typed into, and its new text comes back in Windows-1252.
    user.Click("ls_de00");
    user.Click("ls_de02");
    user.Type(" 2");
    EXPECT_EQ(Get("de00"), utf8);
    EXPECT_EQ(Get("de01"), "T\xE9l\xE9\x81");
    EXPECT_EQ(Get("de02"), "T\xE9l\xE9 2");
    EXPECT_EQ(Get("none"), "");
}

TEST_F(MovieTest, NavigationButtonsFollowTheirFlags)
{
    Show("0020");
    for (const auto& [flag, button] : {std::pair{"fpre", "Back"},
                                       {"fnex", "Next"},
                                       {"fmai", "Main menu"},
                                       {"fmok", "Main menu"},
                                       {"fsav", "Save"},
                                       {"fsen", "Send to remote"}}) {
        // Two flags lead to the button "Main menu". When fmok becomes 0, fmai is still 1 from the
        // round before, and the button must be unusable all the same.
        Set({{flag, "0"}});
        EXPECT_FALSE(user.CanUse(button)) << button;
        Set({{flag, "1"}});
        user.Click(button);
    }
    EXPECT_THAT(Sent(), ElementsAre("0020_cb_prev", "0020_cb_next", "0020_cb_main", "0020_cb_main", "0020_cb_save",
                                    "0020_cb_send"));
}

TEST_F(MovieTest, TabGoesFromTheScreenThroughTheFooterFromLeftToRightThenTheHeader)
{
    Set({{"fpre", "1"}, {"fmai", "1"}, {"fsav", "1"}, {"fsen", "1"}});
    Show("0070");
    CStringArray order{user.Focus()};
    // Ten steps pass nine other controls and end on the one that had the focus at first, which
    // shows that the order is a closed ring. Next is among them because Show() sets fnex.
    for (int step = 0; step < 10; ++step) {
        user.Press(Key::kTab);
        order.push_back(user.Focus());
    }
    EXPECT_THAT(order, ElementsAre("ls_rbtn", "Remember this choice", "Main menu", "Save", "Send to remote", "Back",
                                   "Next", "Help", "About", "Exit", "ls_rbtn"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(MovieTest, ArrowKeysMoveBetweenTheMainMenusTiles)
{
    Show("0120");
    EXPECT_EQ(user.Focus(), "Devices");
    CStringArray visited;
    // Right and Down lead from Devices over Activities to Tune up, Left to Themes and icons, and
    // two more steps Down to Remote settings. There another Down and a Right find no tile and
    // leave the focus where it is, and Up returns to RF setup.
    for (const int key :
         {Key::kRight, Key::kDown, Key::kLeft, Key::kDown, Key::kDown, Key::kDown, Key::kRight, Key::kUp}) {
        user.Press(key);
        visited.push_back(user.Focus());
    }
    EXPECT_THAT(visited, ElementsAre("Activities", "Tune up", "Themes and icons", "RF setup", "Remote settings",
                                     "Remote settings", "Remote settings", "RF setup"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(MovieTest, TheSpaceBarTicksACheckBoxAndEnterGoesOn)
{
    Set({{"chek", "0"}});
    Show("0070");
    user.Press(Key::kTab);
    ASSERT_EQ(user.Focus(), "Remember this choice");
    user.Press(Key::kSpace);
    EXPECT_EQ(Get("chek"), "1");
    // Enter on a check box must send the Next command and leave the tick alone, so chek is
    // compared again.
    user.Press(Key::kEnter);
    EXPECT_EQ(Get("chek"), "1");
    EXPECT_THAT(Sent(), ElementsAre("0070_cb_next"));
}

// A favourite's name and number are typed for one place after another, so Enter goes back to the display.
TEST_F(MovieTest, EnterFinishesAFavouritesNameOrNumberAndStays)
{
    Show("0350");
    for (const auto& [box, text] : {std::pair{"ls_bu01", "News"}, std::pair{"ls_no01", "12"}}) {
        SCOPED_TRACE(box);
        user.Click("key 1");
        user.Fill(box, text);
        user.Press(Key::kEnter);
        // The box is named after its variable with "ls_" in front, so Mid(3) turns "ls_bu01" into
        // "bu01".
        EXPECT_EQ(Get(CString(box).Mid(3)), text);
        EXPECT_EQ(user.Focus(), "key 1");
        // Other commands are let through here. What must not appear is the one for Next, since
        // Enter is meant to stay on the screen.
        EXPECT_THAT(Sent(), testing::Not(testing::Contains("0350_cb_next")));
    }
}

TEST_F(MovieTest, APopupHoldsTheKeyboardAndTheNextScreenUntilItCloses)
{
    Show("0040");
    // Both are requested together, but only the popup loads. Screen 0020 waits until exit closes
    // the popup further down.
    Set({{"popu", "9040"}, {"next", "0020"}});
    EXPECT_THAT(Sent(), ElementsAre("9040_fl_comp"));
    Set({{"titl", "New File Name"},
         {"desc", "Type a name."},
         {"name", "Old"},
         {"b1fl", "1"},
         {"b1tx", "OK"},
         {"b2fl", "1"},
         {"b2tx", "Cancel"},
         {"b2cl", "2"},
         {"pcmp", "true"}});
    user.TakePicture("9040");
    EXPECT_FALSE(user.CanUse("Next"));
    // The typed text replaces "Old" instead of being added to it.
    user.Type("New");
    user.Press(Key::kEnter);
    user.Press(Key::kEscape);
    user.Click("OK");
    EXPECT_EQ(Get("name"), "New");
    // The commands follow the three actions in turn: Enter sends but2, Escape sends psex and the
    // click on OK sends but1. None of them closes the popup by itself, or the click would find no
    // button.
    EXPECT_THAT(Sent(), ElementsAre("9040_cb_but2", "9040_cb_psex", "9040_cb_but1"));

    // Closing the first popup releases the waiting screen, which loads before the new popup does.
    Set({{"exit", "true"}, {"popu", "9050"}, {"numb", "40"}});
    EXPECT_THAT(Sent(), ElementsAre("0020_fl_comp", "9050_fl_comp"));
    // With both buttons switched off, Escape has nothing to answer with, so the popup stays and no
    // command goes out.
    Set({{"b1fl", "0"}, {"b2fl", "0"}, {"numb", "40"}, {"pcmp", "true"}});
    user.Press(Key::kEscape);
    EXPECT_TRUE(user.Sees("40%"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(MovieTest, ANoticeIsClosedWithoutTellingTheProgram)
{
    Show("0040");
    // This variable lies outside the "flob.ls_" group, so it is written directly. Writing it is
    // enough to bring up the notice.
    movie.SetVariable("msg.OK!", "Input File Name");
    EXPECT_EQ(user.TextOf("popup text"), "Input File Name");
    user.Press(Key::kEnter);
    EXPECT_EQ(user.Focus(), "ls_fnam");
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(MovieTest, TheModelListNarrowsAndHidesTheCodeSuffix)
{
    Set({{"mlst", "|XA-10|A 10|B-2|"}, {"mono", "B-2          #007"}});
    Show("0150");
    EXPECT_EQ(user.TextOf("ls_mono"), "B-2");
    // Case, spaces and hyphens do not count: "a1" is found in "A 10" and in "XA-10" but not in
    // "B-2". The arrow key reaches "A 10" first, although the list names "XA-10" first.
    user.Fill("ls_mono", "a1");
    EXPECT_FALSE(user.CanUse("B-2"));
    user.Press(Key::kDown);
    user.Press(Key::kDown);
    EXPECT_THAT(Sent(), ElementsAre("0150_select A 10", "0150_select XA-10"));
}

TEST_F(MovieTest, TheModelListSaysNothingMatchesOnlyOnceSomethingIsTyped)
{
    Show("0150");
    EXPECT_FALSE(user.Sees("No model in the list"));
    user.Type("zz");
    EXPECT_TRUE(user.Sees("No model in the list is spelt like that"));
}

TEST_F(MovieTest, TheSoundDeviceIsPickedFromADropDown)
{
    SetSampleValues();
    Show("0170");
    // devi holds just "DVD", yet the command carries the full entry of dlst that belongs to it.
    user.Click("Next");
    user.Click("devices");
    user.TakePicture("0170-open");
    // Up moves from the DVD entry to the TV entry above it, and Enter takes it. That Enter must
    // not also press Next, so a single command is expected for the whole test.
    user.Press(Key::kUp);
    user.Press(Key::kEnter);
    EXPECT_THAT(Sent(), ElementsAre("0170_cb_next DVD - Bexa, B 22"));
    EXPECT_EQ(Get("devi"), "TV - Alvo, A-1");
}

TEST_F(MovieTest, ThePicturedRemoteTurnsPagesAndMarksKeys)
{
    // No numbered screen is loaded, so the commands have nothing before the underscore: "_key 1"
    // instead of "0120_key 1".
    ShowAlone("RemotePicture { marking: true; onClicked: number => { selected = number; Movie.send('key', number) } }");
    SetSampleValues();
    user.Click("key 1");
    // Key 53 turns the page, which is why key 1 cannot be used afterwards while key 9 can.
    user.Click("key 53");
    EXPECT_FALSE(user.CanUse("key 1"));
    user.Click("key 9");
    user.Click("key 66");
    user.Press(Key::kUp);
    user.Press(Key::kSpace);
    user.TakePicture("remote");
    EXPECT_THAT(Sent(), ElementsAre("_key 1", "_key 53", "_key 9", "_key 66", "_key 67"));
    // Ba01 was 1 and the click turned it to 0, whereas ba09 and ba67 had no value and became 1.
    // Key 53 reports its click but keeps no mark. Key 67 was reached with Up from key 66 and
    // pressed with the space bar.
    EXPECT_THAT((CStringArray{Get("ba01"), Get("ba09"), Get("ba53"), Get("ba67")}), ElementsAre("0", "1", "", "1"));
}

TEST_F(MovieTest, EachRowOfChoicesKeepsItsOwnAnswer)
{
    ShowAlone("ChoiceRows { width: 700; height: 90; choices: ['On', 'Off'] }");
    // There is no de01, so the rows are not numbered without gaps, and sl03 already has an answer.
    Set({{"de00", "TV"}, {"de02", "DVD"}, {"de03", "CD"}, {"sl03", "2"}});
    user.ClickIn("ls_sl02", "Off");
    user.Press(Key::kTab);
    user.Press(Key::kLeft);
    // Answers count from 1, so Off is 2. Tab moves on to the row of sl03, where Left changes 2 to
    // 1. The row of sl00 was never answered and must stay empty.
    EXPECT_THAT((CStringArray{Get("sl00"), Get("sl02"), Get("sl03")}), ElementsAre("", "2", "1"));
}

// Twice the size: the frame runs unbroken to where the corners turn, and what comes after a faint box is drawn whole.
TEST_F(MovieTest, BoxesAreDrawnAtTheEnlargedSize)
{
    ShowAlone("Card { width: 200; height: 100; clip: true; color: 'transparent'; border.width: 0; Card { x: 10; y: 10;"
              " width: 100; height: 50; border.width: 2; border.color: 'red' } }"
              " Card { x: 250; y: 10; width: 20; height: 20; opacity: 0.3 }"
              " Card { x: 300; y: 10; width: 20; height: 20; color: 'blue'; border.width: 0 }");
    window.MoveWindow({0, 0, 1920, 1280});
    movie.MoveWindow(window.GetClientRect());
    const auto colour = [&](int x, int y) { return user.ColourAt({x, y}); };
    // At double size the inner box covers x 20 to 219 and y 20 to 119 with a frame 4 pixels thick,
    // so rows 21 and 118 lie inside the top and bottom edges. The range stops 12 pixels short of
    // both ends to leave out the rounded corners.
    for (int x = 32; x < 208; ++x) {
        ASSERT_EQ(colour(x, 21), RGB(255, 0, 0)) << x;
        ASSERT_EQ(colour(x, 118), RGB(255, 0, 0)) << x;
    }
    EXPECT_EQ(colour(120, 70), RGB(255, 255, 255));
    // The outermost corner pixel lies outside the curve, so it must show the same background as a
    // point away from the boxes.
    EXPECT_EQ(colour(20, 20), colour(5, 5));
    // The blue box starts at x = 600, y = 20 after doubling. A pure blue shows that the opacity of
    // 0.3 did not carry over from the box before it.
    EXPECT_EQ(colour(610, 30), RGB(0, 0, 255));
}

} // namespace
