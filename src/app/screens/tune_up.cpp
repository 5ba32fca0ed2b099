// The demonstration of tuning up activities, buttons and the remote's settings.

#include "app/screens/modules.h"

using namespace sample;

namespace {

constexpr Screen::Titles kTuneUpActivities{"Tune Up", "Activities"};

const Screen::Pair kDevices{"flob.ls_dlst", kDeviceChoices};

// By default rows 0, 8, 9 and 10 of the 24 hold "1" and the others "0".
FlashList CheckedActivities(std::initializer_list<int> rows = {0, 8, 9, 10})
{
    return {"flob.ls_sl", MarkedAt(rows, kMenuRows)};
}

} // namespace

void CModule3::OnScreen0560(const Screen& screen)
{
    // Built for every command and not just for drawing, since reading back needs its prefix and
    // row count too.
    const FlashList checked = CheckedActivities();
    const Screen::Pairs text{{"flob.ls_text", "Test Text Value"}};
    if (screen.IsDrawn())
        screen.Publish({m_activities.Fill(ActivityNames()), checked}, kAutomatedActivities, text);
    // The movie's answers are dropped: ReadAndDrop takes the list by value, so the marks in
    // `checked` stay as built.
    const auto readBack = [&] {
        screen.ReadAndDrop(checked);
        screen.ReadAndDrop(text);
    };
    // The lambda refers to locals, which works because Answer calls it before returning and keeps
    // no copy.
    screen.Answer({.readBack = readBack});
}

void CModule3::OnScreen0570(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({}, {"Tun Up", "Activities"}, {kDevices, {"flob.ls_devi", "Watch Cable TV"}});
    // Back and next both need an argument here; without one the message appears and the screen
    // stays.
    screen.Answer({.refuseBoth = "Not exist Device value!"});
}

// Serves screens 580 and 590, which differ only in their second title. BadMarks has 91 entries, of
// which Fill takes as many as m_marks holds.
void CModule3::OnButtonEditorScreen(const Screen& screen, const char* subject)
{
    if (screen.IsDrawn())
        screen.Publish({m_labels.Fill(LcdLabels()), m_buttonIcons.Fill(Icons(kLcdButtons)), m_marks.Fill(BadMarks())},
                       {"Tune Up", subject}, {kDevices, {"flob.ls_bunm", "Test Button Value"}});
    // Here the values are kept, as Get writes them into the module's lists. The next drawing fills
    // the samples in over them.
    screen.Answer({.readBack = [&] { screen.Get({m_labels, m_buttonIcons, m_marks}); }});
}

void CModule3::OnScreen0580(const Screen& screen)
{
    OnButtonEditorScreen(screen, "Missing Commands");
}

void CModule3::OnScreen0590(const Screen& screen)
{
    OnButtonEditorScreen(screen, "Copying and Pasting Commands");
}

void CModule3::OnScreen0600(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({}, kTuneUpActivities, {kDevices, {"flob.ls_rbtn", "2"}});
    screen.Answer({.refuseBoth = kNoRadioButton});
}

void CModule3::OnScreen0610(const Screen& screen)
{
    if (screen.IsDrawn()) {
        screen.Publish({m_labels.Fill(LcdLabels()), m_buttonIcons.Fill(Icons(kLcdButtons))},
                       {"Tune Up", "Add a step to an Activity"}, {kDevices});
    } else if (screen.Is("li_sele")) {
        // The lists are sent again under the same prefixes, now with "b" placeholders instead of
        // "bu". CompleteBatch then sets flob.ls_midl, not the variable that ends a full
        // publication.
        screen.Put({m_labels.Fill(Padded({}, "b", kLcdButtons)), m_buttonIcons.Fill(Icons(kLcdButtons))});
        screen.CompleteBatch();
    }
    screen.Answer({.refuseBoth = "Not exist Text value!"});
}

void CModule3::OnScreen0620(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({}, kTuneUpActivities, {kDevices});
    // The two replies only show a message; next and back still need an argument.
    screen.Answer({.refuseBoth = "Not exist Device List value!",
                   .replies = {{"cb_addn", "Add New Setp Button Click!"}, {"cb_addd", "Add a Delay Button Click!"}}});
}

void CModule3::OnScreen0630(const Screen& screen)
{
    const FlashList checked = CheckedActivities();
    if (screen.IsDrawn()) {
        screen.Publish({m_activities.Fill(ActivityNames()), checked}, {"Tune Up", "OFF Automation for Activities"},
                       {kDevices});
    } else if (screen.Is("li_sele")) {
        const FlashList others = CheckedActivities({1, 5, 8, 14, 18, 21, 23});
        // The marks are read before Put writes the other set under the same prefix; afterwards the
        // user's choice would be gone from the movie.
        screen.ReadAndDrop(checked);
        screen.Put({m_activities.Fill(ActivityNames()), others});
        screen.CompleteBatch();
    }
    screen.Answer({.readBack = [&] { screen.ReadAndDrop(checked); }});
}

void CModule3::OnScreen0640(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({}, {"Advanced Setup", "No0Pointing RF Control"}, {{"flob.ls_rbtn", "2"}});
    screen.Answer({.refuseBoth = kNoRadioButton});
}

void CModule3::OnScreen0650(const Screen& screen)
{
    // One table serves both publishing and reading back, so a setting added here takes part in
    // both.
    const Screen::Pairs settings{
        {"flob.ls_rbt1", "1"},
        {"flob.ls_rbt2", "2"},
        {"flob.ls_rbt3", "1"},
        {"flob.ls_rbt4", "2"},
        {"flob.ls_lils", "7|14|21|28|60"},
        {"flob.ls_ligt", "3"},
        {"flob.ls_brig", "20"},
        {"flob.ls_cont", "40"},
        {"flob.ls_hour", "11"},
        {"flob.ls_minu", "35"},
        {"flob.ls_bals", "10|20|30|40|50|60|70|80|90|100"},
        {"flob.ls_batt", "4"},
    };
    if (screen.IsDrawn())
        screen.Publish({}, {}, settings);
    // The last screen: there is only the way back.
    if (screen.Is("cb_next")) {
        // Returning here keeps the command from Answer, which would send the movie on to 660. The
        // target 640 is where back leads as well, but it travels in flob.ls_next.
        screen.ReadAndDrop(settings);
        return screen.GoTo(640);
    }
    // Back still gets its usual treatment: the settings are read, then flob.ls_prev becomes
    // "0640".
    screen.Answer({.readBack = [&] { screen.ReadAndDrop(settings); }});
}
