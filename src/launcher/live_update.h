#pragma once

#include "launcher/entry_file.h"
#include "launcher/lstring.h"

// Finds the program folder's entry file and carries its entries out.
//
// Whatever cannot be done twice waits for Commit: after a failure the whole list is tried again at the next start.
class LLiveUpdate {
public:
    // The folder ends in a slash.
    void SetLocation(const CString& folder, const CString& baseName);
    CString GetDownloadFolder() const;
    LLiveUpdateFile& GetList() { return m_list; }

    bool LoadData() { return m_list.Read(PathWith(".lud")); }
    bool SaveData() { return m_list.Write(PathWith(".lud")); }
    bool SaveLog() { return m_list.Write(PathWith(".lul")); }

    // The entries that are due, in order, up to the first that fails.
    bool Apply(bool startUp);
    // Saves the list as installed, and only then deletes the staged files.
    bool Commit();
    // Whether an applied entry asked the launcher to end.
    bool WantsQuit() const { return m_wantsQuit; }

private:
    CString PathWith(const char* extension) const;
    bool NeedsPartnerEntry() const;
    bool ApplyEntry(const LiveUpdateEntry& entry);
    bool ReplaceTarget(const CString& targetName, const CString& sourceName);

    LLiveUpdateFile m_list;
    LString m_folder;
    LString m_baseName;
    CStringArray m_usedStagedFiles;
    bool m_wantsQuit = false;
};
