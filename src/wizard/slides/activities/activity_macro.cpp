// What an activity does when its button is pressed: the devices that it switches and the inputs that it selects.

#include "builder/action_list.h"
#include "irdb/ids.h"
#include "wizard/model/device_array.h"
#include "wizard/slides/slide_table.h"

#include <algorithm>

using namespace R2Torv;

namespace {

// The devices that the activity turns on and whose inputs the remote selects.
std::vector<int> InputDeviceOrder(CWizardProcessor& processor, const CWDevice& activity)
{
    std::vector<int> order = processor.GetManagedInputDeviceOrder();
    // Trims the order to the devices that have a power-on step in the macro and so depends on
    // those steps; Slide_0320 stores them before it asks for this list.
    CWActionList::KeepCommonIDs(CWActionList::GetPowerOnDeviceIDs(activity.GetMacro(false)), order);
    return order;
}

// The movie's choices for a device, and the step that each stands for.
struct PowerChoice {
    const char* value;
    int metaKind;
};

// Searched in both directions: by step kind to preset the rows, and by the movie's value to read
// them back.
constexpr std::array kPowerChoices{PowerChoice{"1", kMetaTurnOn}, PowerChoice{"2", kMetaTurnOff},
                                   PowerChoice{"3", kMetaLeavePower}};

} // namespace

namespace CWSlideListA {

// On, off or left alone, for each device.
class Slide_0320 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        m_devices = Devices().GetDeviceNameListEx2({.longNames = true});
        Devices().SetVariableDeviceNames(m_devices);
        Device().SetVariableCurrentDeviceName();
        Movie().SetRows("flob.ls_sl", m_devices.GetCount(), [&](int row) {
            // The result of the search is used unchecked, so each kind that PresentStep can return
            // must have an entry in kPowerChoices.
            return std::ranges::find(kPowerChoices, PresentStep(m_devices[row].data), &PowerChoice::metaKind)->value;
        });
        Present(false, true);
    }

    bool VetoLeave(Leaving leaving) override
    {
        // Back and exit drop the choices. Next is dealt with here, which leaves OnNext nothing to
        // do.
        if (leaving != Leaving::ToNext)
            return false;
        // Must come first, since both the power-off defaults and NextSlide read the stored steps
        // from the macro.
        StorePowerStates();
        AddPowerOffDefaults();
        return JumpToSlide(NextSlide());
    }

    bool OnNext() override { return true; }

