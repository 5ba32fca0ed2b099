#pragma once

#include "recorddb/manager.h"

// A file of named, separately compressed records. Names are compared without regard to case; those that begin with
// "$SYS$_" are found but not listed.
class COstraDb {
public:
    COstraDb() : COstraDb(COstraDbManager::Storage::Disk) {}
    virtual ~COstraDb() = default;

    // A database on disk is locked while open: one writer, or any number of readers.
    bool Open(const CString& path, bool writable) { return m_manager.Open(CString(path), writable); }
    bool Create(const CString& path) { return m_manager.Create(CString(path)); }
    void Close() { m_manager.Close(); }
    bool CopyTo(const CString& path) { return m_manager.CopyTo(path); }
    const CString& GetFilePathName() const { return m_manager.Path(); }
    // Drops free slots and hidden records, leaving the former file as "<path>_BACKUP_<time>.WQF". Always false.
    bool CompactDb();

    // An addition replaces the record of that name, or leaves it as it was.
    bool AddFile(const CString& name, CFile& source);
    // The record is named after the file.
    bool AddFile(const CString& path);
    bool Add(const CString& name, std::int32_t value);
    bool Add(const CString& name, const CString& text);
    bool Delete(const CString& name) { return m_manager.Delete(name); }

    // Writes at the destination's position, then rewinds it.
    bool ExtractFile(CFile& destination, const CString& name);
    // Replaces the file, with nothing when there is no such record.
    bool ExtractFile(const CString& path, const CString& name);
    bool Extract(std::int32_t& value, const CString& name);
    bool Extract(CString& text, const CString& name);

    bool IsExistingRecord(const CString& name) const { return m_manager.Elements().Find(name).has_value(); }
    // Hidden records count too.
    int GetCount() const;
    bool FindFirstRecord(int& position, CString& name) const;
    bool FindNextRecord(int& position, CString& name) const;

    // Looks at the first record only.
    static bool TestDb(const CString& path);
    static bool IsExistingFile(const CString& path);
    static CString GetModuleDirectory();
    // The record name for a number.
    static CString INT2STR(int value);

protected:
    explicit COstraDb(COstraDbManager::Storage storage) : m_manager(storage) {}

    COstraDbManager m_manager;
};

// A database that is worked on in memory and reaches the disk only when saved.
class CMemOstraDb : public COstraDb {
public:
    CMemOstraDb() : COstraDb(COstraDbManager::Storage::Memory) {}

    // Writes no empty database: call Create before adding records.
    void MemNew() { Close(); }
    bool MemOpen(const CString& path) { return Open(path, true); }
    bool MemSave() { return CopyTo(GetFilePathName()); }
    bool MemSave(const CString& path);
};
