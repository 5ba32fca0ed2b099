#pragma once

#include "platform/files/disk_file.h"

#include <memory>

// The handle through which the suite's own binary formats are read and written: exact-length reads and writes on a
// disk file, on a file that somebody else opened, or on a block of memory.
class TLFile {
public:
    // Bits of an open mode; all others are ignored.
    static constexpr int kCreate = 0x01; // makes the file exist and be empty first
    static constexpr int kRead = 0x04;
    static constexpr int kReadWrite = 0x08;
    static constexpr int kWrite = 0x10;

    enum class Origin { Begin, Current, End };

    TLFile() = default;
    // Works on a file that the caller opened. Only an explicit Close closes it.
    explicit TLFile(CFile& handle) : m_handle(&handle) {}
    TLFile(const CString& path, int mode) { Open(path, mode); }
    virtual ~TLFile() = default;

    bool Open(const CString& path, int mode);
    // The block stays the caller's and never grows; it must live until Close.
    bool OpenMemoryFile(ByteSpan block);
    // In memory mode this only leaves that mode; a file that was open before stays open.
    bool Close();
    bool IsOpen() const { return Current() != nullptr; }
    const CString& GetFilePathName() const { return m_path; }

    bool ReadExt(ByteSpan buffer);
    // The count is checked against the bytes left before anything is allocated, so it may come from the file.
    std::optional<Bytes> ReadBlock(std::uint64_t count);
    [[nodiscard]] bool WriteExt(ByteView data);
    std::uint64_t Remaining() const;

    // On disk, positions of 2 GiB and more answer false.
    bool Seek(std::uint32_t position);
    // These answer the new position, or -1 for one before the start. The Ex forms never act on the memory block.
    std::int32_t SeekCurrent(std::int32_t offset);
    std::int32_t SeekEx32(std::int32_t offset, Origin origin);
    std::int64_t SeekEx64(std::int64_t offset, Origin origin);

    // Files here have no hidden or system attribute, so those two only answer whether the file is there.
    bool SetAttribute_Hidden() const;
    bool SetAttribute_System() const;
    bool SetAttribute_ReadOnly() const;
    // File times are the system's business: always false.
    bool SetFileTime(int year, int month, int day, int hour, int minute, int second);

    // Set by an open that the system refused.
    bool HasError() const { return m_failed; }
    void ClearErrorCode() { m_failed = false; }
    // Whether the handle's own failures are shown in a message box.
    void EnableMessages(bool enable) { m_showMessages = enable; }

    static bool IsExistingFile(const CString& path, bool showError = false);
    static bool IsExistingDirectory(const CString& path);
    static bool CreateDirectoryA(const CString& path);
    static bool DeleteFileA(const CString& path);
    // Answers how many files went; folders stay.
    static int DeleteMultipleFiles(const CString& folder, const CString& pattern);
    static std::optional<std::uint64_t> GetFileSizeEx(const CString& path);
    // 0 also for a file of 4 GiB or more.
    static std::uint32_t GetFileSize32(const CString& path);
    // Tells the user when the file is missing or its size is out of bounds.
    static bool IsCanRead(const CString& path, int minimum, int maximum);
    static void PathAddTo(CString& path, const CString& name);
    static CString PathCombin(const CString& folder, const CString& name);

private:
    CFile* Current() const { return m_memory ? m_memory.get() : m_handle; }
    bool w_OpenMain(const CString& path, int mode);
    void w_LocalMessage(const CString& text) const;
    static void w_DisplayGetLastError();

    CDiskFile m_disk;
    CFile* m_handle = nullptr;
    std::unique_ptr<CFile> m_memory;
    CString m_path;
    bool m_failed = false;
    bool m_showMessages = false;
};