private:
    int PresentStep(int deviceId) const
    {
        // A stored step wins over the guess, so a second visit shows what was chosen before.
        if (const R2DKLActionGeneric step = CWActionList::FindPowerMeta(Device().GetMacro(false), deviceId))
            return step.GetAction_Meta().kind;
        return IsNeeded(CWDevice(Wizard(), deviceId)) ? kMetaTurnOn : kMetaLeavePower;
    }

    // Guessed from what the activity is about and what it is called.
    bool IsNeeded(const CWDevice& device) const
    {
        // Watching includes listening. "Watch a Movie", linked to a DVD player, presets the
        // player, the audio device and the TV to on; "Listen to Music" presets only its linked
        // device and the audio device. The others are left alone.
        const CWDevice activity = Device();
        const bool watches = activity.DeviceName().Find("Watch") >= 0 || activity.IsFavoriteDevice();
        const bool listens = watches || activity.DeviceName().Find("Listen") >= 0;
        const int id = device.DeviceID();
        const int audioId = Config().audioDeviceId;
        const int tvId = Config().tvDeviceId;
        // Without a chosen audio device, any device with a controllable volume counts, so more
        // than one may be preset to on.
        const bool isAudio = audioId > 0 ? id == audioId : device.IsVolumeControlable();
        const bool isTv = tvId > 0 ? id == tvId : device.GetPreprogrammedDeviceID() == device_class::kTv;
        return id == activity.GetDeviceLinkID() || (listens && isAudio) || (watches && isTv);
    }

    void StorePowerStates() const
    {
        const R2DKLActionList macro = Device().GetMacro(true);
        for (int row = 0; row < m_devices.GetCount(); ++row) {
            const int id = m_devices[row].data;
            const auto choice =
                std::ranges::find(kPowerChoices, Movie().GetRow("flob.ls_sl", row), &PowerChoice::value);
            // A row with an unknown value leaves the device's step in the macro as it is.
            if (choice == kPowerChoices.end())
                continue;
            // An existing step is overwritten in its place, so repeated visits do not pile up
            // power steps for one device.
            const R2DKLActionGeneric step = CWActionList::FindPowerMeta(macro, id);
            (step ? step : macro.AddActionGeneric()).SetAction_Meta(choice->metaKind, id, 0);
        }
    }

    // The activity's power-off key starts out switching off what the activity switches on.
    void AddPowerOffDefaults() const
    {
        const R2DKLActionList off = Device().GetButton(kHardButtonPage, kButtonActivityLink).GetBeforeActionList(true);
        // Steps already on the key are kept, whether they came from here or from the user. The
        // defaults are thus written once and do not follow later changes to the power choices.
        if (off.GetCount() > 0)
            return;
        for (const auto& [name, id] : m_devices)
            if (CWActionList::FindPowerMeta(Device().GetMacro(false), id).GetAction_Meta().kind == kMetaTurnOn)
                off.AddActionGeneric().SetAction_Meta(kMetaTurnOff, id, 0);
    }

    int NextSlide() const
    {
        if (CameThrough(slide::kTuneActivities, 1))
            return slide::kTuneActivities;
        const auto hasInput = [&](int id) {
            return CWActionList::FindInputMeta(Device().GetMacro(false), id).IsValid();
        };
        // The input slide is skipped when the devices in question already have an input step. That
        // also holds for an empty list, so an activity that turns on no device with managed inputs
        // goes straight to the review.
        return std::ranges::all_of(InputDeviceOrder(Processor(), Device()), hasInput) ? slide::kActivityReview
                                                                                      : slide::kActivityInputs;
    }

    CStringArrayEx m_devices;
};

// The input of one device. It is shown anew for each, with the device's position in the status word.
class Slide_0330 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        m_position = Config().status.word;
        // With no devices to ask about, position 0 is already past the end and the slide passes on
        // without being presented.
        if (m_position >= std::ssize(m_order)) {
            Finish();
            return;
        }
        const CWDevice device = AskedAbout();
        device.SetVariableMetaInputs();
        device.SetVariableMetaInputsText("flob.ls_lf");
        device.SetVariableCurrentDeviceName();
        SetVariable("flob.ls_acti", m_activity.DeviceName());
        ShowPresentChoice();
        Present();
    }

    bool VetoLeave(Leaving leaving) override
    {
        // Leaving the wizard stores the choice just as Next does; only going back drops it. The
        // slide never blocks the way out.
        if (leaving != Leaving::ToPrevious && AskedAbout()) {
            AskedAbout().GetVariableMetaInputsText("flob.ls_lf");
            StoreChoice();
        }
        return false;
    }

    bool OnNext() override
    {
        // With three devices, positions 0 and 1 lead to this slide again with 1 and 2, and
        // position 2 finishes.
        return m_position + 1 < std::ssize(m_order) ? JumpToSlide(slide::kActivityInputs, m_position + 1) : Finish();
    }

