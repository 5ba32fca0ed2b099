#pragma once

#include "recorddb/elements.h"

#include <memory>

// An open database: its file, on disk or in memory, with the chain of records in it.
class COstraDbManager {
public:
    enum class Storage { Disk, Memory };

    explicit COstraDbManager(Storage storage) : m_storage(storage) { Close(); }

    bool Open(const CString& path, bool writable);
    bool Create(const CString& path);
    void Close();
    bool CopyTo(const CString& path);
    // Rewrites a writable database on disk without its free slots, and keeps the former file as a backup.
    void Compact();

    const CString& Path() const { return m_path; }
    void SetPath(const CString& path) { m_path = path; }
    const COstraElements& Elements() const { return m_elements; }
    // The first record from that position on that is neither free nor hidden; the position moves past it.
    const COstraElement* NextListed(int& position) const;

    // These two tell the user when they fail for another reason than an unknown name.
    bool Add(const CString& name, ByteView content);
    std::optional<Bytes> Extract(const CString& name);
    bool Delete(const CString& name);

private:
    bool RebuildFrom(const CString& backupPath, const CString& path);

    Storage m_storage;
    CString m_path;
    bool m_writable = false;
    std::unique_ptr<CFile> m_file; // on disk, null while closed
    COstraElements m_elements;
};
