// The demonstration of choosing activities and saying what they do.

#include "app/screens/modules.h"

using namespace sample;

namespace {

CStringArray ActivitiesWithSources()
{
    return Padded({"Watch Cable TV (source device CABLE)", "One Touch Favorite Channels (source device CABLE)",
                   "Watch DVD (source device DVD)", "Listen to Radio (source device AUDIO)",
                   "Listen to a CD (source device DVD)", "Listen to Cable Music (source device CABLE)",
                   "Watch Local TV (source device TV)"},
                  "de", kMenuRows);
}

CStringArray WithEmptyRows(CStringArray inputs)
{
    // Brings every list to the same number of rows: a shorter one gets empty strings at its end, a
    // longer one would be cut.
    inputs.resize(kInputRows);
    return inputs;
}

CStringArray TextPositions()
{
    // Spaces separate the entries because each entry is itself a pair with a bar inside. Buttons
    // beyond the written ones get the pair 0|0.
    CStringArray positions =
        Split("0|0 10|0 0|0 0|6 5|8 0|0 0|0 0|0 0|15 0|0 0|8 4|9 0|0 5|0 0|5 0|0 0|0 5|0 0|0 0|8 0|0 0|0 5|0", ' ');
    positions.resize(kLcdButtons, "0|0");
    return positions;
}

CStringArray ChannelNumbers()
{
    return Split("27 28 29 40 41 42 45 46 48 49 50 52 53 56 57 59 60 1600 1230 2145 43 67 87 97 "
                 "100 213 245 1045 30 60 70 80 90 99 102 345 432 315 214 451 453 245 123 678 789 987 6578 4653",
                 ' ');
}

} // namespace

// Shared by screens 0290 and 0320, which differ only in the text they pass as saved. The first
// four activities start out marked.
void CModule2::OnActivityChoiceScreen(const Screen& screen, const char* saved)
{
    // Made outside the drawing branch because the answer needs it too, to read the same variables
    // back. The lambda below refers to this local, so it must not be kept after the method
    // returns.
    const FlashList chosen("flob.ls_sl", MarkedAt({0, 1, 2, 3}, kMenuRows));
    if (screen.IsDrawn())
        screen.Publish({m_activities.Fill(ActivitiesWithSources()), chosen}, kAutomatedActivities, {});
    screen.Answer({.readBack = [&] { screen.ReadAndDrop(chosen); }, .saved = saved});
}

// Shared by screens 0310 and 0360. The progress comes as a string of 24 digits, which Marks turns
// into the list shown beside the activities.
void CModule2::OnActivityProgressScreen(const Screen& screen, const CStringArray& names, std::string_view progress)
{
    if (screen.IsDrawn())
        screen.Publish({m_activities.Fill(names), m_progress.Fill(Marks(progress))}, kAutomatedActivities,
                       {{"flob.ls_devi", "Watch Favorite Channels"}});
    // Nothing is overridden here, so the commands get the default answers.
    screen.Answer({});
}

void CModule2::OnScreen0290(const Screen& screen)
{
    OnActivityChoiceScreen(screen, kSavedAndExited);
}

void CModule2::OnScreen0300(const Screen& screen)
{
    if (screen.IsDrawn())
        screen.Publish({m_activities.Fill(ActivityNames("Watch a DVD")), m_activityIcons.Fill(Icons(kMenuRows))},
                       {"Fast Track or Customize now?"}, {{"flob.ls_rbtn", "2"}});
    screen.Answer({.refuseNext = kSelectRadioButton, .saved = kSavedAndExited});
}

void CModule2::OnScreen0310(const Screen& screen)
{
    OnActivityProgressScreen(screen, ActivityNames("Watch a DVD"), "111242211412224224223333");
}

void CModule2::OnScreen0320(const Screen& screen)
{
    // Passes on the default text for saved, where screen 0290 gives its own.
    OnActivityChoiceScreen(screen, Screen::Buttons().saved);
}

