/*
 * Takes paths apart and joins them as text, and finds the real spelling of names on disk. The text
 * functions build on FindLastSeparator and never touch the disk; SystemPath does, through Exists
 * and SpellingIn. ConfineToFolder checks a name as text only, and does not look at links.
 */
#include "platform/files/path.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr bool IsPathSeparator(char character)
{
    return character == '/' || character == '\\';
}

bool Exists(const fs::path& path)
{
    std::error_code error;
    // The link itself is asked about, so one that leads nowhere still exists.
    return fs::exists(fs::symlink_status(path, error));
}

// The exact name wins, and the folder is read only when that is missing. If several names differ
// only in case, the first one listed is taken. A name without a match comes back as written, so
// paths of files yet to be made work too.
fs::path SpellingIn(const fs::path& folder, const fs::path& name)
{
    if (Exists(folder / name))
        return name;
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; entry != end; entry.increment(error))
        if (EqualsNoCase(entry->path().filename().native(), name.native()))
            return entry->path().filename();
    return name;
}

} // namespace

int FindLastSeparator(std::string_view path)
{
    const auto position = path.find_last_of("/\\");
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

CString JoinPath(const CString& folder, const CString& name)
{
    if (folder.IsEmpty() || IsPathSeparator(folder[folder.GetLength() - 1]))
        return folder + name;
    return folder + '/' + name;
}

CString FolderOf(const CString& path)
{
    // For "a/b.txt" the position is 1 and the result "a/"; without a separator -1 + 1 leaves an
    // empty folder.
    return path.Left(FindLastSeparator(path) + 1);
}

CString FileNameOf(const CString& path)
{
    return path.Mid(FindLastSeparator(path) + 1);
}

CString StemOf(const CString& path)
{
    const CString name = FileNameOf(path);
    return name.Left(name.GetLength() - ExtensionOf(name).GetLength());
}

CString ExtensionOf(const CString& path)
{
    const CString name = FileNameOf(path);
    // The last dot counts: "a.tar.gz" gives ".gz". A name such as ".profile" is all extension and
    // has an empty stem.
    const int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot);
}

CString WithSlashes(const CString& path)
{
    return path.Replaced("\\", "/");
}

std::optional<CString> ConfineToFolder(const CString& folder, const CString& name)
{
    const bool absolute = IsPathSeparator(name[0]) || (name[1] == ':' && IsPathSeparator(name[2]));
    // A null character would end the path early for the system, which would then see another name
    // than the one checked here.
    if (name.IsEmpty() || absolute || name.Find('\0') >= 0)
        return std::nullopt;
    const CString relative = WithSlashes(name);
    // Only a whole step counts: "a/../b" is refused and "a..b" is not. Backslashes are slashes by
    // now, so "a\..\b" is refused as well.
    if (std::ranges::any_of(Split(relative, '/'), [](const CString& step) { return step == ".."; }))
        return std::nullopt;
    return JoinPath(folder, relative);
}

bool MatchesPattern(std::string_view name, std::string_view pattern)
{
    if (pattern == "*.*")
        return true;
    if (pattern.empty())
        return name.empty();
    // The star either stands for nothing and is dropped, or takes one character and stays for the
    // next.
    if (pattern.front() == '*')
        return MatchesPattern(name, pattern.substr(1)) || (!name.empty() && MatchesPattern(name.substr(1), pattern));
    return !name.empty() && (pattern.front() == '?' || EqualsNoCase(name.substr(0, 1), pattern.substr(0, 1))) &&
           MatchesPattern(name.substr(1), pattern.substr(1));
}

CString SystemPath(const CString& path)
{
    const fs::path written = WithSlashes(path).str();
    if (Exists(written))
        return written.native();
    fs::path found;
    // Each name is looked up in the folder as spelled so far, so a wrong case in an early step
    // does not spoil the later ones.
    for (const fs::path& name : written)
        found /= SpellingIn(found, name);
    return found.native();
}
