#pragma once

#include "platform/files/file.h"

// An open file on disk. Only ordinary files open: no folders, pipes or devices.
class CDiskFile : public CFile {
public:
    enum class Access { None, Read, Write, ReadWrite };

    struct Options {
        Access access = Access::Read;
        // Creates the file, or empties the one that is there.
        bool create = false;
        // Locks the file: a writer shuts out every other unshared open, readers only shut out writers.
        bool unshared = false;
    };

    CDiskFile() = default;
    ~CDiskFile() override { CDiskFile::Close(); }

    bool Open(const CString& path) { return Open(path, {.access = Access::Read}); }
    bool Open(const CString& path, Options options);
    bool IsOpen() const { return m_descriptor >= 0; }
    bool Close() override;

    std::size_t Read(ByteSpan buffer) override;
    bool Write(ByteView data) override;
    std::uint64_t GetLength() const override;
    CString GetFilePath() const override { return m_path; }

private:
    int m_descriptor = -1;
    Access m_access = Access::None;
    CString m_path;
};
