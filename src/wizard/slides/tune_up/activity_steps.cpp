// Editing an activity's macro step by step, and what the key that switches everything off does.

#include "builder/action_list.h"
#include "wizard/slides/slide_table.h"

using namespace R2Torv;

namespace CWSlideListB {

// Adds a press of any device's button to the macro.
class Slide_0610 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        m_devices = Activities().GetDeviceNameListEx2({.allGroups = true});
        // The device being edited goes to the top, so that row 0, shown first below, is its own
        // remote.
        m_devices.MoveDataToTop(Device().DeviceID());
        Activities().SetVariableDeviceNames_Combo(m_devices);
        ShowSource(m_devices.GetDataAt(0));
        SetVariable("flob.ls_text", "");
        Present();
    }

    void OnCommand() override
    {
        // An empty argument is ignored, and the remote shown before stays.
        if (Control() == "li_sele" && !Arguments().IsEmpty())
            ShowSource(m_devices.GetDataByString(Arguments()));
    }

    bool OnNext() override
    {
        const CString name = GetVariable("flob.ls_text");
        if (name.IsEmpty()) {
            Box().Show({.text = "\n\n   Please select a correct button",
                        .id = box_id::kNone,
                        .buttons = {{"Cancel", box_result::kCancel}, {"OK", box_result::kOk}}});
            // The slide stays while the box is open. OK lets the user choose again; Cancel goes on
            // without a step.
            return true;
        }
        // A name that belongs to no button of the source adds nothing to the macro, but the user
        // still moves on.
        if (const R2DKLButton button = m_names.GetButtonByName(name, m_source))
            Device().GetMacro(true).AddActionGeneric().SetAction_Alias(button);
        return ContinueAfterAlias();
    }

    void OnMessageBoxResult(int button, int) override
    {
        if (button == box_result::kCancel)
            ContinueAfterAlias();
    }

private:
    void ShowSource(int id)
    {
        // The device and its button names are replaced together, because OnNext looks up the
        // chosen name in m_names for m_source.
        const CWDevice source(Wizard(), id);
        m_source = source;
        SetVariableRemotePicture(source, m_names);
    }

    bool ContinueAfterAlias() const
    {
        // The review is tested first and wins: if both slides are in the recent history, the user
        // returns to the review. The step editor is the target only when it alone was passed.
        const bool editing = !CameThrough(slide::kActivityReview, 2) && CameThrough(slide::kActivitySteps, 2);
        return JumpToSlide(editing ? slide::kActivitySteps : slide::kActivityReview);
    }

    CStringArrayEx m_devices;
    R2DKLDevice m_source;
    CFunctionNameHandler m_names;
};

// Shows the macro as a list of texts that the user can reorder. The order lives in the movie until
// StoreActionOrder carries it over to the macro.
class Slide_0620 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        for (const char* text : {"flob.ls_txt1", "flob.ls_txt2", "flob.ls_txt3", "flob.ls_txt4"})
            SetVariable(text, " ");
        CWActionList::SetFlashList(Movie(), CWActionList::GetActionTexts(Device().GetMacro(false)), "|",
                                   "flob.ls_dlst");
        SetVariableRemotePicture(Device());
        Present(true, true);
    }

    void OnCommand() override
    {
        if (Control() == "cb_addn") {
            // The order is stored before the step slide opens, since that slide adds its step to
            // the macro itself and not to the movie's list.
            StoreActionOrder();
            JumpToSlide(slide::kAddStep);
        } else if (Control() == "cb_addd") {
            AddDelay();
        }
    }

    // Sending and saving ask here first as well.
    bool VetoLeave(Leaving leaving) override
    {
        // Going back leaves the macro in its former order.
        if (leaving != Leaving::ToPrevious)
            StoreActionOrder();
        return false;
    }

    bool OnNext() override { return JumpToSlide(slide::kTuneActivities); }

