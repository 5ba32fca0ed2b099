/*
 * Puts files in place for an installation and judges what is already there. InstallFile reads the
 * source, builds a finished copy with its permissions at the scratch path, and only then renames
 * it over the target. Status is asked with Links::Keep, so a link counts as a link and not as what
 * it leads to.
 */
#include "platform/files/installing.h"

#include "platform/files/file_status.h"
#include "platform/files/path.h"

#include <cstdio>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// Many systems give each user a group of their own, and let it write to whatever the user makes.
bool IsUsersOwnGroup(gid_t id)
{
    const passwd* const user = getpwuid(geteuid());
    const group* const members = getgrgid(id);
    // The group counts as the user's own when it is the primary one, bears the user's name and
    // lists no members.
    return user && members && user->pw_gid == id && CString(members->gr_name) == user->pw_name && !members->gr_mem[0];
}

bool IsProgram(ByteView content)
{
    return AsText(content).starts_with("\177ELF") || AsText(content).starts_with("#!");
}

} // namespace

std::optional<FolderEntry::Kind> EntryKind(const CString& path)
{
    using enum FolderEntry::Kind;
    const auto status = StatusOf(path, Links::Keep);
    if (!status)
        return std::nullopt;
    return S_ISLNK(status->st_mode) ? Link : S_ISDIR(status->st_mode) ? Folder : File;
}

bool IsSafeFromOthers(const CString& path)
{
    const auto status = StatusOf(path, Links::Keep);
    // The owner must be this user or root. A link is refused because its own status says nothing
    // about who can change what it leads to.
    if (!status || S_ISLNK(status->st_mode) || (status->st_uid != geteuid() && status->st_uid != 0))
        return false;
    // With mode 0664 the answer depends on the group; with 0666 it is false in any case.
    return !(status->st_mode & S_IWOTH) && (!(status->st_mode & S_IWGRP) || IsUsersOwnGroup(status->st_gid));
}

bool MoveFileOver(const CString& from, const CString& to)
{
    return std::rename(SystemPath(from).c_str(), SystemPath(to).c_str()) == 0;
}

bool InstallFile(const CString& source, const CString& target, const CString& scratch)
{
    const auto original = StatusOf(source, Links::Keep);
    const auto content = original && S_ISREG(original->st_mode) ? ReadWholeFile(source) : std::nullopt;
    if (!content)
        return false;
    const auto replaced = StatusOf(target, Links::Keep);
    mode_t mode = (replaced && S_ISREG(replaced->st_mode) ? replaced : original)->st_mode & ACCESSPERMS;
    // Each read bit, moved down by two, is the execute bit of the same class: 0640 gives 0440,
    // then 0110, and so 0750.
    if (IsProgram(*content))
        mode |= (mode & (S_IRUSR | S_IRGRP | S_IROTH)) >> 2; // whoever may read it may run it

    // A leftover must go first: ReplaceFile would follow a link there and refuse a read-only file.
    RemoveFile(scratch);
    if (ReplaceFile(scratch, *content) && chmod(SystemPath(scratch).c_str(), mode) == 0 &&
        MoveFileOver(scratch, target))
        return true;
    RemoveFile(scratch);
    return false;
}

void UnlockFolder(const CString& path)
{
    // Only a real folder is changed; the permissions of group and others stay as they are.
    if (const auto status = StatusOf(path, Links::Keep); status && S_ISDIR(status->st_mode))
        chmod(SystemPath(path).c_str(), status->st_mode | S_IRWXU);
}

bool RemoveFolder(const CString& path)
{
    return rmdir(SystemPath(path).c_str()) == 0;
}
