/*
 * Translates between button ids, their names, their places in fixed orders and the key ids of the
 * remote. It keeps no state: the constant tables hold the answers, and in all but the table of
 * names the order of entries is itself data. A button id names an LCD key as the first page
 * numbers it, and a separate page number tells the pages apart. ButtonOfKey joins both into one
 * running number, on which the conversions in either direction rely. The favourites differ, as the
 * keys of their LCD buttons are computed from a range of their own.
 */
#include "irdb/names/key_registry.h"

#include "irdb/names/lookup.h"

using namespace db_button;

namespace {

struct ButtonRow {
    int id;
    const char* name;
};

// Ids are unique here but names are not: "FAV" belongs to 0x412 and to 0x237, so a name cannot be
// turned back into one id. The blank at 0x210 is a real name, unlike the empty result for an
// unknown id.
constexpr ButtonRow kButtons[] = {{0x111, "POWER ON"},
                                  {0x112, "POWER OFF"},
                                  {0x113, "VOL+"},
                                  {0x114, "VOL-"},
                                  {0x115, "MUTE"},
                                  {0x116, "PRE CH"},
                                  {0x117, "CH+"},
                                  {0x118, "CH-"},
                                  {0x120, "PLAY"},
                                  {0x121, "STOP"},
                                  {0x128, "RECORD"},
                                  {0x123, "PAUSE"},
                                  {0x124, "REW"},
                                  {0x125, "FF"},
                                  {0x126, "SKIP+"},
                                  {0x127, "SKIP-"},
                                  {0x142, "UP"},
                                  {0x143, "DOWN"},
                                  {0x140, "LEFT"},
                                  {0x141, "RIGHT"},
                                  {0x144, "SELECT"},
                                  {0x130, "GUIDE"},
                                  {0x131, "MENU"},
                                  {0x132, "INFO"},
                                  {0x133, "EXIT"},
                                  {0x151, "1"},
                                  {0x152, "2"},
                                  {0x153, "3"},
                                  {0x154, "4"},
                                  {0x155, "5"},
                                  {0x156, "6"},
                                  {0x157, "7"},
                                  {0x158, "8"},
                                  {0x159, "9"},
                                  {0x150, "0"},
                                  {0x15A, "+10"},
                                  {0x15C, "ENTER"},
                                  {0x410, "PAGE"},
                                  {0x411, "MAIN"},
                                  {0x412, "FAV"},
                                  {0x416, "PAGE-"},
                                  {0x415, "PAGE+"},
                                  {0x413, "LISTEN"},
                                  {0x414, "WATCH"},
                                  {0x806, "%L0"},
                                  {0x801, "%L1"},
                                  {0x807, "%L2"},
                                  {0x802, "%L3"},
                                  {0x808, "%L4"},
                                  {0x803, "%L5"},
                                  {0x809, "%L6"},
                                  {0x804, "%L7"},
                                  {0x80A, "%L8"},
                                  {0x805, "%L9"},
                                  {0x710, "AUDIO"},
                                  {0x770, "AUX"},
                                  {0x790, "CABLE"},
                                  {0x780, "CD"},
                                  {0x740, "LD"},
                                  {0x771, "LIGHT"},
                                  {0x730, "DVD"},
                                  {0x721, "DVR"},
                                  {0x750, "SAT"},
                                  {0x7B0, "TAPE"},
                                  {0x720, "TV"},
                                  {0x7A0, "VCR"},
                                  {0x211, "SYSTEM ONOFF"},
                                  {0x212, "POWER"},
                                  {0x221, "SETTINGS"},
                                  {0x222, "PAGE UP"},
                                  {0x223, "PAGE DOWN"},
                                  {0x224, "A"},
                                  {0x225, "B"},
                                  {0x226, "C"},
                                  {0x227, "D"},
                                  {0x232, "DAY-"},
                                  {0x231, "DAY+"},
                                  {0x233, "HELP"},
                                  {0x234, "REPLAY"},
                                  {0x235, "LIST"},
                                  {0x236, "LIVE"},
                                  {0x237, "FAV"},
                                  {0x238, "ON DEMAND"},
                                  {0x239, "M1"},
                                  {0x23A, "M2"},
                                  {0x241, "ON OFF"},
                                  {0x242, "SWAP"},
                                  {0x243, "MOVE"},
                                  {0x244, "PIP CH+"},
                                  {0x245, "PIP CH-"},
                                  {0x246, "SOURCE"},
                                  {0x210, " "}};

// The order in which the wizard hands buttons out.
constexpr int kKeyOrder[] = {0x111, 0x112, 0x806, 0x807, 0x808, 0x809, 0x80A, 0x801, 0x802, 0x803, 0x804,
                             0x805, 0x113, 0x114, 0x115, 0x116, 0x117, 0x118, 0x130, 0x131, 0x132, 0x133,
                             0x124, 0x125, 0x142, 0x143, 0x140, 0x141, 0x144, 0x121, 0x120, 0x123, 0x151,
                             0x152, 0x153, 0x154, 0x155, 0x156, 0x157, 0x158, 0x159, 0x150, 0x15A, 0x15C};

// The size is declared, so an entry too many does not compile, while a missing one leaves a 0 at
// the end, the same answer as for an index out of range.
constexpr int kHardButtonPage[TKeyRegQZ01::kHardButtons] = {
    0x111, 0x112, 0x113, 0x114, 0x115, 0x117, 0x118, 0x116, 0x130, 0x131, 0x132, 0x133,
    0x125, 0x124, 0x142, 0x143, 0x140, 0x141, 0x144, 0x120, 0x121, 0x123, 0x151, 0x152,
    0x153, 0x154, 0x155, 0x156, 0x157, 0x158, 0x159, 0x150, 0x15A, 0x15C};

// The order on the screen.
constexpr int kGuiOrder[] = {0x111, 0x112, 0x806, 0x801, 0x807, 0x802, 0x808, 0x803, 0x809, 0x804, 0x80A, 0x805,
                             0x410, 0x412, 0x411, 0x113, 0x115, 0x116, 0x117, 0x114, 0x118, 0x130, 0x132, 0x131,
                             0x133, 0x142, 0x124, 0x125, 0x144, 0x140, 0x141, 0x143, 0x121, 0x123, 0x120, 0x151,
                             0x153, 0x152, 0x154, 0x156, 0x155, 0x157, 0x159, 0x158, 0x15A, 0x150, 0x15C};

// The buttons of the first key ids. The LCD keys of four pages follow, then the device key and the favourites.
constexpr int kHardKeys[] = {0x111, 0x117, 0x118, 0x113, 0x114, 0x115, 0x151, 0x152, 0x153, 0x154, 0x155, 0x156,
                             0x157, 0x158, 0x159, 0x150, 0x116, 0x141, 0x140, 0x144, 0x142, 0x143, 0x15C, 0x15A,
                             0x2FF, 0x2FF, 0x120, 0x124, 0x125, 0x121, 0x123, 0x130, 0x131, 0x132, 0x133, 0x112};

// 36 with the present table. Four pages of ten LCD keys then fill 36 to 75 and end right before
// kDeviceKey, so another hard key would shift the LCD keys against the fixed numbers below.
constexpr int kFirstLcdKey = std::ssize(kHardKeys);
constexpr int kDeviceKey = 76;
constexpr int kFirstFavouriteKey = 80;
constexpr int kKeyCount = 107;
constexpr int kDeviceKeyButton = 0x981;

// LCD keys of later pages are numbered on from the first: key 0 is 0x111, key 36 is kFirstLcd, key
// 49 is kFirstLcd + 13 and key 76 is 0x981. The caller must keep keyId between 0 and kKeyCount -
// 1, because the table is read without a check.
int ButtonOfKey(int keyId)
{
    if (keyId < kFirstLcdKey)
        return kHardKeys[keyId];
    return keyId < kDeviceKey ? kFirstLcd + (keyId - kFirstLcdKey) : kDeviceKeyButton + (keyId - kDeviceKey);
}

// True for ids of the first page only. An id that carries a page offset fails here but passes
// IsButtonID_ForLCDPage, which has no upper bound.
bool IsLcdButton(int buttonId)
{
    return buttonId >= kFirstLcd && buttonId < kFirstLcd + kLcdPerPage;
}

bool IsPowerButton(int buttonId)
{
    return buttonId == kPowerOn || buttonId == kPowerOff;
}

// A null device counts as an ordinary one, which covers items without a page.
bool IsFavourites(const KeyOwnerDevice* device)
{
    return device && device->IsDeviceFAV();
}

} // namespace

