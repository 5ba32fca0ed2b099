/*
 * Answers questions about paths and changes whole files and folders through system calls. Paths
 * from callers pass through SystemPath first, and most questions rest on StatusOf. ReplaceFile is
 * the careful way to write: it fills a temporary sibling, flushes it and renames it into place.
 * Failures come back as false or nothing, and LastErrorText can then put errno into words.
 */
#include "platform/files/file_system.h"

#include "platform/files/disk_file.h"
#include "platform/files/file_status.h"
#include "platform/files/path.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool WriteAll(int descriptor, ByteView data)
{
    while (!data.empty()) {
        // A write may take only part of the data; the rest goes out in the next round.
        const ssize_t count = write(descriptor, data.data(), data.size());
        if (count <= 0)
            return false;
        data = data.subspan(count);
    }
    return true;
}

// Makes a rename in the folder last through a power cut. The content is safe either way.
void FlushFolder(const fs::path& folder)
{
    // A target without a folder part lies in the current folder, which open only knows as ".".
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    fsync(descriptor);
    close(descriptor);
}

// A new temporary file and its open descriptor, negative when none could be made. Whoever receives
// it closes the descriptor and renames or unlinks the file.
struct Sibling {
    fs::path path;
    int descriptor;
};

Sibling CreateSibling(const fs::path& target)
{
    static std::atomic<unsigned> serial;
    for (;;) {
        // It lies in the target's folder because a rename cannot cross file systems. The process
        // id keeps processes apart, the serial number the threads within one.
        const fs::path path = target.parent_path() / Format(".qz-%d-%u.tmp", getpid(), serial++).str();
        const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // A name already taken, perhaps left by an ended process with the same id, only calls for
        // the next number. Other errors would come again, so they go back to the caller.
        if (descriptor >= 0 || errno != EEXIST)
            return {path, descriptor};
    }
}

FolderEntry::Kind KindOf(const fs::directory_entry& entry)
{
    std::error_code error;
    // Asked first because is_directory follows links: a link to a folder would otherwise pass for
    // a folder.
    if (entry.is_symlink(error))
        return FolderEntry::Kind::Link;
    return entry.is_directory(error) ? FolderEntry::Kind::Folder : FolderEntry::Kind::File;
}

} // namespace

bool FileExists(const CString& path)
{
    return FileSize(path).has_value();
}

bool FolderExists(const CString& path)
{
    const auto status = StatusOf(path);
    return status && S_ISDIR(status->st_mode);
}

std::optional<struct stat> StatusOf(const CString& path, Links links)
{
    struct stat status {};
    // With a final slash the system would follow a link after all.
    const bool found = links == Links::Follow ? stat(SystemPath(path).c_str(), &status) == 0
                                              : lstat(SystemPath(path).TrimmedRight("/").c_str(), &status) == 0;
    return found ? std::optional(status) : std::nullopt;
}

std::optional<std::uint64_t> FileSize(const CString& path)
{
    const auto status = StatusOf(path);
    // Folders, pipes and devices have no size here, which is also why FileExists is false for
    // them.
    if (!status || !S_ISREG(status->st_mode))
        return std::nullopt;
    return status->st_size;
}

std::optional<LocalTime> FileWriteTime(const CString& path)
{
    const auto status = StatusOf(path);
    if (!status)
        return std::nullopt;
    return LocalTime::FromUnixTime(status->st_mtime);
}

std::optional<Bytes> ReadWholeFile(const CString& path)
{
    CDiskFile file;
    return file.Open(path) ? file.ReadAll() : std::nullopt;
}

