// The hub that every road starts from and leads back to.

#include "wizard/dialogs/browser_dialog.h"
#include "wizard/dialogs/rf_setup.h"
#include "wizard/slides/slide_table.h"

namespace {

// Ties a button of the movie to the slide it opens.
struct MenuEntry {
    const char* control;
    int slide;
};

// A plain jump needs no more than a row here, as OnCommand goes through the whole table.
constexpr std::array kMenu{
    MenuEntry{"cb_devi", slide::kDeviceNames},    MenuEntry{"cb_acti", slide::kActivityList},
    MenuEntry{"cb_cust", slide::kCustomise},      MenuEntry{"cb_tune", slide::kTuneUp},
    MenuEntry{"cb_sett", slide::kRemoteSettings},
};

} // namespace

namespace CWSlideListA {

class Slide_0120 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        // The road is read far from here: Slide_0160 goes by it when a test is put off. Resetting
        // it keeps a finished tune-up from catching a device setup.
        Processor().memory.road = SlideMemory::Road::Setup;
        // With the history gone, slides that ask CameThrough judge by the steps taken since this
        // menu.
        Config().ClearHistory();
        Config().SetListKind(ListKind::Devices);
        // A tune-up that was left half-way must not steer the other roads.
        Processor().Plan().DeleteAll();
        Present();
    }

    void OnCommand() override
    {
        // The two dialogs open over the menu. Their controls have no row in kMenu, so the loop
        // below jumps nowhere for them.
        if (Control() == "cb_rfse")
            CDlgRFSetup(File()).DoModal();
        if (Control() == "cb_brow")
            CDlgBrowser(File()).DoModal();
        for (const auto& [control, target] : kMenu)
            if (Control() == control)
                JumpToSlide(target);
    }
};

using Slide_0125 = Slide_0120;

} // namespace CWSlideListA

SlideEntries MainMenuSlides()
{
    using namespace CWSlideListA;
    using namespace slide;
    // One class serves both menu slides, which differ in number and default next.
    return {EntryFor<Slide_0120>(kMainMenu, kMainMenuQZ520), EntryFor<Slide_0125>(kMainMenuQZ520, kDeviceOverview)};
}