std::optional<CString> TRegistryButton::GetButtonName(int buttonId)
{
    const auto index = lookup::IndexOf(kButtons, buttonId, &ButtonRow::id);
    return index ? std::optional<CString>(kButtons[*index].name) : std::nullopt;
}

std::optional<CString> TRegistryButton::GetButtonNameShort(int buttonId)
{
    if (IsPowerButton(buttonId))
        return buttonId == kPowerOn ? "P-ON" : "P-OFF";
    return GetButtonName(buttonId);
}

// PAGE, MAIN and FAV. The neighbours from 0x413 to 0x416, such as LISTEN and PAGE+, are left out.
bool TKeyRegQZ01::IsButtonID_CommandOny(int buttonId)
{
    return buttonId >= 0x410 && buttonId <= 0x412;
}

bool TKeyRegQZ01::IsButtonSupprtsMacro(const KeyOwnerDevice& device, int buttonId)
{
    return IsLcdButton(buttonId) || (IsPowerButton(buttonId) && !device.IsDeviceFAV());
}

bool TKeyRegQZ01::IsQZ1KeyID_Device(int keyId)
{
    return keyId == kDeviceKey;
}

int TKeyRegQZ01::GetIDForHardButtonPage(int index)
{
    return lookup::At(kHardButtonPage, index).value_or(0);
}

