#pragma once

#include "irdb/names/class_registry.h"

class UDMultiDB;
class UDSingleDB;
class UDTableClass;

struct DEVICE_REG_INFO {
    ClassSlot slot;
    int deviceId; // device_class::kFreeSlot where no class is stored
    CString name;
};

// The class slots of a multi-database, in order, with the device class that each holds. This base has none.
class UDDeviceReg {
public:
    UDDeviceReg() = default;
    virtual ~UDDeviceReg() = default;

    virtual int GetCountDB() const { return 0; }
    int GetCountDevice() const;
    int GetCountIndex() const { return static_cast<int>(m_entries.size()); }

    std::optional<int> DeviceIDtoIndex(int deviceId) const;
    std::optional<DEVICE_REG_INFO> IndexToID(int index) const;
    std::optional<CString> IndexToName(int index) const;
    std::optional<ClassSlot> IndexToDbID(int index) const;
    // Case matters; 0 for an unknown name.
    int StringToID(const CString& name) const;
    static bool IsVisibleDevice(int deviceId);

    std::optional<DEVICE_REG_INFO> ScanFirst(int& position) const;
    std::optional<DEVICE_REG_INFO> ScanNext(int& position) const;
    // These skip the free slots.
    std::optional<int> FindFirstDeviceID(int& position) const;
    std::optional<int> FindNextDeviceID(int& position) const;

    UDSingleDB* GetPtrSingleDBbyDeviceID(int deviceId, UDMultiDB& database) const;
    UDTableClass* GetPtrTableClass(int deviceId, UDMultiDB& database) const;
    // Replaces the content by empty databases that have a class table for every slot.
    void PrebuildDB(UDMultiDB& database) const;

protected:
    explicit UDDeviceReg(int databases);

    std::vector<DEVICE_REG_INFO> m_entries;
};

// The three databases of a QZ-260.
class UDDeviceReg_QZ260_Builder : public UDDeviceReg {
public:
    UDDeviceReg_QZ260_Builder() : UDDeviceReg(3) {}

    int GetCountDB() const override { return GetCountIndex() / ClassSlot::kPerDatabase; }
};

// The four databases of the suite's own IR code database.
class UDDeviceReg_QZ100 : public UDDeviceReg {
public:
    UDDeviceReg_QZ100() : UDDeviceReg(4) {}

    std::optional<CString> DeviceIDToString(int deviceId) const;
    std::vector<DEVICE_REG_INFO> GetVisibleDevices() const;
};
