/*
 * Drives the wizard's screens by sending them command strings, with a fixture standing in for both
 * the window and the movie. Because the fixture plays both parts, variable reads, variable writes
 * and window calls land in one log in the order they happen. Each command starts with a fresh log,
 * while the variables, the window state and the screens themselves live on until the test ends.
 * The tests compare either the whole log or just its last entry, which is where a screen gives its
 * answer.
 */
#include "app/screens/modules.h"
#include "support/test_data.h"

#include <map>
#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Notes everything that the screens do, as "name=value", "name?" or what happened to the window.
class Demonstration : public testing::Test, public ScreenHost, public MovieVariables {
public:
    // Returns a copy, so a result stays valid after the next command clears the log.
    CStringArray Send(const CString& command, const CString& argument = {})
    {
        m_log.clear();
        m_screens.Route(command, argument);
        return m_log;
    }

    // An empty result means that nothing was logged, since every entry holds at least a "=", a "?"
    // or a word.
    CString Last(const CString& command, const CString& argument = {})
    {
        const CStringArray log = Send(command, argument);
        return log.empty() ? CString() : log.back();
    }

    // Names without the prefix are kept whole, which is why a message box appears as
    // "msg.OK!=text".
    void SetVariable(const CString& name, const CString& value) override
    {
        variables[name.Replaced("flob.ls_", "")] = value;
        m_log.push_back(name.Replaced("flob.ls_", "") + '=' + value);
    }

    // Logs although it is const, hence the mutable members. Reading an unknown name adds it to the
    // map with an empty value.
    CString GetVariable(const CString& name) const override
    {
        m_log.push_back(name.Replaced("flob.ls_", "") + '?');
        return variables[name.Replaced("flob.ls_", "")];
    }

    MovieVariables& Movie() override { return *this; }
    const CString& GetWindowState() const override { return m_state; }
    // Not logged; a change shows only through the "fres" that a screen publishes.
    void SetWindowState(const CString& state) override { m_state = state; }
    void MinimizeWindow() override { m_log.emplace_back("minimised"); }
    void MaximizeWindow() override { m_log.emplace_back("maximised"); }
    void RestoreWindow() override { m_log.emplace_back("restored"); }
    void PostClose() override { m_log.emplace_back("closed"); }

    // Open to the tests, which can plant a value here without leaving a log entry.
    mutable std::map<CString, CString> variables;

private:
    mutable CStringArray m_log;
    CString m_state = "0";
    // Declared last, so that the log, the state and the variables exist before the screens are
    // built and until after they are destroyed.
    ScreenModules m_screens{*this};
};

// Pads the number to four digits: 20 and "cb_next" give "0020_cb_next".
CString Command(int screen, const char* verb)
{
    return Format("%04d_%s", screen, verb);
}

} // namespace

TEST_F(Demonstration, EveryScreenDrawsAndLeadsToItsNeighbours)
{
    // Screens whose next is not simply ten higher: 0 logs nothing, 340 only shows a message, and
    // 650 turns back to 640.
    const std::map<int, CString> otherNext{{0, ""}, {340, "msg.OK!=Under Construction!"}, {650, "next=0640"}};
    for (int screen = 0; screen <= 650; screen += 10) {
        SCOPED_TRACE(screen);
        EXPECT_EQ(Last(Command(screen, "fl_comp")), "comp=true");
        // The argument "1" serves as the choice, without which several screens refuse to go on.
        EXPECT_EQ(Last(Command(screen, "cb_next"), "1"),
                  otherNext.contains(screen) ? otherNext.at(screen) : Format("next=%04d", screen + 10));
        EXPECT_EQ(Last(Command(screen, "cb_prev"), "1"), screen <= 10 ? "" : Format("prev=%04d", screen - 10));
        EXPECT_THAT(Send(Command(screen, "cb_help")), ElementsAre("msg.OK!=Help Button Click!"));
        EXPECT_THAT(Send(Command(screen, "cb_exit")), ElementsAre("closed"));
    }
}