bool ReplaceFile(const CString& path, ByteView content)
{
    std::error_code error;
    // Links are resolved first, so the rename replaces the file that a link leads to and not the
    // link. The file itself need not exist yet.
    const fs::path target = fs::weakly_canonical(SystemPath(path).str(), error);
    const auto former = StatusOf(target.native());
    // A rename asks only for write permission on the folder, so a read-only target has to be
    // refused here.
    if (error || !target.has_filename() || (former && (!S_ISREG(former->st_mode) || access(target.c_str(), W_OK) != 0)))
        return false;

    const Sibling sibling = CreateSibling(target);
    if (sibling.descriptor < 0)
        return false;
    // Done before the rename, so the target never shows up with other permissions. Unlike the mode
    // given to open, this one is not cut by the umask.
    if (former)
        fchmod(sibling.descriptor, former->st_mode & ACCESSPERMS);
    // The content must reach the disk before the rename does, or a power cut could leave the new
    // name on an incomplete file.
    const bool written = WriteAll(sibling.descriptor, content) && fsync(sibling.descriptor) == 0;
    // The close stands first so that it happens even when writing failed.
    if (close(sibling.descriptor) != 0 || !written || rename(sibling.path.c_str(), target.c_str()) != 0) {
        unlink(sibling.path.c_str());
        return false;
    }
    FlushFolder(target.parent_path());
    return true;
}

bool MoveFile(const CString& from, const CString& to)
{
    const CString source = SystemPath(from);
    const CString target = SystemPath(to);
    // The system checks and renames in one step; a separate check would leave time for another
    // process to create the target.
    if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Some network file systems know no such rename; making a hard link refuses to overwrite as well.
    return errno == EINVAL && link(source.c_str(), target.c_str()) == 0 && unlink(source.c_str()) == 0;
}

bool RemoveFile(const CString& path)
{
    return unlink(SystemPath(path).c_str()) == 0;
}

bool MakeReadOnly(const CString& path)
{
    const auto status = StatusOf(path);
    // Takes the write permission from owner, group and others: 0644 becomes 0444.
    return status && chmod(SystemPath(path).c_str(), status->st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool CreateFolder(const CString& path)
{
    return mkdir(SystemPath(path).c_str(), 0777) == 0;
}

std::optional<std::vector<FolderEntry>> ListFolder(const CString& folder, std::string_view pattern)
{
    std::vector<FolderEntry> entries;
    std::error_code error;
    // On an error the iterator becomes the end, so the loop stops and the error is found below it.
    // A partial list is never returned.
    for (fs::directory_iterator entry(SystemPath(folder).str(), error), end; entry != end; entry.increment(error))
        if (const CString name = entry->path().filename().native(); MatchesPattern(name, pattern))
            entries.push_back({name, KindOf(*entry)});
    if (error)
        return std::nullopt;

    std::ranges::sort(entries, [](const FolderEntry& left, const FolderEntry& right) {
        // Names that differ only in case tie in the first comparison; the second gives them a
        // fixed order.
        const int order = CompareNoCase(left.name, right.name);
        return order != 0 ? order < 0 : left.name < right.name;
    });
    return entries;
}

CString LastErrorText()
{
    // errno is the thread's own but later calls may change it, so this has to be asked straight
    // after the failure.
    return std::generic_category().message(errno);
}

CString ProgramFolder()
{
    // Found through this library and not through the program, so that tests and tools get the same answer.
    static const CString folder = [] {
        // Its address lies within this library, which is how dladdr finds the library's file.
        static const char anchor = 0;
        Dl_info library{};
        dladdr(&anchor, &library);
        std::error_code error;
        return FolderOf(fs::weakly_canonical(fs::absolute(library.dli_fname, error), error).native());
    }();
    return folder;
}

CString TempFolder()
{
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    // Joining an empty name adds just the final slash, and only where it is missing: "/tmp"
    // becomes "/tmp/".
    return JoinPath(error ? "/tmp" : folder.native(), "");
}

PrivateFolder::PrivateFolder()
{
    // mkdtemp writes the name it chose over the six X, so it needs a buffer of its own to change.
    std::string name = (TempFolder() + "setupmate-XXXXXX").str();
    if (mkdtemp(name.data()))
        m_path = name + '/';
}

PrivateFolder::~PrivateFolder()
{
    std::error_code error;
    if (!m_path.IsEmpty())
        fs::remove_all(m_path.str(), error);
}
