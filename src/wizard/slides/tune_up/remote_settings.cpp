// The settings of the remote itself, which go to it at once and not with the configuration.

#include "platform/trace.h"
#include "wizard/slides/slide_table.h"

#include <algorithm>
#include <span>

namespace {

using Field = std::uint8_t RemoteSettings::*;

// Must stay in ascending order for the search in IndexOfStep. The last two positions both stand
// for 100: either is read back as 100, but 100 is shown as index 10, the first match.
constexpr std::uint8_t kPercentages[] = {5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100};
// As above, 60 fills the last two positions and is shown as index 7.
constexpr std::uint8_t kSeconds[] = {5, 10, 15, 20, 30, 40, 50, 60, 60};

// A setting that the movie shows as a pair of radio buttons.
struct Option {
    const char* variable;
    Field field;
    // Whether the first radio button stands for "on". With false, as for option3, button 1 means 0
    // and button 2 means 1.
    bool firstChoice;
};

// A setting that the movie shows by its index in a list of steps, or, without one, as the number itself.
struct Level {
    const char* variable;
    Field field;
    std::span<const std::uint8_t> steps;
};

constexpr std::array kOptions{
    Option{"flob.ls_rbt1", &RemoteSettings::option1, true},
    Option{"flob.ls_rbt2", &RemoteSettings::option2, true},
    Option{"flob.ls_rbt3", &RemoteSettings::option3, false},
};

// ShowSettings and ReadSettings both walk these tables, so one new row here covers showing and
// reading a setting.
constexpr std::array kLevels{
    Level{"flob.ls_brig", &RemoteSettings::brightness, kPercentages},
    Level{"flob.ls_soff", &RemoteSettings::screenOff, kSeconds},
    Level{"flob.ls_beep", &RemoteSettings::beep},
    Level{"flob.ls_boff", &RemoteSettings::backlightOff, kSeconds},
    Level{"flob.ls_batt", &RemoteSettings::battery},
};

// The first step that is not below the value, or the last.
int IndexOfStep(std::span<const std::uint8_t> steps, std::uint8_t value)
{
    // With kSeconds, 25 gives index 4 (30). 70 is above every step, so the search ends past the
    // last one and min pulls it back to index 8. The steps must not be empty.
    return static_cast<int>(std::min(std::ranges::lower_bound(steps, value), steps.end() - 1) - steps.begin());
}

} // namespace

namespace CWSlideListB {

// ReadSettings moves the movie's values into Config().remote, OnSend passes those to the remote,
// and m_sent keeps a copy of what was taken. Comparing the copy with Config().remote tells whether
// there is still something to send.
class Slide_0650 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        ShowSettings();
        Present(true, true);
        Movie().SetBatchComplete();
    }

    void OnCommand() override
    {
        if (Control() != "li_sele")
            return;
        // Only traces the raw values; the settings themselves change in ReadSettings.
        CString values;
        for (const char* name : {"rbt1", "rbt2", "rbt3", "brig", "soff", "beep", "boff", "bals", "batt"})
            values += GetVariable(CString("flob.ls_") + name) + ' ';
        Trace(values + '\n');
    }

    bool VetoLeave(Leaving leaving) override
    {
        if (leaving != Leaving::ToPrevious)
            ReadSettings();
        return false;
    }

    // The settings count as sent only once the remote has taken them.
    bool OnSend() override
    {
        // Returns true in each case, so callers can't learn the outcome from the result. They
        // compare m_sent, which a failed try leaves as it was.
        if (!IsConnected())
            ShowRetryBox("Not Connected", GetConnectionHelpText());
        else if (Connection().SendRemoteSettings(Config().remote))
            m_sent = Config().remote;
        else
            ShowRetryBox("Not Sent", "The remote did not take the settings.\n\nCheck the cable and click Retry, or "
                                     "click Cancel to go on without sending them.");
        return true;
    }

    bool OnNext() override
    {
        // An empty m_sent differs from any settings, so the first Next sends. After a success
        // nothing is sent again until a setting changes.
        if (m_sent != Config().remote)
            OnSend();
        // If the settings are still unsent, the true result makes no jump and the retry box stays
        // in charge.
        return m_sent != Config().remote || JumpToSlide(slide::kMainMenu);
    }

    void OnMessageBoxResult(int button, int) override
    {
        // A retry only sends. The user leaves with another Next, which finds the settings already
        // taken and jumps.
        if (button == box_result::kRetry)
            OnSend();
        else if (button == box_result::kCancel) {
            // The values are kept in the configuration even though the remote didn't take them.
            ReadSettings();
            JumpToSlide(slide::kMainMenu);
        }
    }

private:
    void ShowRetryBox(const CString& title, const CString& text) const
    {
        Box().Show({title, text, 0, {{"Cancel", box_result::kCancel}, {"Retry", box_result::kRetry}}});
    }

    void ShowSettings() const
    {
        const RemoteSettings& settings = Config().remote;
        // For option3, a field of 0 gives false == false, so button 1 is shown; any other value
        // shows button 2.
        for (const auto& [variable, field, firstChoice] : kOptions)
            SetVariableInt(variable, (settings.*field != 0) == firstChoice ? 1 : 2);
        SetVariable("flob.ls_bals", "5|10|15|20|25|30");
        for (const auto& [variable, field, steps] : kLevels)
            SetVariableInt(variable, steps.empty() ? settings.*field : IndexOfStep(steps, settings.*field));
    }

    void ReadSettings() const
    {
        RemoteSettings& settings = Config().remote;
        // The reverse of ShowSettings: for option3, button 2 gives false == false and stores 1. A
        // number other than 1 counts as the second button.
        for (const auto& [variable, field, firstChoice] : kOptions)
            settings.*field = (Movie().GetNumber(variable) == 1) == firstChoice;
        for (const auto& [variable, field, steps] : kLevels) {
            const int number = Movie().GetNumber(variable);
            // Without steps the number is the value itself. With steps it is an index, and one
            // outside the list leaves the setting unchanged.
            if (steps.empty())
                settings.*field = static_cast<std::uint8_t>(number);
            else if (number >= 0 && number < std::ssize(steps))
                settings.*field = steps[number];
        }
    }

    std::optional<RemoteSettings> m_sent; // what the remote has acknowledged
};

} // namespace CWSlideListB

SlideEntries RemoteSettingsSlides()
{
    return {EntryFor<CWSlideListB::Slide_0650>(slide::kRemoteSettings, slide::kSlideshow)};
}
