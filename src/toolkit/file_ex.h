#pragma once

#include "platform/files/archive.h"
#include "toolkit/file.h"

// A file handle that can work on the file behind an archive, and the suite's standard file error messages.
class TLFileEx : public TLFile {
public:
    TLFileEx() = default;
    explicit TLFileEx(CArchive& archive) : TLFile(archive.GetFile()) {}

    static void Msg_FileNotFound(const CString& path) { w_FileMessage("File not found", path); }
    static void Msg_FileCreateError(const CString& path) { w_FileMessage("File create error", path); }
    static void Msg_FileOpenError(const CString& path) { w_FileMessage("File open error", path); }
    static void Msg_FileReadingError(const CString& path) { w_FileMessage("File reading error (LM)", path); }
    static void Msg_FileWriteError(const CString& path) { w_FileMessage("File write error", path); }
    static void Msg_TooBigFileSize(const CString& path) { w_FileMessage("Too big file size to operation", path); }
    static void Msg_UnknownFileFormat(const CString& path) { w_FileMessage("Unknown file format", path); }
    static void Msg_UnknownFileVersion(const CString& path) { w_FileMessage("Unknown file version", path); }

private:
    static void w_FileMessage(const CString& message, const CString& path);
};

// Reads a block of a file into memory once, then serves exact-length reads from it.
class TLFileBulkRead {
public:
    // A failure leaves the reader empty.
    bool BulkRead(TLFile& file, std::uint32_t count);
    bool BulkRead(CFile& handle, std::uint32_t count);
    bool Read(ByteSpan destination);

private:
    std::optional<Bytes> m_block;
    std::size_t m_position = 0;
};