private:
    void StoreActionOrder() const
    {
        // The steps are matched with the movie's rows by their texts, so both sides must get a
        // step's text from the same source.
        CWActionList::ReorderByTexts(Device().GetMacro(false), CWActionList::GetFlashList(Movie()));
    }

    void AddDelay() const
    {
        constexpr int kDelay = 300;
        const R2DKLActionGeneric delay = Device().GetMacro(true).AddActionGeneric();
        // If no step could be added, the list is left alone and still agrees with the macro.
        if (!delay)
            return;
        delay.SetAction_Delay(kDelay);
        // The new text is appended to the movie's own list. Building the list anew from the macro
        // would undo a reordering that has not been stored yet.
        SetVariable("flob.ls_dlst", GetVariable("flob.ls_dlst") + '|' + CWActionList::GetActionText(delay));
        SetVariable("flob.ls_comp", "true");
    }
};

// Which devices does "SYSTEM OFF" switch off?
class Slide_0630 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        // The list is kept in m_devices, since showing and applying the choices both go by its row
        // order.
        m_devices = Devices().GetDeviceNameListEx2({.longNames = true});
        Devices().SetVariableDeviceNames(m_devices);
        SetVariable("flob.ls_devi", "all Activities");
        Present();
        ShowSystemOff();
    }

    bool VetoLeave(Leaving leaving) override
    {
        // The choices are written on the way out; going back drops them.
        if (leaving != Leaving::ToPrevious)
            ApplySystemOff();
        return false;
    }

    bool OnNext() override { return JumpToSlide(slide::kTuneActivities); }

private:
    static constexpr const char* kTurnOff = "1";
    static constexpr const char* kLeave = "2";

    R2DKLButton SystemOffButton() const
    {
        const R2DKLPage keys = File().GetMainDevice(ListKind::Activities).GetHardbuttonPage();
        const R2DKLButton button = keys.GetButton(kButtonSystemOff);
        // The button is added when the page lacks it, so callers can use the result without asking
        // whether it existed.
        return button ? button : keys.AddButton(kButtonSystemOff, "SYSTEM OFF");
    }

    void ShowSystemOff() const
    {
        SetVariable("flob.ls_devi", "Activities");
        Movie().SetRows("flob.ls_sl", m_devices.GetCount(), [&](int row) {
            const auto step =
                CWActionList::FindPowerMeta(SystemOffButton().GetBeforeActionList(false), m_devices[row].data);
            // A device shows as left alone only if a step says so. Otherwise it shows as switched
            // off, which makes that the preset on a first visit.
            return step.GetAction_Meta().kind == kMetaLeavePower ? kLeave : kTurnOff;
        });
        Movie().SetBatchComplete();
    }

    void ApplySystemOff() const
    {
        const R2DKLActionList steps = SystemOffButton().GetBeforeActionList(true);
        // The list is emptied and built again from the rows, so repeated visits don't pile up
        // steps. A row holding neither value gets no step.
        steps.DeleteAll();
        for (int row = 0; row < m_devices.GetCount(); ++row)
            if (const CString choice = Movie().GetRow("flob.ls_sl", row); choice == kTurnOff || choice == kLeave)
                steps.AddActionGeneric().SetAction_Meta(choice == kTurnOff ? kMetaTurnOff : kMetaLeavePower,
                                                        m_devices[row].data, 0);

        // From now on the activities' own power-off keys follow it.
        for (const auto& [name, id] : Activities().GetDeviceNameListEx2({})) {
            // Each activity's list is cleaned separately, and steps that aren't of type Meta
            // remain in it.
            const R2DKLActionList own =
                File().GetDevice(id).GetButton(kHardButtonPage, kButtonActivityLink).GetBeforeActionList(true);
            // Deleting moves later steps down by one, hence the walk from the end. With Meta steps
            // at 1 and 2, a forward walk would delete 1 and then pass over the other, which has
            // just become 1.
            for (int index = own.GetCount() - 1; index >= 0; --index)
                if (own.GetActionTypeAt(index) == ActionType::Meta)
                    own.DeleteAt(index);
        }
    }

    CStringArrayEx m_devices;
};

} // namespace CWSlideListB

SlideEntries ActivityStepSlides()
{
    using namespace CWSlideListB;
    using namespace slide;
    // Slide_0620 and Slide_0630 jump to kTuneActivities on Next, so their default next here isn't
    // what Next follows.
    return {
        EntryFor<Slide_0610>(kAddStep, kActivitySteps),
        EntryFor<Slide_0620>(kActivitySteps, kSystemOff),
        EntryFor<Slide_0630>(kSystemOff, kClosing),
    };
}
