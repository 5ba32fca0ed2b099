#pragma once

#include "platform/cstring.h"

#include <optional>

// Paths as text. Names stored in files use backslashes and the system uses slashes, so either separates.

// The position of the last separator, or -1.
int FindLastSeparator(std::string_view path);
// Puts a slash between the two unless the folder ends in a separator or is empty.
CString JoinPath(const CString& folder, const CString& name);
// Up to and including the last separator.
CString FolderOf(const CString& path);
// After the last separator.
CString FileNameOf(const CString& path);
// The file name without its extension.
CString StemOf(const CString& path);
// With its dot; empty when the file name has none.
CString ExtensionOf(const CString& path);
// The form that people are shown.
CString WithSlashes(const CString& path);

// The path of a name from a file or the movie inside the folder; nothing when the name is empty, absolute or could
// lead out of it.
std::optional<CString> ConfineToFolder(const CString& folder, const CString& name);

// Case-blind, with the wildcards * and ?. "*.*" matches every name.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// What the system is given: slashes, and for each name that does not exist as written, one that differs only in case.
CString SystemPath(const CString& path);
