// The decisions on where a setup goes on, which many slides share.

#include "wizard/engine/slide_page.h"

#include <algorithm>

namespace {

// Postponed counts as settled, so a device whose power setup was put off does not hold up the loop
// again.
bool IsPowerSettled(const R2DKLDeviceEx& device)
{
    const R2DKLMetadataPower power = device.GetPowerMetadata();
    return power.IsKnownPowerOnOffMethod() || power.IsPostponedPowerOnOffMethod();
}

bool AreInputsSettled(const R2DKLDeviceEx& device)
{
    const R2DKLMetadataInputs inputs = device.GetInputsMetadata();
    return inputs.IsKnownInputMethod() || inputs.IsPostponedInputMethod();
}

} // namespace

// Unless keepTestChoice is 1, the user is asked whether to test; with 1, the stored testLater
// answers in the user's place.
bool CWizardSlidePage::ContinueAfterDeviceSetup() const
{
    if (Config().keepTestChoice != 1)
        return JumpToSlide(slide::kTestDecision);
    if (Config().testLater)
        return ContinueWithNextDevice();
    return JumpBySameRoom(slide::kTestButtonsLive, slide::kTestButtonsByDownload);
}

// The device is marked complete first, so that the search for an unprogrammed one already takes
// this into account.
bool CWizardSlidePage::ContinueWithNextDevice() const
{
    Devices().SetCompleteProgrammingDevice();
    return JumpToSlide(Devices().IsHasUnprogrammedDevice() ? slide::kBrand : slide::kMainMenu);
}

bool CWizardSlidePage::FinishDevice() const
{
    if (Config().punchThrough == PunchThrough::ChosenEach)
        return JumpToSlide(slide::kPunchThroughDevice);
    return ContinueWithNextDevice();
}

// Scans from the first device on each call and leaves at the first unsettled one, so it has to be
// entered again after each device. The main device is passed over.
bool CWizardSlidePage::ContinuePowerSetupIn(ProgrammingMode afterwards) const
{
    for (const R2DKLDeviceEx device : File().GetDevices(R2Torv::kGroupDevices)) {
        if (!device.IsDeviceMain() && !IsPowerSettled(device)) {
            m_owner.SetProgrammingDevice(device);
            return JumpToSlide(slide::kPowerOnButton);
        }
    }
    // Stored before the call because ContinueByProgrammingMode reads the mode from there. It is
    // not written while a device still needs its power setup.
    Processor().memory.programmingMode = afterwards;
    return ContinueByProgrammingMode();
}

// Lets a slide go on with the inputs without knowing which of the three setups it is part of.
bool CWizardSlidePage::ContinueByProgrammingMode() const
{
    switch (Processor().memory.programmingMode) {
    case ProgrammingMode::FirstSetup:
        return ContinueInputSetup();
    case ProgrammingMode::Review:
        return ContinueInputSetupEx();
    case ProgrammingMode::TuneUp:
        return ContinueInputSetupEx2();
    }
    return false;
}

// False when the inputs of every device are settled.
bool CWizardSlidePage::StartNextInputSetup() const
{
    for (const R2DKLDeviceEx& device : File().GetMenuDevices(ListKind::Devices)) {
        if (device.IsManagedInputs() && !AreInputsSettled(device)) {
            m_owner.SetProgrammingDevice(device);
            return JumpToSlide(slide::kInputNames);
        }
    }
    return false;
}

bool CWizardSlidePage::ContinueInputSetup() const
{
    if (StartNextInputSetup())
        return true;
    // With all inputs settled, the next unprogrammed entry of the configured list is taken up; the
    // main menu follows when there is none.
    const bool more = CWDeviceProgram(m_owner, Config().GetListKind()).SetUnprogrammedToNowProgramimg();
    return JumpToSlide(more ? slide::kActivityPower : slide::kMainMenu);
}

bool CWizardSlidePage::ContinueInputSetupEx() const
{
    if (StartNextInputSetup())
        return true;
    // All inputs are settled here, so this asks whether any device has managed inputs at all.
    // Without one there are no delays to visit.
    if (std::ranges::any_of(File().GetMenuDevices(ListKind::Devices), &R2DKLDeviceEx::IsManagedInputs))
        return JumpBySameRoom(slide::kDelaysLive, slide::kDelaysByDownload);
    return JumpToSlide(slide::kTuneOneActivity);
}

// The second jump is made only when no device is waiting. The result is true either way, since
// JumpToSlide has no other answer.
bool CWizardSlidePage::ContinueInputSetupEx2() const
{
    return StartNextInputSetup() || JumpToSlide(slide::kTuneActivities);
}

// The checks run from the activity itself to its linked device, and the first that fails picks the
// slide: favorites, then the choice of a device, then the power router. Callers pass skipFavorites
// to get past the first one.
bool CWizardSlidePage::GoToActivitySetup(bool skipFavorites) const
{
    const CWDevice activity = Device();
    if (activity.IsFavoriteDevice() && !skipFavorites)
        return JumpToSlide(slide::kFavorites);
    const CWDevice linked(m_owner, activity.GetDeviceLinkID());
    if (!linked)
        return JumpToSlide(slide::kActivityDevice);
    if (!IsPowerSettled(linked) || !AreInputsSettled(linked)) {
        Config().currentManualDeviceId = linked.DeviceID();
        return JumpToSlide(slide::kPowerRouter);
    }

    // Both settings are known or postponed by now, so these flags single out the postponed ones.
    // With power postponed and inputs known, the text names "POWER On/Off" alone. Showing the box
    // does not wait for an answer, so the jump below follows at once.
    const bool power = linked.GetPowerMetadata().IsPostponedPowerOnOffMethod();
    const bool inputs = linked.GetInputsMetadata().IsPostponedInputMethod();
    if (power || inputs) {
        const char* postponed = power && inputs ? "POWER On/Off and INPUTS" : inputs ? "INPUTS" : "POWER On/Off";
        ShowMessageBox(Format("You cannot program this Activity until you tune up %s for %s", postponed,
                              linked.DeviceName().c_str()));
    }
    return JumpToSlide(slide::kActivityPower);
}
