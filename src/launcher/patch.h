#pragma once

#include "platform/cstring.h"

#include <optional>

// Installs the downloaded tree "__Patch__" over the program folder, keeping what it replaces in "__Rest__" until
// all is in place.
//
// The process may die at any step. Every file is replaced in one step, so the launcher can always start again; and
// the patch tree stays whole until the outcome is settled, so that the next start simply does it all once more.
class CLVPatch {
public:
    // The program folder ends in a slash; without one nothing is pending and nothing installs.
    CLVPatch(const std::optional<CString>& programFolder, const CString& downloadFolder, const CString& infoFile);

    bool IsPatchPending() const;
    // On failure the user is told, and the program folder gets its former files back.
    bool Install();

    // Whether the path is one of the two trees or lies in one.
    bool IsInsideTrees(const CString& path) const;
    // Refuses anything outside the two trees. Links are removed, never followed.
    void DeleteTree(const CString& folder) const;

private:
    struct PatchFile {
        CString source;
        CString target;
        CString backup;
        bool setAside = false;
        bool installed = false;
    };

    bool Prepare();
    bool ScanTree(const CString& source, const CString& target, const CString& backup);
    bool MoveFiles();
    bool SetAside(PatchFile& file) const;
    bool RestoreFiles() const;
    bool CopyKeeping(const CString& from, const CString& to) const;
    // Where a copy is made whole before it is moved into place; never a backup's name.
    CString ScratchPath() const;
    void DeleteInfoFiles() const;
    void Cleanup(bool installed, bool keepBackups) const;

    CString m_programFolder;
    CString m_downloadFolder;
    CString m_infoFile;
    CString m_patchTree;
    CString m_backupTree;
    std::vector<PatchFile> m_files;
    CString m_obstacle;          // the path at which the install failed
    bool m_olderBackups = false; // an earlier install did not end well, and they may be the only good copies
};
