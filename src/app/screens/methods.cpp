// The demonstration of how devices are switched on and off, and how their inputs are selected.

#include "app/screens/modules.h"

using namespace sample;

namespace {

constexpr Screen::Titles kPowerMethods{"Setting On and Off Methods for your", "Activities"};
constexpr Screen::Titles kInputMethods{"Setting Input Methods for your", "Activities"};

// This pair and the next set the same name, flob.ls_devi, so a screen passes one of them and not
// both.
const Screen::Pair kRadio{"flob.ls_devi", "Listen to the Radio"};
const Screen::Pair kCableTv{"flob.ls_devi", "Watch Cable TV"};

// Five with names, and the rest numbered from 5 to J.
CStringArray InputNames(const char* stem)
{
    // The fixed names take indexes 0 to 4, so each later suffix is its own index written as one
    // character: index 5 gives "Input 5", index 10 "Input A" and index 19 "Input J". With the stem
    // "Inp" the same rows hold "Inp5" to "InpJ", which keeps the two input lists in step.
    CStringArray names{"Channel3", "Video1", "Video2", "HD 1", "VGA"};
    for (const CString& number : Marks("56789ABCDEFGHIJ"))
        names.push_back(stem + number);
    return names;
}

// Takes replies by value because it adds two buttons to the caller's entries. This form of Publish
// expects lists, titles and then values, whereas the calls in devices.cpp pass titles first and
// lists last.
void OnPowerTestScreen(const Screen& screen, Screen::Pairs replies)
{
    if (screen.IsDrawn())
        screen.Publish({}, kPowerMethods, {kRadio});
    replies.push_back({"cb_fail", "Fail Automation Test Button Click!"});
    replies.push_back({"cb_pass", "Passed Automation Test Button Click!"});
    screen.Answer({.replies = replies});
}

void OnRadioChoiceScreen(const Screen& screen, const Screen::Pairs& replies = {})
{
    if (screen.IsDrawn())
        screen.Publish({}, kInputMethods, {kRadio, {"flob.ls_rbtn", "2"}});
    screen.Answer({.refuseBoth = kNoRadioButton, .replies = replies});
}

void OnInputTestScreen(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({}, kInputMethods, {kRadio});
    screen.Answer({.replies = {{"cb_fail", "Fail Button Click!"}, {"cb_pass", "Pass Button Click!"}}});
}

} // namespace

// The two power screens send the same pieces in a different order: with on set, the activity goes
// out before SetModel, otherwise after it. Labels and icons precede the titles in both cases.
void CModule2::OnPowerButtonScreen(const Screen& screen, bool on)
{
    if (screen.IsDrawn()) {
        const Screen::Pair activity{"flob.ls_devi", "Watch DVD"};
        screen.Put({m_labels.Fill(AllLabels()), m_buttonIcons.Fill(Icons(kLcdButtons))});
        screen.SetTitles(kPowerMethods);
        if (on)
            screen.Set({activity});
        screen.SetModel();
        if (!on)
            screen.Set({activity});
        screen.SetWindowState();
        screen.Set({{"flob.ls_bunm", on ? "Power On" : "Power Off"}});
        screen.Complete();
    }
    // Both values are read and dropped, so flob.ls_bunm is back to Power On or Power Off at the
    // next draw. ReadAndDrop also takes a FlashList, and naming Screen::Pairs settles which form
    // is meant.
    screen.Answer({.readBack = [&] { screen.ReadAndDrop(Screen::Pairs{{"flob.ls_busq"}, {"flob.ls_bunm"}}); }});
}

// Edits come back into m_inputs but last only until a screen that fills the list is drawn: a list
// screen, an assignment screen or 0530.
void CModule2::OnInputListScreen(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({m_inputs.Fill(InputNames("Input "))}, kInputMethods, {kRadio});
    screen.Answer({.readBack = [&] { screen.Get({m_inputs}); }});
}

