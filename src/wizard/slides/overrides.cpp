/*
 * Decides where the user goes from the slides that test power and inputs, by the control pressed,
 * the radio button chosen or the answer to a message box. The tune-up slides end at
 * kTuneActivities. CCustom_FC005F_0400 and CCustom_FC005F_0420 inherit their command handling and
 * replace the exits, so that they end in ContinuePowerSetupEx. Where a note is shown, the handler
 * does not jump: OnMessageBoxResult does, once the note is answered.
 */
#include "wizard/slides/overrides.h"

#include "builder/meta_compiler.h"
#include "wizard/slides/methods.h"

namespace {

// The two ids must differ, since OnMessageBoxResult tells the boxes apart by them alone.
constexpr int kNotConnectedBox = 0;
constexpr int kTuneUpNoteBox = 1;

// Shows one of two boxes and returns at once; the answer arrives in OnMessageBoxResult, which may
// call this again.
void RunTuneUpCheck(const CWizardSlidePage& page)
{
    if (page.IsConnected())
        return ShowTuneUpNote(page, kTuneUpNoteBox);
    page.Box().Show({"Not Connected",
                     GetConnectionHelpText(),
                     kNotConnectedBox,
                     {{"Cancel, I'll test later", box_result::kCancel}, {"Retry", box_result::kRetry}}});
}

} // namespace

bool CCustomSlides::CCustom_FC005B_0400::OnCommand(CWizardSlidePage& page)
{
    if (page.Control() == "cb_fail")
        return page.JumpToSlide(slide::kPowerPushType);
    if (page.Control() != "cb_pass")
        return false;
    // Recorded before OnPassed, which leaves the slide; a failed test changes nothing in the
    // metadata here.
    page.Device().GetPowerMetadata().SetKnownPowerOnOffMethod(true);
    OnPassed(page);
    return true;
}

void CCustomSlides::CCustom_FC005B_0400::OnPassed(CWizardSlidePage& page)
{
    page.JumpToSlide(slide::kTuneActivities);
}

// Whatever the answer, the slide is left, so the note of PostponePowerMethod needs no check of
// button or box.
bool CCustomSlides::CCustom_FC005B_0420::OnMessageBoxResult(int, int, CWizardSlidePage& page)
{
    return page.JumpToSlide(slide::kTuneActivities);
}

bool CCustomSlides::CCustom_FC005B_0420::OnCommand(CWizardSlidePage& page)
{
    if (page.Control() == "cb_star")
        return page.JumpToSlide(slide::kPowerOnButton);
    if (page.Control() != "cb_post")
        return false;
    PostponePowerMethod(page);
    return true;
}

bool CCustomSlides::CCustom_FC005B_0420::OnNext(CWizardSlidePage& page)
{
    // Only kOnceThenWait leads to the delay slide from here; other push types leave the step to
    // GoNextBySameRoom.
    if (page.Device().GetPowerMetadata().GetPowerOnMetadata(true).GetPowerPushType() == push_type::kOnceThenWait)
        return page.JumpToSlide(slide::kPowerDelay);
    return page.GoNextBySameRoom();
}

bool CCustomSlides::CCustom_FC005B_0540::OnCommand(CWizardSlidePage& page)
{
    if (page.Control() == "cb_fail")
        return page.JumpToSlide(slide::kInputTestFailed);
    if (page.Control() != "cb_pass")
        return false;
    page.Device().GetInputsMetadata().SetKnownInputMethod(true);
    return page.JumpToSlide(slide::kTuneActivities);
}

bool CCustomSlides::CCustom_FC005B_0530::OnCommand(CWizardSlidePage& page)
{
    // The delay is stored for every command, before the base handler can jump away, so a failed
    // test keeps it too.
    StoreInterstepDelay(page);
    return CCustom_FC005B_0540::OnCommand(page);
}

bool CCustomSlides::CCustom_FC005B_0550::OnMessageBoxResult(int, int, CWizardSlidePage& page)
{
    return page.JumpToSlide(slide::kTuneActivities);
}

bool CCustomSlides::CCustom_FC005B_0550::OnNext(CWizardSlidePage& page)
{
    enum { kTryAgain = 1, kPostpone };
    if (page.GetVariableRadioButton() == kTryAgain)
        page.JumpToSlide(slide::kInputNames);
    else if (page.GetVariableRadioButton() == kPostpone)
        PostponeInputMethod(page);
    // With neither radio button chosen the slide stays, yet the step counts as handled.
    return true;
}

bool CCustomSlides::CCustom_FC005F_0370::OnMessageBoxResult(int button, int, CWizardSlidePage& page)
{
    // An answer other than OK gives false and jumps nowhere.
    return button == box_result::kOk && page.JumpToSlide(slide::kTuneOneActivity);
}

bool CCustomSlides::CCustom_FC005F_0370::OnNext(CWizardSlidePage& page)
{
    enum { kAllCommandsWork = 1, kSomeAreMissing };
    if (page.GetVariableRadioButton() == kAllCommandsWork)
        return page.ContinuePowerSetupEx();
    if (page.GetVariableRadioButton() != kSomeAreMissing)
        return false;
    ShowMissingCommandsNote(page);
    return true;
}

void CCustomSlides::CCustom_FC005F_0400::OnPassed(CWizardSlidePage& page)
{
    page.ContinuePowerSetupEx();
}

bool CCustomSlides::CCustom_FC005F_0420::OnMessageBoxResult(int, int, CWizardSlidePage& page)
{
    return page.ContinuePowerSetupEx();
}

bool CCustomSlides::CCustom_FC005F_0420::OnNext(CWizardSlidePage& page)
{
    // Unlike the base, this does not look at the push type.
    return page.GoNextBySameRoom();
}

// Retry checks the connection afresh, so the box can return until the remote is connected or the
// user gives up. Any other answer to it, closing included, leads to the tune-up menu.
bool CCustomSlides::CCustom_FC005C_0016_FromSL025B::OnMessageBoxResult(int button, int boxId, CWizardSlidePage& page)
{
    if (boxId == kTuneUpNoteBox)
        page.JumpBySameRoom(slide::kTestButtonsLive, slide::kTestButtonsByDownload);
    else if (boxId == kNotConnectedBox && button == box_result::kRetry)
        RunTuneUpCheck(page);
    else if (boxId == kNotConnectedBox)
        page.JumpToSlide(slide::kTuneActivities);
    return true;
}

bool CCustomSlides::CCustom_FC005C_0016_FromSL025B::OnNext(CWizardSlidePage& page)
{
    // Written for both answers, so that an earlier choice to test later does not linger.
    page.Config().testLater = page.GetVariableRadioButton() == 1;
    if (page.Config().testLater)
        return page.JumpToSlide(slide::kTuneActivities);
    RunTuneUpCheck(page);
    return true;
}
