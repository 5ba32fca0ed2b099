#include "launcher/live_update.h"

#include "launcher/download_folder.h"
#include "platform/files/installing.h"
#include "platform/files/path.h"
#include "platform/prompts.h"
#include "toolkit/file.h"

#include <algorithm>

namespace {

using Type = LiveUpdateEntry::Type;

// A list that only fetches this file means to install it too.
constexpr const char* kPartnerFile = "T&W_RW4V.dat";
constexpr std::uint32_t kPartnerFileSize = 10000;
// Installed once and never replaced.
constexpr const char* kFontFile = "qzf47.dll";

void ShowFailure(const CString& name)
{
    LString message;
    message.Format("Failed to updating files.\n\n%s", name.c_str());
    MessageBox(message.GetText(), "Message");
}

} // namespace

void LLiveUpdate::SetLocation(const CString& folder, const CString& baseName)
{
    m_folder.Assign(folder);
    m_baseName.Assign(baseName);
}

CString LLiveUpdate::PathWith(const char* extension) const
{
    return LString(m_folder).Append(m_baseName).Append(extension).GetText();
}

CString LLiveUpdate::GetDownloadFolder() const
{
    return LString(m_folder).Append(kDownloadFolder).AppendChar('/').GetText();
}

bool LLiveUpdate::NeedsPartnerEntry() const
{
    const auto listedAs = [this](Type type) {
        return std::ranges::any_of(m_list.GetEntries(), [type](const LiveUpdateEntry& entry) {
            return entry.GetType() == type && EqualsNoCase(entry.GetSource().value_or(""), kPartnerFile);
        });
    };
    return listedAs(Type::Fetch) && !listedAs(Type::Replace);
}

bool LLiveUpdate::Apply(bool startUp)
{
    m_usedStagedFiles.clear();
    m_wantsQuit = false;
    std::vector<LiveUpdateEntry> entries = m_list.GetEntries();
    if (startUp && NeedsPartnerEntry()) {
        const LLiveUpdateFile::EntrySpec partner{false,        Type::Replace,    kPartnerFile,
                                                 kPartnerFile, kPartnerFileSize, true};
        // It is applied even when the list has no room to record it.
        entries.push_back(m_list.BuildEntry(partner).value());
        m_list.AddEntry(partner);
    }
    return std::ranges::all_of(
        entries, [&](const LiveUpdateEntry& entry) { return !entry.IsDue(startUp) || ApplyEntry(entry); });
}

bool LLiveUpdate::ApplyEntry(const LiveUpdateEntry& entry)
{
    switch (entry.GetType()) {
    case Type::Replace:
        if (ReplaceTarget(entry.GetTarget().value_or(""), entry.GetSource().value_or("")))
            return true;
        ShowFailure(entry.GetTarget().value_or(""));
        return false;
    case Type::RestartMessage:
        MessageBox("The updated files will be added when the VA-Zurava and your computer is restarted.", "LiveUpate",
                   Icon::Information);
        return true;
    case Type::Quit:
        m_wantsQuit = true;
        return true;
    default:
        return true;
    }
}

bool LLiveUpdate::ReplaceTarget(const CString& targetName, const CString& sourceName)
{
    const std::optional<CString> target = ConfineToFolder(m_folder.GetText(), targetName);
    const std::optional<CString> source = ConfineToFolder(GetDownloadFolder(), sourceName);
    if (!target || !source)
        return false;
    const CString staged = StagedName(*source);
    m_usedStagedFiles.push_back(staged);
    if (EqualsNoCase(targetName, kFontFile) && TLFile::IsExistingFile(*target))
        return true;
    return FileExists(staged) && CheckUpdateSource(GetDownloadFolder()) && CheckUpdateSource(FolderOf(staged)) &&
           CheckUpdateSource(staged) && InstallFile(staged, *target, staged + ".next");
}

bool LLiveUpdate::Commit()
{
    m_list.MarkInstalled();
    if (!SaveData()) {
        ShowFailure(FileNameOf(PathWith(".lud")));
        return false;
    }
    SaveLog();
    for (const CString& staged : m_usedStagedFiles)
        TLFile::DeleteFileA(staged);
    return true;
}