TEST_F(Demonstration, RefusesAnEmptyChoiceOnlyWhereOneIsNeeded)
{
    struct Refusal {
        const char* message;
        bool alsoGoingBack;
        std::set<int> screens;
    };
    // A screen may stand in one row only, as the search below stops at the first match.
    const Refusal refusals[] = {
        {"Select radio buttton!", false, {20, 30, 70, 80, 110, 160, 220, 300}},
        {"Input File Name", false, {40}},
        {"Select Device!", false, {170}},
        {"Result Not Exist!(ls_rlst)", false, {190}},
        {"Result Not Exist!(ls_work)", false, {200, 210}},
        {"Under Construction!", false, {340}},
        {"Not exist Radio Button value!", true, {370, 440, 490, 550, 600, 640}},
        {"Not exist Button value!", true, {460, 470, 520}},
        {"Not exist Device value!", true, {570}},
        {"Not exist Text value!", true, {610}},
        {"Not exist Device List value!", true, {620}},
    };
    for (int screen = 20; screen <= 650; screen += 10) {
        SCOPED_TRACE(screen);
        const auto refusal = std::ranges::find_if(refusals, [&](auto& each) { return each.screens.contains(screen); });
        const bool refuses = refusal != std::end(refusals);
        // A refusal must be the sole entry, so nothing is read or published before it. Where the
        // screen goes on, only the last entry counts.
        if (refuses)
            EXPECT_THAT(Send(Command(screen, "cb_next")), ElementsAre(CString("msg.OK!=") + refusal->message));
        else
            EXPECT_TRUE(Last(Command(screen, "cb_next")).StartsWith("next="));
        // Both sides are truth values: 370 must refuse to go back as well, while 20 must not.
        EXPECT_EQ(Last(Command(screen, "cb_prev")).StartsWith("msg.OK!"), refuses && refusal->alsoGoingBack);
    }
}

TEST_F(Demonstration, LeavesTheFirstScreenOnlyWithItsCheckValue)
{
    for (const char* command : {"0000_cb_arch", "0000_cb_save"}) {
        EXPECT_THAT(Send(command), ElementsAre("msg.OK!=Not exist don't show check value!")) << command;
        EXPECT_THAT(Send(command, "1"), ElementsAre("next=0010")) << command;
    }
}

TEST_F(Demonstration, PublishesInOrder)
{
    EXPECT_THAT(Send("0000_fl_comp"),
                ElementsAre("tit1=", "tit2=", "tit3=", "modl=YKF34 Setup", "fres=0", "comp=true"));
    EXPECT_EQ(Join(Send("0040_fl_comp"), ";"),
              "tit1=Create a unique file name for your;tit2=YKF34 Configuration.;tit3=;fpre=1;fsav=0;fnex=1;fsen=0;"
              "modl=YKF34 Setup;fnam=Test Value;fres=0;comp=true");

    const CStringArray assignment = Send("0450_fl_comp");
    // The blocks lie end to end, so the last of the 48 has index 20 + 20 + 91 + 47 = 178, with 7
    // entries after it. The size is asserted first because the indexes below rely on it.
    ASSERT_EQ(assignment.size(), 20 + 20 + 91 + 48 + 7u);
    EXPECT_EQ(assignment[19], "li19=Input J");
    EXPECT_EQ(assignment[25], "in05=Inp5");
    EXPECT_EQ(assignment[178], "fl47=projector");
}

TEST_F(Demonstration, ReadsBackBeforeItAnswers)
{
    const CStringArray saved = Send("0050_cb_save");
    // 24 entries come before the closing message.
    ASSERT_EQ(saved.size(), 25u);
    EXPECT_EQ(saved.front(), "de00?");
    EXPECT_EQ(saved.back(), "msg.OK!=Save & Exit Button Click!");
    EXPECT_THAT(Send("0380_cb_prev"), ElementsAre("busq?", "bunm?", "prev=0370"));
    EXPECT_THAT(Send("0380_cb_save"), ElementsAre("msg.OK!=Save Button Click!"));
}

TEST_F(Demonstration, ListsCarryOverFromScreenToScreen)
{
    Send("0350_fl_comp");
    EXPECT_EQ(variables["bu50"], "");
    // Showing 0380 changes what 0350 publishes afterwards, so the order of these commands matters.
    Send("0380_fl_comp");
    Send("0350_fl_comp");
    EXPECT_EQ(variables["bu90"], "ENT");

    // Marks both variables, to tell which of them the selection publishes again: bu03 is
    // overwritten, bu50 is left alone.
    variables["bu03"] = variables["bu50"] = "typed";
    EXPECT_EQ(Last("0350_li_sele"), "midl=true");
    EXPECT_EQ(variables["bu03"], "bu03");
    EXPECT_EQ(variables["bu50"], "typed");
}

TEST_F(Demonstration, WorksTheWindowAndIgnoresWhatItDoesNotKnow)
{
    EXPECT_THAT(Send("0050_cb_resi", "0"), ElementsAre("maximised", "fres=1"));
    // Another screen reports the maximised state too, as it is kept in the host and not per
    // screen.
    EXPECT_THAT(Send("0600_fl_comp"), testing::Contains("fres=1"));
    EXPECT_THAT(Send("0600_cb_resi"), ElementsAre("restored", "fres=0"));
    // Unknown numbers, malformed commands and verbs that the screen does not answer leave no
    // entry, not even a message. The same verb may work elsewhere: cb_save is answered on 0050 but
    // not on 0030.
    for (const char* command : {"0285_fl_comp", "0660_fl_comp", " 0010_fl_comp", "0010_FL_COMP", "0010", "055", "",
                                "-001_fl_comp", "0030_cb_save", "0410_cb_teon", "0260_cb_npag"})
        EXPECT_THAT(Send(command), IsEmpty()) << command;
}
