// The demonstration of finding a device's codes: by brand and model, by searching, and by learning.

#include "app/screens/modules.h"

using namespace sample;

namespace {

constexpr Screen::Titles kSimilarModel{"Select a similar model to yours."};
constexpr const char* kNoModelChosen = "Result Not Exist!(ls_work)";

// The two lists match by position: five names and five figures, with the 1 in second place, beside
// "Sony TV Code1". A new name needs a figure too. The pairs are built anew at each call, so screen
// 0200 can append to its own copy.
Screen::Pairs SimilarModels()
{
    return {{"flob.ls_clst", "Sony TV 21 (Recommended)|Sony TV Code1|Sony TV Code2|Sony TV Code 3|Sony TV Code4"},
            {"flob.ls_work", "0|1|0|0|0"}};
}

} // namespace

// Both lists are refilled at each draw, so marks read back through KeepingProgress last until the
// next progress screen is drawn.
void CModule1::PublishProgress(const Screen& screen, const Screen::Titles& titles, const Screen::Pairs& values)
{
    // Marks makes one entry from each character, in row order: the first three rows get 1 and the
    // next four get 2.
    screen.Publish(titles, {}, values,
                   {m_devices.Fill(DeviceNames()), m_progress.Fill(Marks("111222211112222222223333"))});
}

// The lambda holds this and a reference to the Screen, not copies, so the settings are good while
// both live; the callers pass them to Answer at once. replies is taken by value and moved on, as
// it is not used again here.
Screen::Buttons CModule1::KeepingProgress(const Screen& screen, Screen::Pairs replies)
{
    return {.readBack = [&] { screen.Get({m_progress}); }, .readsToSave = true, .replies = std::move(replies)};
}

void CModule1::OnScreen0130(const Screen& screen)
{
    if (screen.IsDrawn())
        PublishProgress(screen, {"Press Next to begin programming."}, {});
    screen.Answer(KeepingProgress(screen));
}

void CModule1::OnScreen0140(const Screen& screen)
{
    if (screen.IsDrawn())
        PublishProgress(screen, {"Select the brand name of your", "device."},
                        {{"flob.ls_devi", "DVD"},
                         {"flob.ls_blst", "Anam|LG|Samsung|Daewoo|Panasonic|Sony|Sanyo|Toshiba|Phillips|GE"}});
    screen.Answer(KeepingProgress(screen));
}

void CModule1::OnScreen0150(const Screen& screen)
{
    if (screen.IsDrawn())
        PublishProgress(screen, {"Select the Model Number of your", "device."},
                        {{"flob.ls_devi", "DVD"},
                         {"flob.ls_mlst", "Model1|Model2|Model3|Model4|Model5|Model6|Model7|Model8|Model9|Model10"}});
    screen.Answer(KeepingProgress(screen, RemoteKeyReplies()));
}

// Shows the progress marks but does not read them back: its answer carries a message for Next in
// place of KeepingProgress.
void CModule1::OnScreen0160(const Screen& screen)
{
    if (screen.IsDrawn())
        PublishProgress(screen, {"You've finished"}, {{"flob.ls_devi", "DVD"}});
    screen.Answer({.refuseNext = kSelectRadioButton});
}

void CModule1::OnScreen0170(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({"Setting up Zadud Uzado."}, {}, {{"flob.ls_dlst", kDeviceChoices}, {"flob.ls_curr", "Devices"}},
                       {});
    screen.Answer({.refuseNext = "Select Device!"});
}

void CModule1::OnScreen0180(const Screen& screen)
{
    if (screen.IsDrawn())
        PublishProgress(screen, {"Send to YKF34 or click on NEXT", "to set up Advanced Options"}, {});
    screen.Answer({});
}

void CModule1::OnScreen0190(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({"Searching the Database for a similar", "model to yours."}, {},
                       {{"flob.ls_blst", "Power ON|CH+|CH-|Vol+|Vol-"}, {"flob.ls_devi", "DVD"}}, {});
    screen.Answer({.refuseNext = "Result Not Exist!(ls_rlst)"});
}

// Screens 0200 and 0210 show the same models under the same title. This one adds a theme and the
// LCD labels and icons, the other the replies to remote keys.
void CModule1::OnScreen0200(const Screen& screen)
{
    if (screen.IsDrawn()) {
        Screen::Pairs values = SimilarModels();
        values.push_back({"flob.ls_dvth", "Hot"});
        screen.Publish(kSimilarModel, {}, values, {m_labels.Fill(LcdLabels()), m_buttonIcons.Fill(Icons(kLcdButtons))});
    }
    screen.Answer({.refuseNext = kNoModelChosen});
}

void CModule1::OnScreen0210(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish(kSimilarModel, {}, SimilarModels(), {});
    screen.Answer({.refuseNext = kNoModelChosen, .replies = RemoteKeyReplies()});
}

void CModule1::OnScreen0220(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({"Searching or Learning both require", "that you have your original remote",
                        "control with fresh batteries loaded."},
                       {}, {}, {});
    screen.Answer({.refuseNext = kSelectRadioButton});
}

void CModule1::OnScreen0230(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({"Copying commands from your remote", "to the YKF34 via the Learning method."}, {},
                       {{"flob.ls_devi", "VCR"}}, {});
    screen.Answer({});
}

void CModule1::OnScreen0240(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({"TEXT"}, {}, {{"flob.ls_devi", "AUDIO"}, {"flob.ls_dvth", "Hot"}},
                       {m_labels.Fill(LcdLabels()), m_buttonIcons.Fill(Icons(kLcdButtons))});
    // Labels and icons are read back here, while OnLearningScreen reads back m_marks alone. The
    // next screen that fills these lists replaces what was kept.
    screen.Answer({.readBack =
                       [&] {
                           screen.Get({m_labels, m_buttonIcons});
                       },
                   .readsToSave = true,
                   .replies = RemoteKeyReplies()});
}

// Shared by screens 0250 to 0270, which differ in the two themes and in the replies. All three
// lists are refilled on a draw, so marks read back on 0250 are gone once 0260 is drawn.
void CModule1::OnLearningScreen(const Screen& screen, const char* activityTheme, const char* deviceTheme,
                                Screen::Pairs replies)
{
    if (screen.IsDrawn())
        screen.Publish({"Copying commands from your old", "remote control to your YKF34"}, {},
                       {{"flob.ls_devi", "AUDIO"}, {"flob.ls_acth", activityTheme}, {"flob.ls_dvth", deviceTheme}},
                       {m_labels.Fill(AllLabels()), m_buttonIcons.Fill(Icons(kLcdButtons)), m_marks.Fill(BadMarks())});
    screen.Answer({.readBack = [&] { screen.Get({m_marks}); }, .readsToSave = true, .replies = std::move(replies)});
}

// Mirror is the activity theme and Purple the device theme. Of the three learning screens this is
// the one that passes the remote key replies.
void CModule1::OnScreen0250(const Screen& screen)
{
    OnLearningScreen(screen, "Mirror", "Purple", RemoteKeyReplies());
}

void CModule1::OnScreen0260(const Screen& screen)
{
    OnLearningScreen(screen, "Pencil", "Shiny");
}

void CModule1::OnScreen0270(const Screen& screen)
{
    OnLearningScreen(screen, "Blueprint", "Green");
}

// Sends a title without lists or values and reads nothing back, so it leaves the lists of the
// module as they were.
void CModule1::OnScreen0280(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish(kAutomatedActivities, {}, {}, {});
    screen.Answer({.replies = {{"cb_demo", "demo Button Click!"}}});
}
