// Renaming, moving, copying, deleting and marking the buttons of any device.

#include "wizard/slides/slide_table.h"

#include <algorithm>

namespace CWSlideListB {

// Every edit works on the device that ShowDevice last made the programming device.
// ReadDeviceButtons carries the movie's text into the file, ShowDeviceButtons carries the file
// back to the movie, and Edit puts a change between the two so that neither side loses anything.
class Slide_0580 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        // OnNext sends the user to kLearnButtons as soon as one bad mark is found, so marks left
        // from an earlier visit have to go first.
        ClearButtonBadMarks(File());
        constexpr std::array kEditors{slide::kEditButtons, slide::kCopyButtons, slide::kArrangeButtons};
        const auto isLast = [&](int editor) { return CameThrough(editor, 2); };
        // The shared list is rebuilt only when it is empty or no editor is found by CameThrough. A
        // kept list keeps its order and the groups it was built with.
        if (DeviceList().GetCount() == 0 || std::ranges::none_of(kEditors, isLast))
            DeviceList() =
                Devices().GetDeviceNameListEx2({.allGroups = Number() != slide::kEditButtons, .longNames = true});
        Devices().SetVariableDeviceNames_Combo(DeviceList());
        ShowDevice(DeviceList().GetDataAt(0));
        Present();
    }

    void OnCommand() override
    {
        // Tested ahead of the empty-arguments check, because the swap takes its two buttons from
        // movie variables and not from Arguments().
        if (Control() == "li_swit") {
            Edit([&] { Device().OnFlashButtonSwapEvent(GetVariable("flob.ls_sour"), GetVariable("flob.ls_targ")); });
        } else if (Arguments().IsEmpty()) {
            return;
        } else if (Control() == "li_sele") {
            // Must come before ShowDevice: the text in the movie still belongs to the old device,
            // and ShowDevice changes which device Device() means.
            ReadDeviceButtons();
            ShowDevice(DeviceList().GetDataByString(Arguments()));
        } else if (Control() == "ls_deln" || Control() == "cb_dele") {
            Edit([&] { ResetOrDeleteButton(NamedButton(false)); });
        } else if (Control() == "cb_copy") {
            // If no button is found, m_copied becomes empty and a later cb_past does nothing.
            Edit([&] { m_copied = NamedButton(false); });
        } else if (Control() == "cb_past" && m_copied) {
            Edit([&] { Paste(NamedButton(true)); });
        }
    }

    bool OnBack() override
    {
        m_backup.Restore(Device());
        return false;
    }

    bool VetoLeave(Leaving leaving) override
    {
        // Going back skips the read, so that typed text can't overwrite what OnBack restores.
        if (leaving != Leaving::ToPrevious)
            ReadDeviceButtons();
        if (leaving != Leaving::ToExit && leaving != Leaving::Other)
            File().DeleteScratchPages();
        return false;
    }

    bool OnNext() override
    {
        // The order decides: favourites win over bad marks, bad marks over the two menus. With
        // none of them the result is false and no jump is made here.
        if (Device().IsFavoriteDevice())
            return JumpToSlide(slide::kFavorites);
        if (Device().GetBadMarkCount() > 0)
            return JumpToSlide(slide::kLearnButtons);
        for (const int menu : {slide::kTuneUp, slide::kTuneOneDevice})
            if (CameThrough(menu, 3))
                return JumpToSlide(menu);
        return false;
    }

private:
    // Shared by the three editors, so that walking through them stays on one device.
    CStringArrayEx& DeviceList() const { return Processor().memory.editorDevices; }
    R2DKLButton NamedButton(bool create) const { return Device().GetButtonByWizardButtonIndex(Arguments(), create); }

    // What was typed goes into the file before it changes, and the movie shows the result.
    template <typename Change>
    void Edit(Change change)
    {
        ReadDeviceButtons();
        change();
        ShowDeviceButtons();
    }

    void ShowDevice(int id)
    {
        // The top row is what OnShow picks, so the next editor opens on this device.
        DeviceList().MoveDataToTop(id);
        Wizard().SetProgrammingDevice(File().GetDevice(id));
        // Taken before CreatePageNine, so that the backup holds the device as it was before that
        // call.
        m_backup.Backup(Device());
        Device().CreatePageNine();
        ShowDeviceButtons();
    }

    void ShowDeviceButtons() const
    {
        const CWDevice device = Device();
        device.SetVariableBadMark(false);
        device.SetVariableCurrentDeviceName();
        device.SetVariableHidePages();
        // One page more is asked for here than ReadDeviceButtons reads back.
        device.SetVariableFunctionNamesEx(kButtonIndexCount + kButtonsPerPage, false);
        device.SetVariableFunctionIcons(true);
    }

    void ReadDeviceButtons() const
    {
        Device().GetVariableFunctionNamesEx(kButtonIndexCount);
        Device().GetVariableBadMark();
        Device().GetVariableHidePages();
    }

    void Paste(const R2DKLButton& target) const
    {
        // Without a target, or with the source itself as target, nothing changes, not even the
        // name.
        if (!target || target == m_copied)
            return;
        // An activity borrows a device's button, so that it follows when the button is learned anew.
        if (m_copied.GetParentDevice().DeviceGroup() == R2Torv::kGroupDevices &&
            target.GetParentDevice().DeviceGroup() == R2Torv::kGroupActivities) {
            // The old actions are cleared so that the alias is the only one left. Device to
            // activity takes this path; activity to activity, activity to device and device to
            // device copy the actions instead.
            const R2DKLActionList actions = target.GetBeforeActionList(true);
            actions.DeleteAll();
            actions.AddActionGeneric().SetAction_Alias(m_copied);
        } else {
            m_copied.CopyActionsTo(target);
        }
        target.SetButtonName(m_copied.ButtonName());
    }

    CDeviceBackup m_backup;
    R2DKLButton m_copied;
};

// The same behaviour under screens that put other tools first.
using Slide_0590 = Slide_0580;
using Slide_0595 = Slide_0580;

} // namespace CWSlideListB

SlideEntries ButtonEditorSlides()
{
    using namespace CWSlideListB;
    using namespace slide;
    return {
        EntryFor<Slide_0580>(kEditButtons, kCopyButtons),
        EntryFor<Slide_0590>(kCopyButtons, kArrangeButtons),
        EntryFor<Slide_0595>(kArrangeButtons, kTuneUpChoice),
    };
}
