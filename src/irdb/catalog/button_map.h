#pragma once

#include "irdb/code/device.h"
#include "irdb/ids.h"

class CPlexaAPI;

// The table between button ids and the map indexes under which a database device keeps its keys.
class UDButtonMapReg {
public:
    UDButtonMapReg();
    // The table stays the caller's. It ends with its span or at an entry 0xFFFF.
    explicit UDButtonMapReg(std::span<const std::uint16_t> table);

    std::optional<int> ButtonIDtoDBIndex(int buttonId) const;
    std::optional<int> IndexToButtonID(int index) const;

    // The built-in buttons in the order that people expect, whatever table the object holds.
    static std::span<const std::uint16_t> SortedIDs();
    static std::optional<int> FindFirstShortedID(int& cursor);
    static std::optional<int> FindNextShortedID(int& cursor);

private:
    std::span<const std::uint16_t> m_table;
};

// Devices and their keys by button id, from the process-wide database. Class ids are those of the database: the
// catalogue's special groups are not converted.
class UDBManager {
public:
    static CPlexaAPI& GetPtrApiRtl();

    static std::optional<int> ButtonIDtoDBIndex(int buttonId) { return UDButtonMapReg().ButtonIDtoDBIndex(buttonId); }
    static CString ButtonIDtoName(int buttonId);

    static bool IsExistingSetupNumber(int classId, int setupNumber);
    static std::optional<UDObjDeviceEx> FindDevice(int classId, int setupNumber);
    // A key without a code comes back as a dummy.
    static std::optional<UDObjData> GetButtonData(const UDObjDevice& device, int buttonId);
    static bool IsExistingButton(const UDObjDevice& device, int buttonId);
    static bool IsExistingButton(int classId, int setupNumber, int buttonId);
};
