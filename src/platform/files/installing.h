#pragma once

// What it takes to install files. None of these follows a link at the end of a path.

#include "platform/files/file_system.h"

// Nothing when there is no such entry.
std::optional<FolderEntry::Kind> EntryKind(const CString& path);
// True for a file or folder that nobody but this user and the administrator can change.
bool IsSafeFromOthers(const CString& path);

// Replaces whatever file is there, in one step.
[[nodiscard]] bool MoveFileOver(const CString& from, const CString& to);
// Copies the source to the scratch path, then moves that over the target; on failure the target is as it was.
// The copy has the permissions of the file it replaces, or else the source's, and a program can always be run.
[[nodiscard]] bool InstallFile(const CString& source, const CString& target, const CString& scratch);

// Lets its owner list and empty the folder.
void UnlockFolder(const CString& path);
// It must be empty.
bool RemoveFolder(const CString& path);
