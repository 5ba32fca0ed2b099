/*
 * Collects the rows of all topics into one table by slide number and makes slides from it on
 * request. CreateSlide looks up the number and has the row's function build the slide, which then
 * stays the current one until the next request. The timer reaches that slide through the manager,
 * which reports the connection to the movie when it changes.
 */
#include "wizard/slides/slide_manager.h"

#include "wizard/slides/slide_table.h"

namespace {

// A topic must be named here for its slides to be found.
constexpr std::array kTopics{
    StartSlides,          MainMenuSlides,      DeviceListSlides,   AppearanceSlides,   BrandAndModelSlides,
    ActivityListSlides,   ActivityMacroSlides, FavoritesSlides,    PowerSlides,        InputSlides,
    InputTestSlides,      TuneUpMenuSlides,    ButtonEditorSlides, ActivityStepSlides, ReportSlides,
    RemoteSettingsSlides, SlideshowSlides,     CodeSearchSlides,   ButtonTestSlides,
};

const std::map<int, SlideEntry>& SlideTable()
{
    // The table is built once, on first use. If two rows had the same number, emplace would keep
    // the one from the earlier topic.
    static const auto table = [] {
        std::map<int, SlideEntry> entries;
        for (const auto topic : kTopics)
            for (const SlideEntry& entry : topic())
                entries.emplace(entry.number, entry);
        return entries;
    }();
    return table;
}

} // namespace

bool CWSlideManager::CreateSlide(CWizardYKF34& owner, int number)
{
    m_current.reset();
    const auto entry = SlideTable().find(number);
    if (entry == SlideTable().end())
        return false;
    m_current = entry->second.create(owner, number, entry->second.defaultNext);
    return true;
}

void CWSlideManager::OnTimer()
{
    if (!m_current)
        return;
    m_current->OnTimer();
    // The empty optional differs from true and false alike, so the first tick with a slide reports
    // the state whatever it is.
    if (const bool connected = m_current->IsConnected(); m_shownConnected != connected) {
        m_current->SetVariableStatus(connected, connected);
        m_shownConnected = connected;
    }
}

std::vector<int> CWSlideManager::SlideNumbers()
{
    std::vector<int> numbers;
    for (const auto& [number, entry] : SlideTable())
        numbers.push_back(number);
    return numbers;
}
