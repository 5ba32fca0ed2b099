#include "wizard/slides/methods.h"

#include <algorithm>

namespace {

void ShowPostponed(const CWizardSlidePage& page, const char* methods)
{
    page.ShowMessageBox(Format("You have postponed programming the %s for your %s. Until you correct this, on off "
                               "options for this device will be unavailable while programming activities.",
                               methods, page.Device().GetDeviceName().c_str()),
                        CWMessageBox::Type::Ok, kPostponedBox);
}

} // namespace

void PostponePowerMethod(const CWizardSlidePage& page)
{
    page.Device().GetPowerMetadata().SetPostponedPowerOnOffMethod(true);
    ShowPostponed(page, "On/Off Methods");
}

void PostponeInputMethod(const CWizardSlidePage& page)
{
    page.Device().GetInputsMetadata().SetPostponedInputMethod(true);
    ShowPostponed(page, "Input Methods");
}

void StoreInterstepDelay(const CWizardSlidePage& page)
{
    page.Device().GetInputsMetadata().SetInterstepDelay(ClampDelay(ToInt(page.GetVariable("flob.ls_dely"))));
}

void ShowMissingCommandsNote(const CWizardSlidePage& page)
{
    page.ShowMessageBox("Please program the missing commands before you set up an Activity.", CWMessageBox::Type::Ok,
                        box_id::kNone);
}

void ShowTuneUpNote(const CWizardSlidePage& page, int boxId)
{
    page.ShowMessageBox(
        "After you've finished replacing all your other remotes, click on Tune Up to set up this device.",
        CWMessageBox::Type::Ok, boxId);
}

int ClampDelay(double milliseconds)
{
    return milliseconds > 0 ? static_cast<int>(std::min<double>(milliseconds, UINT16_MAX)) : 0;
}
