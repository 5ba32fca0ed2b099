/*
 * Fills the movie with the current activities and the offers for new ones, then turns the edited
 * list back into changes to the configuration. UpdateDeviceList has to run first: it keeps the ids
 * it showed in m_listed, and ApplyDeviceList compares the returned entries with them to tell what
 * to delete, rename or create. An activity made from a device gets its buttons, icon, name and
 * link through AddCategoryActivity, with the device's category deciding what is taken over.
 */
#include "wizard/model/device_array.h"

#include "wizard/processor.h"

#include <algorithm>

namespace {

constexpr std::string_view kAddVerb = "ADD ";
constexpr std::string_view kEditVerb = "EDIT ";
constexpr const char* kOwnActivityName = "New Activity";
constexpr const char* kFavoritesName = "Favorites";
constexpr const char* kFavoritesIcon = "Activities\\Favorites.png";

struct ListEntry {
    bool isNew;
    int number;
    CString name;
};

CString EntryText(std::string_view verb, int number, const CString& name, const CString& deviceName)
{
    return verb + Format("%d|%s|%s", number, ListSafe(name).c_str(), ListSafe(deviceName).c_str());
}

ListEntry ParseEntry(const CString& text)
{
    // Whatever follows the verb and number, up to the device's name, is the activity's name.
    const int nameStart = text.Find('|') + 1;
    // In "ADD 5|Watch TV|Den" the name runs from index 6 up to the last bar at 14. With a single
    // bar, ReverseFind lands before nameStart and the name runs to the end of the text.
    const int nameEnd = text.ReverseFind('|') >= nameStart ? text.ReverseFind('|') : text.GetLength();
    return {text.StartsWith(kAddVerb), ToInt(text.Mid(text.Find(' '))),
            CleanDeviceName(text.Mid(nameStart, nameEnd - nameStart))};
}

// The category name stored with the device is tried first, and its class only when that name is
// not found. Callers must expect null, which is also the answer for a device without a positive
// class id.
const DeviceCategory* CategoryOf(CWizardYKF34& wizard, const R2DKLDeviceEx& device)
{
    if (device.GetPreprogrammedDeviceID() <= 0)
        return nullptr;
    const CWizardDeviceCategories& categories = wizard.Processor().Categories();
    const DeviceCategory* category = categories.FindByName(device.GetSourceDeviceCategoryTypeName());
    return category ? category : categories.FindByClass(device.GetPreprogrammedDeviceID());
}

void Borrow(const R2DKLButton& source, const R2DKLButton& target)
{
    target.SetButtonName(source.ButtonName());
    target.GetBeforeActionList(true).AddActionGeneric().SetAction_Alias(source);
    SetButtonIcon(target, GetButtonIcon(source));
}

void BorrowButtons(const CWDevice& source, const CWDevice& activity, const DeviceCategory& category)
{
    // The power-off key holds what the activity switches off, whichever device it is about.
    const R2DKLButton powerOff = activity.GetButton(R2Torv::kHardButtonPage, R2Torv::kButtonActivityLink);
    // This copy has to be taken before ResetDevicePages, since the steps are appended again from
    // it afterwards.
    const R2DKLActionListStatic powerOffSteps(powerOff.GetBeforeActionList(true));
    ResetDevicePages(activity);
    powerOff.GetBeforeActionList(true).AppendActionList(powerOffSteps);

    for (const HardButton& key : DefaultHardButtons()) {
        const R2DKLButton button = source.GetButton(R2Torv::kHardButtonPage, key.id);
        // A source key is borrowed only when its group is among the category's activityKeys; the
        // LCD buttons below are taken whatever the category.
        if (button && std::ranges::find(category.activityKeys, key.group) != category.activityKeys.end())
            Borrow(button, activity.GetButton(R2Torv::kHardButtonPage, key.id));
    }
    for (int index = 0; index < kLcdButtonCount; ++index)
        if (const R2DKLButton button = source.GetButtonByWizardButtonIndex(index, false))
            Borrow(button, activity.GetButtonByWizardButtonIndex(index, true));
}

} // namespace

void CDeviceArray::UpdateDeviceList(const CWDeviceProgram& activities)
{
    m_added.clear();
    m_listed = activities.GetDeviceNameListEx2({.withFavorites = true});
    CStringArray entries;
    for (const auto& [text, id] : m_listed) {
        const CWDevice activity(m_wizard, id);
        const CWDevice linked(m_wizard, activity.GetDeviceLinkID());
        entries.push_back(EntryText(kEditVerb, id, activity.DeviceName(), linked.DeviceName()));
    }

    CStringArray offers;
    for (const R2DKLDeviceEx& device : m_wizard.File().GetMenuDevices(ListKind::Devices))
        if (const auto* category = CategoryOf(m_wizard, device); category && !category->activityName.IsEmpty())
            offers.push_back(EntryText(kAddVerb, device.DeviceID(), category->activityName, device.DeviceName()));
    offers.push_back(EntryText(kAddVerb, kFavorites, kFavoritesName, ""));
    offers.push_back(EntryText(kAddVerb, kDeviceChosenLater, kOwnActivityName, ""));

    m_wizard.Movie().SetVariableArray("flob.ls_de", kRowCount, offers);
    m_wizard.Movie().SetVariableArray("flob.ls_sl", kRowCount, entries);
}

