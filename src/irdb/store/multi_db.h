#pragma once

#include "irdb/store/single_db.h"
#include "platform/clock.h"

class COstraDb;

// The IR code database: single databases in order, four in normal use, and its file QZSYS.DAT. A load that fails
// changes nothing.
class UDMultiDB {
public:
    // Where a device is.
    struct Address {
        int database;
        int classIndex;
        int setupNumber;
    };

    UDMultiDB() { InitialCreate4Dbs(); }

    static CString GetDefaultPath();
    // The records of the file: the whole database, or in older files the memory image of each single one.
    static CString GetUnifiedDbName() { return "IRDB"; }
    static CString GetHexDbName(int index) { return Format("QZ100DB%d", index); }

    void InitialCreate4Dbs();
    UDSingleDB& AddDB();
    void DeleteAll() { m_databases.clear(); }
    // Never adds.
    void SetTotalDB(int count);
    int GetCountDB() const { return static_cast<int>(m_databases.size()); }
    // Null when there is no such database.
    UDSingleDB* GetPtrSingleDB(int index) { return IsDatabase(index) ? m_databases[index].get() : nullptr; }
    const UDSingleDB* GetPtrSingleDB(int index) const { return IsDatabase(index) ? m_databases[index].get() : nullptr; }
    UDSingleDB* GetPtrSingleDB_OEM() { return GetPtrSingleDB(kOemDatabase); }
    void MultiDbFromObject(const UDMultiDB& other);

    // Those of the first database.
    DbVersion GetYvrDbVersion() const;
    DbDate GetYvrDbDate() const;
    LocalTime GetYvrDbDateTime() const;

    // The operations of UDSingleDB by database number. They fail for a database that is not there.
    bool IsExistingDevice(int database, int classIndex, int setupNumber) const;
    std::optional<UDObjDeviceEx> FindDevice(int database, int classIndex, int setupNumber) const;
    std::optional<UDTableClass::Gap> FindUnusedSetupNumber(int database, int classIndex) const;
    bool InsertDevice(int database, int classIndex, int after, const UDObjDevice& device, int setupNumber);
    bool InsertDeviceFromOtherClass(int database, int classIndex, const UDObjDevice& device);
    bool InsertDeviceFromOtherClassEx(int database, int classIndex, int after, const UDObjDevice& device,
                                      int setupNumber);
    // On all but the OEM database.
    bool DeleteButtonFieldRange(int first, int last);
    // Replaces a device that is there, unless the copy fails.
    bool CopyDeviceEx(Address destination, Address source);

    // The path forms tell the user when the file is missing. Saving creates none.
    bool LoadFile(const CString& path = GetDefaultPath());
    bool LoadFile(CFile& file);
    bool SaveFile(const CString& path = GetDefaultPath()) const;
    bool SaveFile(CFile& file) const;

    // Finds the entries of the special table that the first `count` databases share, three unless it is 2 or more.
    bool CompileSpecialTable(int count = -1);
    // Moves the devices of class 6 of database 1 to class 5 of database 0, up to the first that cannot go.
    bool SpecialCombin();

private:
    static constexpr int kOemDatabase = 3;

    bool IsDatabase(int index) const { return index >= 0 && index < GetCountDB(); }
    UDTableClass* ClassAt(int database, int classIndex);
    bool LoadHexRecords(COstraDb& file);

    std::vector<std::unique_ptr<UDSingleDB>> m_databases;
};
