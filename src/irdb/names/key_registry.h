#pragma once

#include "irdb/ids.h"
#include "irdb/names/key_owner.h"
#include "platform/cstring.h"

#include <optional>

// The names of the button ids.
class TRegistryButton {
public:
    static std::optional<CString> GetButtonName(int buttonId);
    static std::optional<CString> GetButtonNameShort(int buttonId);
};

// The keys of the QZ-01 remote: their ids, and the orders in which buttons are handed out and shown.
class TKeyRegQZ01 : public TRegistryButton {
public:
    static constexpr int kHardButtons = 34;
    // The page of a key that is on none.
    static constexpr int kNoPage = 255;

    struct LcdIndex {
        int half;
        int row;
    };

    struct PagedButton {
        int page;
        int buttonId;
    };

    static bool IsButtonID_CommandOny(int buttonId);
    static bool IsButtonID_ForLCDPage(int buttonId) { return buttonId >= db_button::kFirstLcd; }
    static bool IsButtonSupprtsMacro(const KeyOwnerDevice& device, int buttonId);
    static bool IsQZ1KeyID_Device(int keyId);

    // 0 past the end.
    static int GetIDForHardButtonPage(int index);
    // An id that is not in the order answers itself.
    static std::optional<int> GetNextButtonID(int buttonId, bool allowLeaveLCD);
    static int GetButtonMapIDWithLCDIndex(int half, int row);
    static std::optional<LcdIndex> GetLCDIndexWithButtonID(int buttonId);

    // -1 for a button that is not shown, 0 for an index past the end.
    static int GetGuiIndexFromButtonID(int buttonId);
    static int GetIDFromGuiMask(int index);
    static std::optional<CString> GetButtonName_ByIndexGui(int index) { return GetButtonName(GetIDFromGuiMask(index)); }

    // -1 for a button that is no key.
    static int GetQZ1KeyID(int buttonId, int pageId, bool favourites);
    static int GetQZ1KeyIDWithObjItem(const KeyOwnerItem& item);
    static int GetQZ1KeyIDWithPageAndButtonID(const KeyOwnerPage& page, int buttonId);
    static std::optional<PagedButton> GetButtonMapIDQZ1KeyID(int keyId);
};
