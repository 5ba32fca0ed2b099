/*
 * Holds what the power and input slides share: notes to the user, sending of tests, delays, and
 * the link between buttons and records. A button slide shows a record through ShownButtonOf(),
 * reads the user's choice back through ButtonNamedIn() or RequireButtonNamedIn(), and stores it
 * with Bind(). Both directions go through m_names, so the text on the screen has to be the shown
 * name, not the button's own. The free functions keep no state and work on the device of the page
 * they are given.
 */
#include "wizard/slides/methods.h"

#include "builder/action_list.h"

#include <algorithm>

namespace {

// The box carries kPostponedBox, and the slides that postpone move on when it is closed. The flag
// is therefore set before this is called.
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

// Takes whole milliseconds as typed, unlike the power delay, which is typed in seconds.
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

// The player refers to the page and doesn't keep it alive, so it must not outlast the slide. The
// tests use it within a single call.
CWActionMetadata::Player LivePlayer(const CWizardSlidePage& page)
{
    return [&page](const R2DKLActionList& actions) { return page.Connection().Play(actions); };
}

void DownloadTest(const CWizardSlidePage& page, R2DKLFile& test, bool built)
{
    if (built)
        page.Connection().StartTestDownload(test, page.Config().styles);
    else
        page.Box().ShowNotice("The test has more steps than the remote can hold.");
}

void ShowSelectButtonNote(const CWizardSlidePage& page)
{
    page.ShowMessageBox("\n\n   Please select a correct button", CWMessageBox::Type::Ok, box_id::kNone);
}

// Gives the shown name of the first button, by index, whose own name matches regardless of case.
// An empty name matches nothing, so unnamed buttons aren't offered by mistake.
CString ButtonChoiceSlide::ButtonCalled(const CString& name) const
{
    const CWDevice device = Device();
    for (int index = 0; index < kButtonIndexCount && !name.IsEmpty(); ++index)
        if (const R2DKLButton button = device.GetButtonByWizardButtonIndex(index, false);
            EqualsNoCase(button.ButtonName().Replaced(" ", ""), name.Replaced(" ", "")))
            return m_names.GetShownName(button);
    return {};
}

// A record without actions gets the likely button as a proposal, which isn't stored until the user
// goes on. Otherwise the first action alone decides: an alias shows its button, any other type its
// caption.
CString ButtonChoiceSlide::ShownButtonOf(const R2DKLMetadata& record, const CString& likelyName) const
{
    if (record.GetCount() <= 0)
        return ButtonCalled(likelyName);
    const R2DKLAction first = record.GetActionList().GetActionAt(0);
    const bool isAlias = first.GetType() == R2Torv::ActionType::Alias;
    return isAlias ? m_names.GetShownName(first.GetGeneric().GetAliasButton()) : GetActionCaption(first);
}

R2DKLButton ButtonChoiceSlide::ButtonNamedIn(const CString& variable) const
{
    return m_names.GetButtonByName(GetVariable(variable), Device());
}

// Gives the note itself, so callers only have to stop when the result is empty.
R2DKLButton ButtonChoiceSlide::RequireButtonNamedIn(const CString& variable) const
{
    const R2DKLButton button = ButtonNamedIn(variable);
    if (!button)
        ShowSelectButtonNote(*this);
    return button;
}

// Leaves the record with one alias at most. Without a button it ends up empty, which is how a
// choice is taken back.
void ButtonChoiceSlide::Bind(const R2DKLMetadata& record, const R2DKLButton& button)
{
    record.DeleteAllActions();
    if (button)
        record.GetActionList().AddActionGeneric().SetAction_Alias(button);
}

// Keeps a delay within 16 bits and drops fractions: -5 gives 0, 1500.9 gives 1500 and 70000 gives
// 65535. A value that isn't a number fails the comparison and gives 0. The limit is applied before
// the cast, which would be undefined for a double too large for an int.
int ClampDelay(double milliseconds)
{
    return milliseconds > 0 ? static_cast<int>(std::min<double>(milliseconds, UINT16_MAX)) : 0;
}
