// The demonstration's device list, its look, and the main menu.

#include "app/screens/modules.h"

using namespace sample;

namespace {

// One row of the category screen. titleAndExamples is a heading and a line of examples parted by
// '|', and kinds is the list to choose from, parted by the same sign, so a '|' inside a name would
// split it. The first row has the heading "TV (Video Displays of all types)" and kinds that begin
// TVs, Monitors, Projectors.
struct Category {
    const char* titleAndExamples;
    const char* kinds;
    // Where a row names a choice, it repeats one of that row's kinds letter for letter, as
    // Monitors does in the first row.
    const char* chosen = "";
};

// A row's position is its index in the three lists that PutCategories sends, so heading, kinds and
// choice move together. The table must not outgrow kMenuRows, since the copy runs over its whole
// length.
constexpr Category kCategories[] = {
    {"TV (Video Displays of all types)|TVs, Monitors, Projectors, Plasmas, LCD, Rear Projectors, TVs with DVD or VCRs "
     "built in",
     "TVs|Monitors|Projectors|Plasmas|LCD|Rear Projectors|TVs with DVD or VCRs built in", "Monitors"},
    {"AUDIO (Components that adjust Volume and/or Radio stations)|Stereos, AV Receivers, Surround Sound, AM FM Tuners, "
     "Satelite Radio, Multi Room Audio Systems",
     "Stereos|AV Receivers|Surround Sound|AM FM Tuners|Satelite Radio|Multi Room Audio Systems", "Satelite Radio"},
    {"DVD|Separate Players and Recorders, DVD Combos, Changers, Hi-Def DVDs",
     "Separate Players and Recorders|DVD Combos|Changers|Hi-Def DVDs"},
    {"Satelite Receivers|Sat Receiver Only, Sat Receiver with Tivo or other DVR, Sat Receiver with DVD",
     "Sat Receiver Only|Sat Receiver with Tivo or other DVR|Sat Receiver with DVD"},
    {"Cable Set Top Boxes|Cable Box Only, Cable Box with Tivo or other DVR, Broadbank Set Top Boxes",
     "Cable Box Only|Cable Box with Tivo or other DVR|Broadbank Set Top Boxes"},
    {"DVR - Digital Video Recorders (TiVo, Replay etc.)|separate DVRs only", "separate DVRs only|separate DVRs only"},
    {"CD|CD Single Disc Players or Mega Changers, Super Audio CD Players",
     "CD Single Disc Players or Mega Changers|Super Audio CD Player"},
    {"TAPE|Cassette player/recorders", "Cassette player|recorders"},
    {"Lights|Lighting controllers, Switches, Dimmers", "Lighting controllers|Switches|Dimmers", "Lighting controllers"},
    {"AUX (Electronic and Mechanical Switches)|Air Conditioners, AV Switchers, Lifts, Curtains, Drapes, Shades, Fans, "
     "Screens, Home Automation",
     "Air Conditioners|AV Switchers|Lifts|Curtains|Drapes|Shades|Fans|Screens|Home Automation"},
    {"AUX (digital Devices - Gaming, iPod, Windows Demia Center, etc.)|Video Games, iPod Docks, Windows Midia Center, "
     "Music Servers(Escient, request), Pianos etc.",
     "Video Games|iPod Docks|Windows Midia Center|Music Servers(Escient, request)|Pianos etc."},
    {"LD|Laser Disc Players and Changers, Combo LD.CD players", "Laser Disc Players and Changers|Combo LD.CD player"},
};

// Builds three lists with matching indexes and sends them in one Put. They are local, so the
// module keeps nothing of them.
void PutCategories(const Screen& screen)
{
    FlashList titles("flob.ls_dv", Padded({}, "de", kMenuRows));
    FlashList kinds("flob.ls_li", kMenuRows);
    FlashList chosen("flob.ls_sl", kMenuRows);
    // Has to run before the headings are copied in, while titles still holds its padding. A
    // padding text X becomes X|X, which gives the rows past the end of the table two kinds to
    // show.
    for (int row = 0; row < kMenuRows; ++row)
        kinds.entries[row] = titles.entries[row] + '|' + titles.entries[row];
    // Overwrites rows 0 to 11 and leaves the later ones with their padding. std::ssize is signed,
    // so the comparison with int does not mix signed and unsigned values.
    for (int row = 0; row < std::ssize(kCategories); ++row) {
        titles.entries[row] = kCategories[row].titleAndExamples;
        kinds.entries[row] = kCategories[row].kinds;
        chosen.entries[row] = kCategories[row].chosen;
    }
    screen.Put({titles, kinds, chosen});
}

} // namespace

// Refills both lists from the samples at each call, so names or icons read back on an earlier
// screen are replaced as soon as a menu screen is drawn.
void CModule1::PublishMenu(const Screen& screen, const Screen::Titles& titles, const Screen::Pairs& values)
{
    screen.Publish(titles, {}, values, {m_devices.Fill(DeviceNames()), m_deviceIcons.Fill(Icons(kMenuRows))});
}