// The first two lists match row by row, and of the four only m_inputButtons is read back. values
// carries what sets the callers apart: the activity and, on screen 0510, a radio value as well.
void CModule2::OnInputAssignmentScreen(const Screen& screen, const Screen::Pairs& values)
{
    if (screen.IsDrawn())
        screen.Publish({m_inputs.Fill(InputNames("Input ")), m_inputButtons.Fill(InputNames("Inp")),
                        m_labels.Fill(LcdLabels()), m_buttonIcons.Fill(Icons(kLcdButtons))},
                       kInputMethods, values);
    screen.Answer({.readBack = [&] { screen.Get({m_inputButtons}); }});
}

void CModule2::OnButtonPickScreen(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({m_labels.Fill(LcdLabels()), m_buttonIcons.Fill(Icons(kLcdButtons))}, kInputMethods,
                       {kRadio, {"flob.ls_bunm", "Test Button Value"}});
    screen.Answer({.refuseBoth = "Not exist Button value!"});
}

void CModule2::OnScreen0380(const Screen& screen)
{
    OnPowerButtonScreen(screen, true);
}

void CModule2::OnScreen0390(const Screen& screen)
{
    OnPowerButtonScreen(screen, false);
}

void CModule2::OnScreen0400(const Screen& screen)
{
    OnPowerTestScreen(screen, {{"cb_teon", "Test On Button Click!"}, {"cb_teof", "Test Off Button Click!"}});
}

void CModule2::OnScreen0410(const Screen& screen)
{
    OnPowerTestScreen(screen, {});
}

// The two radio values go under names of their own, flob.ls_rbt1 and flob.ls_rbt2, apart from the
// flob.ls_rbtn of the choice screens.
void CModule2::OnScreen0420(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({}, {"Tune up On/Off Automation via", "Button Push Methods"},
                       {kRadio, {"flob.ls_rbt1", "2"}, {"flob.ls_rbt2", "3"}});
    screen.Answer({.replies = {{"cb_star", "StartOver Button Click!"}, {"cb_post", "Postpone Button Click!"}}});
}

void CModule2::OnScreen0430(const Screen& screen)
{
    OnInputListScreen(screen);
}

void CModule2::OnScreen0440(const Screen& screen)
{
    OnRadioChoiceScreen(screen, {{"cb_demo", "Demo Button Click!"}});
}

void CModule2::OnScreen0450(const Screen& screen)
{
    OnInputAssignmentScreen(screen, {kRadio});
}

void CModule2::OnScreen0460(const Screen& screen)
{
    OnButtonPickScreen(screen);
}

void CModule2::OnScreen0470(const Screen& screen)
{
    OnButtonPickScreen(screen);
}

void CModule2::OnScreen0480(const Screen& screen)
{
    OnInputListScreen(screen);
}

void CModule2::OnScreen0490(const Screen& screen)
{
    OnRadioChoiceScreen(screen);
}

void CModule2::OnScreen0500(const Screen& screen)
{
    OnInputAssignmentScreen(screen, {kCableTv});
}

void CModule2::OnScreen0510(const Screen& screen)
{
    OnInputAssignmentScreen(screen, {kCableTv, {"flob.ls_rbtn", "2"}});
}

void CModule2::OnScreen0520(const Screen& screen)
{
    OnButtonPickScreen(screen);
}

void CModule2::OnScreen0530(const Screen& screen)
{
    // This test and the one in OnInputTestScreen see the same command, so on a draw the list goes
    // out first, and the titles and activity follow. Screen 0540 uses the same handler without
    // sending a list.
    if (screen.IsDrawn())
        screen.Put({m_inputs.Fill(InputNames("Input "))});
    OnInputTestScreen(screen);
}

void CModule2::OnScreen0540(const Screen& screen)
{
    OnInputTestScreen(screen);
}

void CModule2::OnScreen0550(const Screen& screen)
{
    OnRadioChoiceScreen(screen);
}