void CModule2::OnScreen0330(const Screen& screen)
{
    // One table serves both directions: its values are set at drawing, and its names tell the
    // answer what to read back. A variable added here is therefore covered in both.
    const Screen::Pairs choices{{"flob.ls_left", "3"}, {"flob.ls_lstr", "Test"}, {"flob.ls_rigt", "2"},
                                {"flob.ls_rstr", ""},  {"flob.ls_lflg", "0"},    {"flob.ls_rflg", "0"}};
    if (screen.IsDrawn()) {
        const FlashList leftFlags("flob.ls_lf", MarkedAt({2, 3}, kInputRows));
        const FlashList right(
            "flob.ls_ri", WithEmptyRows({"CD", "Tape", "FM", "AM", "Phone", "TV", "Sat", "Video 1", "Video 2", "Aux"}));
        const FlashList rightFlags("flob.ls_rf", MarkedAt({3}, kInputRows));
        // The member list has to be filled before Put takes it. The other three lists get their
        // content as they are constructed.
        m_inputs.Fill(WithEmptyRows({"Channel 3", "Channel 4", "Channel:", "Input 1", "Input 2"}));
        screen.Put({m_inputs, leftFlags, right, rightFlags});
        screen.SetTitles(kAutomatedActivities);
        screen.SetModel();
        screen.SetWindowState();
        screen.Set(choices);
        // Comes last, when the lists, titles, model, window state and choices have all been set.
        screen.Complete();
    }
    // Only the choices are read back; the four lists are written at drawing and not read again.
    screen.Answer({.readBack = [&] { screen.ReadAndDrop(choices); }});
}

void CModule2::OnScreen0340(const Screen& screen)
{
    if (screen.IsDrawn()) {
        // The steps travel as one string with bars between them, here six. The variables are set
        // before Publish, which ends the drawing.
        screen.Set(
            {{"flob.ls_stls",
              "Turn on TV|Turn on AUDIO|Turn on CABLE|Change TV to INPUT 1|Change AUDIO to TV input|Turn off DVD"},
             {"flob.ls_rbtn", "2"},
             {"flob.ls_devi", "Watch Cable TV"}});
        screen.Publish({}, kAutomatedActivities, {});
    }
    // Only a name is given here, without a value, since reading back needs no more. The command
    // cb_next gets a fixed reply.
    screen.Answer(
        {.readBack = [&] { screen.ReadAndDrop({{"flob.ls_rbtn"}}); }, .replies = {{"cb_next", "Under Construction!"}}});
}

// Fills the four lists from the samples at every call, at drawing and again on li_sele, so the
// movie is given the sample content each time.
void CModule2::PutFavorites(const Screen& screen)
{
    screen.Put({m_textPositions.Fill(TextPositions()), m_channels.Fill(ChannelNumbers()), m_labels.Fill(LcdLabels()),
                m_buttonIcons.Fill(Icons(kLcdButtons))});
}

void CModule2::OnScreen0350(const Screen& screen)
{
    // Uses Get and not ReadAndDrop, since these lists are members that outlive the call. It serves
    // twice: directly on li_sele and as part of the answer.
    const auto readBack = [&] { screen.Get({m_textPositions, m_channels, m_labels, m_buttonIcons}); };
    if (screen.IsDrawn()) {
        PutFavorites(screen);
        screen.Set({{"flob.ls_dlst", "Cable Box (recommanded)|Set top Box|Watch Cable TV|Listen to the Radio"},
                    {"flob.ls_nati", FirstIcons()},
                    {"flob.ls_prem", OtherIcons()},
                    {"flob.ls_loca", "ights|cd|dvr|eq|fan|audio|amp|8mm|xbox|wmc|vhs|phono"}});
        screen.Publish({}, kAutomatedActivities, {});
    } else if (screen.Is("li_sele")) {
        // The lists are read before PutFavorites writes them; the other way round, the movie's own
        // values would be lost before they were read.
        readBack();
        PutFavorites(screen);
        // This branch sends only the four lists again, without titles or the other variables, and
        // ends with CompleteBatch where the drawing ends with Publish.
        screen.CompleteBatch();
    }
    screen.Answer({.readBack = readBack});
}

void CModule2::OnScreen0360(const Screen& screen)
{
    OnActivityProgressScreen(screen, ActivityNames(), "114222214112224222223433");
}

void CModule2::OnScreen0370(const Screen& screen)
{
    // The title has two lines here, passed as two strings, where most activity screens pass
    // kAutomatedActivities.
    if (screen.IsDrawn())
        screen.Publish({m_activities.Fill(ActivityNames()), m_activityIcons.Fill(Icons(kMenuRows))},
                       {"Do you need to tune up missing", "commands before proceeding?"},
                       {{"flob.ls_devi", "Watch DVD"}});
    screen.Answer({.refuseBoth = kNoRadioButton});
}