private:
    // Past the end this is device 0, which VetoLeave takes as nothing to store.
    CWDevice AskedAbout() const { return {Wizard(), m_position < std::ssize(m_order) ? m_order[m_position] : 0}; }

    R2DKLActionGeneric Step() const
    {
        return CWActionList::FindInputMeta(m_activity.GetMacro(false), AskedAbout().DeviceID());
    }

    void ShowPresentChoice() const
    {
        const auto step = Step().GetAction_Meta();
        // The macro holds the input's item id, while the movie works with rows. The id becomes a
        // row here, and StoreChoice turns the row back into an id.
        const int row = AskedAbout().GetInputsMetadata().GetMetadataByID(step.value).GetItemIndex();
        const bool changes = CWActionList::IsInputChange(step.kind) && row >= 0;
        SetVariable("flob.ls_left", changes ? Format("%d", row) : CString());
        // The flag marks that the inputs are left alone; it is also set when the stored input has
        // no row in the list.
        Movie().SetFlag("flob.ls_lflg", !changes);
    }

    void StoreChoice() const
    {
        const int id = AskedAbout().DeviceID();
        // The empty text that ShowPresentChoice sets for no change becomes -1 in ToIndex, which
        // stands for no input.
        const R2DKLMetadata input =
            AskedAbout().GetInputsMetadata().GetMetadataEx(ToIndex(GetVariable("flob.ls_left")), false);
        if (!input)
            return Step().SetAction_Meta(kMetaLeaveInputs, id, 0);
        // Reuses the step that the device has, so that changing the answer does not add a second
        // input step.
        const R2DKLActionGeneric step = Step() ? Step() : m_activity.GetMacro(true).AddActionGeneric();
        step.SetAction_Meta(kMetaChangeInput, id, input.GetItemID());
    }

    bool Finish() const
    {
        // Either sign is enough: the mode set for a tune-up, or the tune-up slide in the history.
        const bool tuning = Processor().memory.programmingMode == ProgrammingMode::TuneUp ||
                            Config().IsInHistory(slide::kTuneActivities, 0, true);
        return JumpToSlide(tuning ? slide::kTuneActivities : slide::kActivityReview);
    }

    // Has to stay above m_order, which is computed from it when the slide is made. The position
    // counts within that order.
    const CWDevice m_activity{Wizard(), Config().currentActivityId};
    const std::vector<int> m_order = InputDeviceOrder(Processor(), m_activity);
    int m_position = 0;
};

// Shows the result.
class Slide_0340 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        if (const CWDevice activity = Device()) {
            activity.SetVariableCurrentDeviceName();
            CWActionList::SetFlashList(Movie(), CWActionList::GetActionTexts(activity.GetMacro(false)), "|",
                                       "flob.ls_stls");
            SetVariableRadioButton(kDone);
        }
        Present();
    }

    bool OnNext() override
    {
        switch (GetVariableRadioButton()) {
        case kDone:
            return Complete();
        case kAddStep:
            return JumpToSlide(slide::kAddStep);
        case kStartAgain:
            // With the steps gone, Slide_0320 presets its rows from its guesses again instead of
            // the earlier answers.
            Device().GetMacro(false).DeleteAll();
            return JumpToSlide(slide::kNextActivity);
        default:
            return false;
        }
    }

private:
    enum { kDone = 1, kAddStep, kStartAgain };

    bool Complete() const
    {
        CLayoutActivity::FinalizeLayout(Device());
        // The device for the volume keys is still to be asked for, so the activity is not marked
        // as complete here in this case.
        if (Config().punchThrough == PunchThrough::ChosenEach)
            return JumpToSlide(slide::kPunchThroughDevice);
        const CWDeviceProgram list(Wizard(), Config().GetListKind());
        // Comes before the question whether any are left; otherwise this activity would still
        // count as unprogrammed and be introduced again.
        list.SetCompleteProgrammingDevice();
        Config().ClearHistory();
        return JumpToSlide(list.IsHasUnprogrammedDevice() ? slide::kNextActivity : slide::kActivitiesDone);
    }
};

} // namespace CWSlideListA

namespace CWSlideListSG1 {
using Slide_0320 = CWSlideListA::Slide_0320;
}

// Slide_0320 is entered under two ids, so a change to it affects both kActivityPower and
// kActivityPowerVariant.
SlideEntries ActivityMacroSlides()
{
    using namespace CWSlideListA;
    using namespace slide;
    return {
        EntryFor<Slide_0320>(kActivityPower, kActivityInputs),
        EntryFor<Slide_0330>(kActivityInputs, kActivityReview),
        EntryFor<Slide_0340>(kActivityReview, kFavorites),
        EntryFor<CWSlideListSG1::Slide_0320>(kActivityPowerVariant, kActivityPowerVariant + 10),
    };
}