void CModule1::OnScreen0050(const Screen& screen)
{
    if (screen.IsDrawn()) {
        m_devices.Fill(DeviceNames());
        // Indexes count from zero, so 10 blanks the eleventh row. The blanking has to follow Fill,
        // which would put the sample names back.
        for (const int freeRow : {10, 15, 17, 20})
            m_devices.entries[freeRow].Empty();
        screen.Publish({"Label each of the remote controls", "you would like to replace."}, {}, {}, {m_devices});
    }
    screen.Answer({.readBack = [&] { screen.Get({m_devices}); }, .readsToSave = true, .saved = kSavedAndExited});
}

// Sends the screen in separate steps rather than through Publish, which lets the device and
// category lists go out between SetModel and SetWindowState. Complete comes last, after all the
// content has been sent.
void CModule1::OnScreen0060(const Screen& screen)
{
    if (screen.IsDrawn()) {
        screen.SetTitles({"Categorize each of your devices..."});
        screen.SetOffers({});
        screen.SetModel();
        // Replaces the labels that screen 0050 read back with seven fixed names, padded to
        // kMenuRows.
        screen.Put(
            {m_devices.Fill(Padded({"TV", "Receiver", "Cable Box", "DVD", "VCR", "XBox", "Tivo"}, "de", kMenuRows))});
        PutCategories(screen);
        screen.SetWindowState();
        screen.Complete();
    }
    // The chosen kinds are read into a temporary list and dropped, so a new draw shows the choices
    // of kCategories again.
    screen.Answer({.readBack = [&] { screen.ReadAndDrop(FlashList("flob.ls_sl", kMenuRows)); }, .readsToSave = true});
}

void CModule1::OnScreen0070(const Screen& screen)
{
    if (screen.IsDrawn())
        PublishMenu(screen, {"Fast Track or Customize now?"}, {{"flob.ls_rbtn", "2"}});
    screen.Answer({.refuseNext = kSelectRadioButton, .replies = RemoteKeyReplies()});
}

void CModule1::OnScreen0080(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({"Setting up Zadud Uzado for the", "Volume and mute buttons."}, {}, {{"flob.ls_rbtn", "2"}}, {});
    screen.Answer({.refuseNext = kSelectRadioButton});
}

void CModule1::OnScreen0090(const Screen& screen)
{
    if (screen.IsDrawn())
        PublishMenu(screen, {"Click Next when you like the overall", "look of your YKF34."},
                    {{"flob.ls_rbtn", "2"},
                     {"flob.ls_thls", "Blueprint|Blue|Green|Glass|Marble|Hot|Mirror|Purple|Pencil|Shiny"},
                     {"flob.ls_dvth", "Blue"},
                     {"flob.ls_acth", "Green"}});
    // Answers these two buttons with the lists as the members now hold them, without a Fill, and
    // returns so that Answer does not handle the same command as well.
    if (screen.Is("cb_devi") || screen.Is("cb_acti")) {
        screen.Put({m_devices, m_deviceIcons});
        return screen.CompleteBatch();
    }
    Screen::Pairs replies = RemoteKeyReplies();
    replies.push_back({"rb_smal", "Small Text Radio Button Click!"});
    replies.push_back({"cb_bigt", "Big Text Radio Button Click!"});
    screen.Answer({.readBack =
                       [&] {
                           // The picked looks are read and dropped. Choosing Hot here does not
                           // carry over, as screen 0100 sets Blueprint and Glass itself.
                           screen.ReadAndDrop({{"flob.ls_rbtn"}, {"flob.ls_dvth"}, {"flob.ls_acth"}});
                       },
                   .readsToSave = true,
                   .replies = replies});
}

void CModule1::OnScreen0100(const Screen& screen)
{
    if (screen.IsDrawn())
        PublishMenu(screen, {"Click on Next when you are hapopy", "with the icons for each of your devices"},
                    {{"flob.ls_dvth", "Blueprint"},
                     {"flob.ls_acth", "Glass"},
                     {"flob.ls_curr", "Devices"},
                     {"flob.ls_sugg", FirstIcons()},
                     {"flob.ls_rela", OtherIcons()}});
    screen.Answer({.readBack =
                       [&] {
                           screen.Get({m_devices, m_deviceIcons});
                       },
                   .readsToSave = true,
                   .replies = RemoteKeyReplies()});
}

void CModule1::OnScreen0110(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({"Select the file you'd like to edit."}, {}, {{"flob.ls_rbtn", "2"}}, {});
    screen.Answer({.refuseNext = kSelectRadioButton, .unanswered = {"cb_save", "cb_send"}});
}

void CModule1::OnScreen0120(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({"What would you like to do?", "YKF34 Setup gives you these options."},
                       {.previous = false, .next = false}, {}, {});
    // There is no return after GoTo, so Answer still runs for cb_devi, which has no entry in the
    // replies below. The argument is a full screen number: 130 belongs to OnScreen0130.
    if (screen.Is("cb_devi"))
        screen.GoTo(130);
    screen.Answer({.replies = {{"cb_acti", "Activities Button Click!"},
                               {"cb_cust", "Customization Button Click!"},
                               {"cb_tune", "Tune Up Button Click!"},
                               {"cb_rfse", "RF Setup Button Click!"},
                               {"cb_pref", "Preferences Button Click!"},
                               {"cb_join", "Join Button Click!"}}});
}
