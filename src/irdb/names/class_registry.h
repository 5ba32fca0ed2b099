#pragma once

#include "irdb/ids.h"
#include "platform/cstring.h"

#include <optional>

// Where a device class is stored: which single database, and which class table of it.
struct ClassSlot {
    static constexpr int kPerDatabase = 10;

    int database;
    int classIndex;

    static ClassSlot FromIndex(int index) { return {index / kPerDatabase, index % kPerDatabase}; }

    friend bool operator==(const ClassSlot&, const ClassSlot&) = default;
};

// The names and ids of the device classes, and the slot of each in the database.
class TMRegistryDevice {
public:
    // Case-blind; 0 for an unknown name.
    static int StringToID(const CString& name);
    // Also knows "AUD" and "CBL".
    static int SimpleStringToID(const CString& name);
    static std::optional<CString> DeviceIDSystemToString(int systemId);
    static std::optional<int> UserDeviceID2DataBaseDeviceID(int systemId);
    static std::optional<CString> GetDeviceNameWithIndex(int index);

    // The system ids of the classes that every edition has, and of those of the partner group.
    static std::optional<int> FindFirstDevice(int& position, int group);
    static std::optional<int> FindNextDevice(int& position, int group);

    // Slots are numbered through all databases.
    static std::optional<int> DeviceIDSystemToQZ01(int systemId);
    static std::optional<ClassSlot> DeviceIDSystemToQZ01DbID(int systemId);
    static std::optional<int> DeviceIDQZ01ToSystem(int index);
    static int GetCountDevices_QZ01DB();
};