// An empty result means the end: after 0x15C, or, unless allowLeaveLCD is set, after 0x805, the
// last LCD button of the order. An id outside the order never gets that far, so a loop that waits
// for the empty result must start from an id within it.
std::optional<int> TKeyRegQZ01::GetNextButtonID(int buttonId, bool allowLeaveLCD)
{
    const auto index = lookup::IndexOf(kKeyOrder, buttonId);
    if (!index)
        return buttonId;
    const auto next = lookup::At(kKeyOrder, *index + 1);
    const bool leavesLcd = next && IsLcdButton(buttonId) && !IsLcdButton(*next);
    return leavesLcd && !allowLeaveLCD ? std::nullopt : next;
}

// Half 0 has the lower five ids of the page and half 1 the upper five, so half 1 and row 2 give
// kFirstLcd + 7. The row is not checked.
int TKeyRegQZ01::GetButtonMapIDWithLCDIndex(int half, int row)
{
    return kFirstLcd + (half ? kLcdPerColumn : 0) + row;
}

// Undoes GetButtonMapIDWithLCDIndex for ids of the first page. An id with a page offset also lands
// in half 1, with a row past the column: kFirstLcd + 13 gives row 8.
std::optional<TKeyRegQZ01::LcdIndex> TKeyRegQZ01::GetLCDIndexWithButtonID(int buttonId)
{
    if (!IsButtonID_ForLCDPage(buttonId))
        return std::nullopt;
    const int half = buttonId >= kFirstLcd + kLcdPerColumn;
    return LcdIndex{half, buttonId - GetButtonMapIDWithLCDIndex(half, 0)};
}

int TKeyRegQZ01::GetGuiIndexFromButtonID(int buttonId)
{
    return lookup::IndexOf(kGuiOrder, buttonId).value_or(-1);
}

int TKeyRegQZ01::GetIDFromGuiMask(int index)
{
    return lookup::At(kGuiOrder, index).value_or(0);
}

int TKeyRegQZ01::GetQZ1KeyID(int buttonId, int pageId, bool favourites)
{
    // LCD buttons of the favourites get their key by arithmetic: page 1 and kFirstLcd + 3 give 80
    // + 10 + 3 = 93. Power buttons go on to the ordinary search, and other buttons give 0 here,
    // not -1.
    if (favourites && !IsPowerButton(buttonId))
        return IsLcdButton(buttonId) ? kFirstFavouriteKey + pageId * kLcdPerPage + (buttonId - kFirstLcd) : 0;
    // Pages count from 0. On page 1, kFirstLcd + 3 becomes kFirstLcd + 13, which the search finds
    // at key 49; hard buttons have the same key on every page.
    if (IsLcdButton(buttonId) && pageId > 0)
        buttonId += pageId * kLcdPerPage;
    // The first match wins, so 0x2FF, which fills keys 24 and 25, gives 24.
    for (int keyId = 0; keyId < kKeyCount; ++keyId)
        if (ButtonOfKey(keyId) == buttonId)
            return keyId;
    return -1;
}

// An item without a page is looked up on page 0. A handle attached to no item has button 0, which
// no key carries, so outside the favourites it gives -1.
int TKeyRegQZ01::GetQZ1KeyIDWithObjItem(const KeyOwnerItem& item)
{
    const KeyOwnerPage* page = item.GetParentPage();
    return GetQZ1KeyID(item.GetButtonMapID(), page ? page->GetPageID() : 0, IsFavourites(item.GetParentDevice()));
}

int TKeyRegQZ01::GetQZ1KeyIDWithPageAndButtonID(const KeyOwnerPage& page, int buttonId)
{
    return GetQZ1KeyID(buttonId, page.GetPageID(), IsFavourites(page.GetParentDevice()));
}

// Splits the running number of an LCD key into page and first-page button: key 49 has offset 13,
// hence page 1 and kFirstLcd + 3. Hard keys come with kNoPage. The range is tested first because
// ButtonOfKey relies on it.
std::optional<TKeyRegQZ01::PagedButton> TKeyRegQZ01::GetButtonMapIDQZ1KeyID(int keyId)
{
    if (keyId < 0 || keyId >= kKeyCount || keyId == kDeviceKey)
        return std::nullopt;
    const int buttonId = ButtonOfKey(keyId);
    if (!IsButtonID_ForLCDPage(buttonId))
        return PagedButton{kNoPage, buttonId};
    return PagedButton{(buttonId - kFirstLcd) / kLcdPerPage, kFirstLcd + (buttonId - kFirstLcd) % kLcdPerPage};
}