void CDeviceArray::ApplyDeviceList()
{
    std::vector<ListEntry> entries;
    for (const CStringArray& texts : {m_wizard.Movie().GetFilledRows("flob.ls_sl", kRowCount), m_added})
        std::ranges::transform(texts, std::back_inserter(entries), ParseEntry);
    m_added.clear();

    // Deletion goes first, so that the slots of removed activities are open before new ones are
    // made. An activity survives only if an EDIT entry still carries its id; the number in an ADD
    // entry refers to a device instead.
    for (const CStringArrayEx::Entry& listed : m_listed) {
        const auto keeps = [&](const ListEntry& entry) { return !entry.isNew && entry.number == listed.data; };
        if (std::ranges::none_of(entries, keeps))
            m_wizard.Processor().DeleteDevice(CWDevice(m_wizard, listed.data));
    }
    for (const auto& [isNew, number, name] : entries) {
        // FindData answers with an optional index, so the negation tests for absence and index 0
        // still counts as found. An EDIT entry whose id was not listed becomes a new activity
        // without a source device.
        if (isNew || !m_listed.FindData(number))
            CreateActivity(isNew ? number : kDeviceChosenLater, name);
        else if (!name.IsEmpty())
            m_wizard.SetDeviceName(ListKind::Activities, SlotOfId(number), name);
    }
}

void CDeviceArray::CreateActivity(int sourceId, const CString& name) const
{
    const CWDevice activity = m_wizard.Processor().AddActivity(name.IsEmpty() ? kOwnActivityName : name);
    // This is tested before KindOfId, which would take -1 for a device id because it is not above
    // 0x100.
    if (sourceId == kFavorites) {
        activity.SetAttrFavoriteDevice(true);
        activity.SetDeviceIconFileName(kFavoritesIcon, true);
    } else if (KindOfId(sourceId) == ListKind::Devices) {
        // AddCategoryActivity leaves the activity in progress, so the status is set back only
        // after it; otherwise NextToProgram would pick this one ahead of the waiting entries.
        AddCategoryActivity(CWDevice(m_wizard, sourceId), activity);
        // It waits for its turn, which comes in the order of the list.
        activity.SetProgrammedStatus(programming_status::kUnprogrammed);
    }
}

void CDeviceArray::AddCategoryActivity(const CWDevice& source, const CWDevice& activity) const
{
    const DeviceCategory* category = CategoryOf(m_wizard, source);
    if (!category || activity.DeviceGroup() != R2Torv::kGroupActivities)
        return;
    const CString name = activity.DeviceName();
    // A name may be replaced while it is the default or the one stored from the previous category.
    // An activity still called "Watch TV" takes the new category's name, but "Film night" stays.
    // The stored name is therefore overwritten only after this test.
    if (name == kOwnActivityName || name == activity.GetSourceDeviceCategoryActivityName())
        m_wizard.SetDeviceName(ListKind::Activities, SlotOfId(activity.DeviceID()),
                               category->activityName.IsEmpty() ? source.DeviceName() : category->activityName);
    BorrowButtons(source, activity, *category);
    AddCategoryActivityEx(source, activity);
    activity.SetSourceDeviceCategoryActivityName(category->activityName);
    activity.SetDeviceLinkID(source.DeviceID());
    m_wizard.Processor().ApplyPunchThrough(activity);
    activity.SetProgrammedStatus(programming_status::kInProgress);
}

void CDeviceArray::AddCategoryActivityEx(const CWDevice& source, const CWDevice& activity) const
{
    const DeviceCategory* category = CategoryOf(m_wizard, source);
    if (!category)
        return;
    // The category's general icon stands in when it has none for activities; a favorites activity
    // gets its own picture either way.
    const CString icon = category->activityIcon.IsEmpty() ? category->icon : category->activityIcon;
    activity.SetDeviceIconFileName(activity.IsFavoriteDevice() ? kFavoritesIcon : icon + ".png", true);
}

bool CLayoutActivity::FinalizeLayout(const R2DKLDeviceEx& activity)
{
    if (activity.DeviceGroup() != R2Torv::kGroupActivities || activity.IsFinalizedLayout())
        return false;
    // Slideshow and favorites activities need no linked device, while others must link to one that
    // exists in the file.
    if (!activity.IsSlideshowDevice() && !activity.IsFavoriteDevice() &&
        !activity.GetPtrParentFile()->IsExistingDevice(activity.GetDeviceLinkID()))
        return false;
    activity.SetFinalizedLayout(true);
    return true;
}
