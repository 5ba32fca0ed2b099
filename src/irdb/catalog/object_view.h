#pragma once

#include "irdb/code/code.h"

// A view of the database as objects, which clients link against. It is attached to no database: it finds nothing and
// changes nothing. CPlexaAPI is the way to the codes.

class CPLEXAButton {
public:
    bool SetData(const UDObjData& /*code*/) { return false; }
    bool SetDummy() { return false; }
};

class CPLEXADevice {
public:
    std::optional<CPLEXAButton> GetButtonData(int /*buttonId*/) const { return std::nullopt; }
    std::optional<CPLEXAButton> GetButtonDataByIndex(int /*index*/) const { return std::nullopt; }
    int GetCountButton() const { return 0; }
};

class CPLEXAClass {
public:
    std::optional<CPLEXADevice> FindFirstSetupNumber() { return std::nullopt; }
    std::optional<CPLEXADevice> FindNextSetupNumber() { return std::nullopt; }
    bool IsExistingSetupNumber(int /*setupNumber*/) const { return false; }
    int GetClassID() const { return 0; }
    std::optional<CString> GetClassNameA() const { return std::nullopt; }
    bool DeleteDevice(int /*setupNumber*/) { return false; }
};

class CPLEXADatabase {
public:
    std::optional<CPLEXAClass> FindClass(int /*classId*/) const { return std::nullopt; }
    std::optional<CPLEXAClass> FindFirstClass() { return std::nullopt; }
    std::optional<CPLEXAClass> FindNextClass() { return std::nullopt; }
    bool ReadDb_DefaultQZ100() { return false; }
    bool ReadDb_YR5U() { return false; }
};
