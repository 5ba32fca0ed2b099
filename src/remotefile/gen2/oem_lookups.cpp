// Builds the OEM model's lookup tables from the configuration.

#include "platform/trace.h"
#include "remotefile/gen2/handles/connector.h"

namespace {

// A hard button's tag number is its place in this table.
constexpr std::array kHardButtonTags{273, 279, 280, 275, 276, 277, 337, 338, 339, 340, 341, 342,
                                     343, 344, 345, 336, 278, 321, 320, 324, 322, 323, 348, 346,
                                     1,   1,   288, 292, 293, 289, 291, 304, 305, 306, 307, 274};
// The step in tag numbers from one LCD page to the next, for device keys and soft buttons alike.
constexpr int kTagsPerPage = 10;

// Calls `visit` with each soft button of the page and its number among them.
template <typename Visit>
void ForEachSoftButton(const R2DKLPage& page, Visit visit)
{
    for (const R2DKLButton& button : page.GetButtons()) {
        // The number comes from the id and not from the position in the page, so a missing button
        // leaves a gap: 2049 gives 0 and 2088 gives 39.
        if (const int id = button.ButtonMapID(); id >= R2Torv::kFirstSoftButton && id <= R2Torv::kLastSoftButton)
            visit(button, id - R2Torv::kFirstSoftButton);
    }
}

void AddMainPages(R2VZOemDeviceLookup& table, const R2DKLDevice& main)
{
    Trace("Creating Main Device Lookup Table...\n");
    int count = 0;
    for (const R2DKLPage& page : main.GetPages(false))
        table.Add(Format("M%d", ++count), main.DeviceID(), page.PageID());
    Trace(Format("\t Main Device: %d main devices has created\n", count));
    Trace("Creating Main Device Lookup Table - Completed\n");
}

// The favourites get a single entry, F, which leads to the first LCD page of their device.
void AddFavorites(R2VZOemDeviceLookup& table, const R2DKLDevice& favorites)
{
    Trace("Creating FAV Device Lookup Table...\n");
    table.Add("F", favorites.DeviceID(), favorites.GetLCDPageByIndex(0).PageID());
}

// Takes the first page jump among a device button's actions as the place the key leads to. Other
// buttons, and those without a jump, get no entry, but the tags of the rest do not move up.
void AddDeviceKeys(R2VZOemDeviceLookup& table, const R2DKLDevice& main)
{
    Trace("Creating Device Lookup Table...\n");
    int pageIndex = 0;
    for (const R2DKLPage& page : main.GetPages(false)) {
        int added = 0;
        ForEachSoftButton(page, [&](const R2DKLButton& button, int key) {
            const R2DKLActionList actions = button.GetBeforeActionList(false);
            const auto jump = actions.GetActionGenericAt(actions.FindAction(0, R2Torv::ActionType::PageJump));
            if (!button.IsDeviceButton() || !jump)
                return;
            // Key 2 on the second page gives 2 + 10 * 1 + 1, so D13.
            const CString tag = Format("D%d", key + kTagsPerPage * pageIndex + 1);
            table.Add(tag, jump.GetValue_PageJump().deviceId, jump.GetValue_PageJump().pageId);
            Trace(Format("\t OemDeviceID= %d, Text= %s.\n", key, tag.c_str()));
            ++added;
        });
        // The page index advances inside this call, so without the trace every page would be
        // numbered like the first.
        Trace(Format("\t Main page %d: %d devices has created\n", pageIndex++, added));
    }
    Trace("Creating Device Lookup Table - Completed\n");
}

// The tags start again at P1 for each device, in the order in which GetPages yields the pages.
R2VZOemPageLookup PageLookupOf(const R2DKLDevice& device)
{
    Trace("Creating Page Lookup Table...\n");
    R2VZOemPageLookup table;
    int count = 0;
    for (const R2DKLPage& page : device.GetPages(false))
        table.Add(Format("P%d", ++count), page.PageID(), 0);
    Trace(Format("\t Pages: %d pages has created\n", count));
    Trace("Creating Page Lookup Table - Completed\n");
    return table;
}

// Hard buttons take the numbers 0 to 35, their places in the tag table. Soft buttons go on from
// 36, ten numbers for each page: key 4 on the second page is 36 + 10 + 4, so B50.
R2VZOemButtonLookup ButtonLookupOf(const R2DKLDevice& device)
{
    Trace("Creating Button ID Lookup Table...\n");
    R2VZOemButtonLookup table;
    const auto add = [&](int number, const R2ButtonAddress& button) {
        table.Add(Format("B%d", number), button.pageId, button.buttonId);
    };

    int firstNumber = static_cast<int>(kHardButtonTags.size());
    for (const R2DKLButton& button : device.GetHardbuttonPage().GetButtons()) {
        // The search goes on after a match because an id can stand in the table twice: 1 is at
        // places 24 and 25, so that button gets both B24 and B25. `firstNumber` is still the
        // table's length here and may only grow once the hard buttons are done.
        for (int number = 0; number < firstNumber; ++number) {
            if (kHardButtonTags[number] == button.Address().buttonId)
                add(number, button.Address());
        }
    }
    for (const R2DKLPage& page : device.GetPages(false)) {
        ForEachSoftButton(page, [&](const R2DKLButton& button, int key) { add(firstNumber + key, button.Address()); });
        firstNumber += kTagsPerPage;
    }
    Trace("Creating Button ID Lookup Table - Completed\n");
    return table;
}

} // namespace

void R2DKLFile::w_BuildLookups()
{
    R2VZOemDeviceLookup& table = m_record->deviceLookup;
    // Emptied first, so that building again does not add the entries a second time.
    table = {};
    AddMainPages(table, GetDevice(GetDeviceIDSingleMain()));
    AddFavorites(table, GetDevice(GetDeviceIDSingleFAV()));
    AddDeviceKeys(table, GetDevice(GetDeviceIDSingleMain()));
    // Page and button tags count within one device, so each device holds its own two tables.
    for (R2VZObjDevice& device : m_record->devices.items) {
        device.pageLookup = PageLookupOf({this, device.id});
        device.buttonLookup = ButtonLookupOf({this, device.id});
    }
}
