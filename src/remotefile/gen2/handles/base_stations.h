#pragma once

#include "remotefile/gen2/handles/handle.h"

struct R2VZObjBaseStation;

// One RF receiver.
class R2DKLBaseStation : public R2DKLHandle {
public:
    struct Info {
        int rfId = 0;
        int irBlaster = 0;
    };

    R2DKLBaseStation() = default;
    R2DKLBaseStation(R2DKLFile* file, int id) : R2DKLHandle(file), m_id(id) {}

    explicit operator bool() const { return Record() != nullptr; }

    // These three answer -1 when missing.
    int GetObjectID() const;
    int GetRFID() const;
    int GetIndexThis() const;

    std::optional<Info> GetInfo() const;
    bool SetInfo(int rfId, int irBlaster) const;
    CString GetName() const;
    bool SetName(const CString& name) const;
    bool DeleteThis() const;

private:
    R2VZObjBaseStation* Record() const;

    int m_id = 0;
};

// The file's RF receivers. A new file has one, named "Default".
class R2DKLBaseStations : public R2DKLHandle {
public:
    R2DKLBaseStations() = default;
    explicit R2DKLBaseStations(R2DKLFile& file) : R2DKLHandle(&file) {}

    int GetCount() const;
    R2DKLBaseStation AddBaseStation(const CString& name) const { return AddBaseStationEx(name, R2Torv::kAutomaticID); }
    // The caller sees to it that an explicit id is free.
    R2DKLBaseStation AddBaseStationEx(const CString& name, int id) const;
    R2DKLBaseStation GetBaseStation(const CString& name) const;
    R2DKLBaseStation GetBaseStation(int id) const;
    R2DKLBaseStation GetBaseStationAt(int index) const;
    bool IsExisting(const CString& name) const { return GetBaseStation(name).IsValid(); }
    bool IsExisting(int id) const { return GetBaseStation(id).IsValid(); }
    void DeleteAll() const;
};
