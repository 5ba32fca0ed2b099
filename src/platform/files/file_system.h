#pragma once

#include "platform/bytes.h"
#include "platform/clock.h"

// Whole files and folders. Every path goes through SystemPath.

bool FileExists(const CString& path);
bool FolderExists(const CString& path);
std::optional<std::uint64_t> FileSize(const CString& path);
std::optional<LocalTime> FileWriteTime(const CString& path);

std::optional<Bytes> ReadWholeFile(const CString& path);
// Writes a sibling, flushes it and renames it over the target: whatever happens, the file is the old one or the new
// one. The target keeps its permissions, and a link keeps pointing at it.
[[nodiscard]] bool ReplaceFile(const CString& path, ByteView content);

// Never overwrites.
bool MoveFile(const CString& from, const CString& to);
bool RemoveFile(const CString& path);
bool MakeReadOnly(const CString& path);
// One level; fails when it is there already.
bool CreateFolder(const CString& path);

struct FolderEntry {
    enum class Kind { File, Folder, Link };

    CString name;
    Kind kind;
};

// The entries that match, sorted without regard to case; nothing when the folder cannot be listed.
std::optional<std::vector<FolderEntry>> ListFolder(const CString& folder, std::string_view pattern = "*");

// The system's words for why this thread's last file operation failed.
CString LastErrorText();

// Where the suite's programs, libraries and content lie. Like every folder below, it ends in a slash.
CString ProgramFolder();
CString TempFolder();

// A fresh temporary folder that only this user can enter, removed with all it holds on destruction.
class PrivateFolder {
public:
    PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    ~PrivateFolder();

    // Empty when no folder could be made.
    const CString& Path() const { return m_path; }
    CString operator/(const CString& name) const { return m_path.IsEmpty() ? m_path : m_path + name; }

private:
    CString m_path;
};
