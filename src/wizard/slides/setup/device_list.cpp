// Which devices there are, what kind each is, and whose inputs the remote selects.

#include "wizard/dialogs/device_choice.h"
#include "wizard/slides/slide_table.h"

namespace CWSlideListA {

// Takes the device names, one row of the movie for each slot. Storing them is shared between Next
// and Back, which differ in what an empty row means.
class Slide_0050 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        SetVariableDeviceNames(ListKind::Devices, false);
        Present();
    }

    bool OnNext() override
    {
        // The names are stored before the count is taken, so that devices typed a moment ago are
        // counted and emptied ones are not.
        ApplyNames(true);
        if (File().GetCount(false) > 0)
            return JumpToSlide(slide::kCategories);
        // The user stays on the slide: true keeps the default next from being taken.
        ShowMessageBox("Please create least one device.", CWMessageBox::Type::Ok, box_id::kNone);
        return true;
    }

    // Going back keeps the names typed here, so that the first screen asks before a new setup throws them away. Only
    // Next removes the devices whose rows were emptied.
    bool VetoLeave(Leaving leaving) override
    {
        if (leaving == Leaving::ToPrevious)
            ApplyNames(false);
        return false;
    }

protected:
    void ApplyNames(bool removeEmptied) const
    {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const CString name = TypedName(slot);
            // On the way back an empty row is left alone, so a device keeps its old name even if
            // its text was wiped. On Next the empty name is passed on to SetDeviceName.
            if (name.IsEmpty() && !removeEmptied)
                continue;
            Wizard().SetDeviceName(ListKind::Devices, slot, name);
            Devices().At(slot).CreateDefaultCategory();
        }
    }

    CString TypedName(int slot) const { return CleanDeviceName(Movie().GetRow("flob.ls_de", slot)); }
};

// The same list, with buttons on each row.
class Slide_0055 : public Slide_0050 {
public:
    using Slide_0050::Slide_0050;

    void OnCommand() override
    {
        // The argument is the row's name, which ends in its number.
        const int slot = Arguments().GetLength() > 2 ? ToIndex(Arguments().Right(2)) : -1;
        if (!IsSlot(slot))
            return;
        if (Control() == "lb_exit")
            Processor().DeleteDevice(Devices().At(slot));
        else if (Control() == "lb_brow")
            ImportDevice(slot);
    }

private:
    void ImportDevice(int slot) const
    {
        const CString name = TypedName(slot);
        const CWDevice present = Devices().At(slot);
        // An empty row gets a device first, because the dialog needs one to import into.
        const CWDevice device = present ? present : Processor().AddDevice(slot, ListKind::Devices, name);
        CDlgImportDevice dialog(device);
        // The device is tested before DoModal, so that the dialog isn't opened when no device
        // could be had.
        if (!device || dialog.DoModal() != IDOK)
            return;
        // A name typed by the user stays; the device's own name fills the row only if it was
        // empty.
        if (name.IsEmpty())
            SetVariable(RowVariable("flob.ls_de", slot), device.DeviceName());
        // The category comes from the other setup; it is asked for again.
        const CString category = device.GetSourceDeviceCategoryTypeName();
        // The category moves from one field to the other. It is read before being cleared, and the
        // category slide then finds it as the preset for this row.
        device.SetSourceDeviceCategoryTypeName("");
        device.SetSourceDeviceType(category);
        // The slide is entered afresh, so that its list is drawn from the changed devices.
        GoToSlide(slide::kDeviceNamesWithImport);
    }
};

// Has the user put each device into a category, and marks devices whose category changed for
// programming again.
class Slide_0060 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        // The two arrays run in parallel, one element for each group. A group "Video" described as
        // "Screens" with the categories TV and Projector gives "Video|Screens" in the first and
        // "TV|Projector" in the second.
        CStringArray groups;
        CStringArray categoryLists;
        for (const CWizardDeviceCategories::Entry& entry : Processor().Categories().Entries()) {
            CStringArray names;
            for (const DeviceCategory& category : entry.categories)
                names.push_back(category.name);
            groups.push_back(entry.title + '|' + entry.description);
            categoryLists.push_back(Join(names, "|"));
        }
        SetVariableArray("flob.ls_dv", kSlotCount, groups);
        SetVariableArray("flob.ls_li", kSlotCount, categoryLists);
        SetVariableDeviceNames(ListKind::Devices, false);
        Movie().SetRows("flob.ls_sl", kSlotCount, [&](int slot) { return Devices().At(slot).GetSourceDeviceType(); });
        Present();
    }

    bool OnNext() override
    {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const CWDevice device = Devices().At(slot);
            const CString category = Movie().GetRow("flob.ls_sl", slot);
            // Rows without a device may stay empty. Rows above the one that stops the loop have
            // already been stored by then, which costs nothing when Next is pressed again, as they
            // no longer differ.
            if (device && category.IsEmpty()) {
                ShowMessageBox("Please select category for each of your devices", CWMessageBox::Type::Ok,
                               box_id::kNone);
                return true;
            }
            // The comparison has to come before the new category is stored, or no change would be
            // seen. A device whose category is the same keeps its status and is not programmed
            // again.
            if (category != device.GetSourceDeviceType())
                device.SetProgrammedStatus(programming_status::kUnprogrammed);
            device.SetSourceDeviceType(category);
        }
        // This waits until the loop is through, so that it sees the new categories of all devices.
        Processor().UpdateAudioAndTVDevices();
        return JumpToSlide(slide::kManagedInputs);
    }
};

} // namespace CWSlideListA

namespace CWSlideListB {

// Lets the user sort the devices into those whose inputs are managed and those left alone.
class Slide_0830 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        const auto [unmanaged, managed] = Processor().GetManagedInputDeviceLists();
        // The managed devices come first and the others after them. With A and B managed and C
        // not, the rows are A 0, B 1 and C 2, so text in row 2 of the managed column on Next means
        // that C has been added.
        m_devices = managed;
        for (const auto& [name, id] : unmanaged)
            m_devices.Add(name, id);
        SetVariableArray("flob.ls_fl", kSlotCount, unmanaged.Texts());
        SetVariableArray("flob.ls_de", kSlotCount, managed.Texts());
        SetVariable("flob.ls_devi", "");
        Present();
    }

    bool OnNext() override
    {
        // Row i of the managed column belongs to device i of the list: names can be alike.
        std::vector<int> managed;
        for (int row = 0; row < m_devices.GetCount(); ++row)
            if (!Movie().GetRow("flob.ls_de", row).IsEmpty())
                managed.push_back(m_devices.GetDataAt(row));
        // The ids are collected first and handed over as one list, which stands for the complete
        // choice and may be empty.
        Processor().SetManagedInputDevices(managed);

        // Without the category slide in the recent history this isn't the first setup, so the
        // input setup is continued as a tune-up and the device walk is left out.
        if (!CameThrough(slide::kCategories, 2)) {
            Processor().memory.programmingMode = ProgrammingMode::TuneUp;
            return ContinueInputSetupEx2();
        }
        Config().SetListKind(ListKind::Devices);
        // When no device needs programming there is no walk to begin, and the menu comes next.
        return JumpToSlide(Devices().StartProgrammingDevice() ? slide::kBrand : slide::kMainMenu);
    }

private:
    CStringArrayEx m_devices;
};

} // namespace CWSlideListB

SlideEntries DeviceListSlides()
{
    using namespace CWSlideListA;
    using namespace slide;
    return {
        EntryFor<Slide_0050>(kDeviceNames, kDeviceNamesWithImport),
        EntryFor<Slide_0055>(kDeviceNamesWithImport, kCategories),
        EntryFor<Slide_0060>(kCategories, kListOptions),
        EntryFor<CWSlideListB::Slide_0830>(kManagedInputs, kAlmostDone),
    };
}
