#include "launcher/patch.h"

#include "launcher/download_folder.h"
#include "platform/files/installing.h"
#include "platform/files/path.h"
#include "platform/prompts.h"

namespace {

using Kind = FolderEntry::Kind;

constexpr int kLongestName = 31;
constexpr int kShortestTreePath = 10;
constexpr const char* kDeviceInfoFile = "plexa.inf";

bool EnsureFolder(const CString& path)
{
    return CreateFolder(path) || EntryKind(path) == Kind::Folder;
}

void ShowError(const CString& text)
{
    MessageBox(text, "Error");
}

} // namespace

CLVPatch::CLVPatch(const std::optional<CString>& programFolder, const CString& downloadFolder, const CString& infoFile)
{
    if (std::max(downloadFolder.GetLength(), infoFile.GetLength()) > kLongestName) {
        ShowError("Error on folder name");
    } else if (programFolder) {
        m_programFolder = *programFolder;
        m_downloadFolder = JoinPath(m_programFolder, downloadFolder);
        m_infoFile = infoFile;
        m_patchTree = JoinPath(m_downloadFolder, "__Patch__");
        m_backupTree = JoinPath(m_downloadFolder, "__Rest__");
    }
}

bool CLVPatch::IsPatchPending() const
{
    return !m_programFolder.IsEmpty() && FileExists(JoinPath(m_downloadFolder, m_infoFile));
}

bool CLVPatch::Install()
{
    if (m_programFolder.IsEmpty() || !CheckUpdateSource(m_downloadFolder))
        return false;
    const bool installed =
        Prepare() && (!EntryKind(m_patchTree) || ScanTree(m_patchTree, m_programFolder, m_backupTree)) && MoveFiles();
    const bool keepBackups = !installed && (!RestoreFiles() || m_olderBackups);
    Cleanup(installed, keepBackups);

    if (!installed)
        ShowError("The update could not be installed. It failed at:\n\n" + m_obstacle);
    if (keepBackups)
        ShowError("Not all of the former files could be put back. They are kept in:\n\n" + m_backupTree);
    return installed;
}

bool CLVPatch::Prepare()
{
    m_files.clear();
    m_obstacle = m_backupTree;
    m_olderBackups = EntryKind(m_backupTree) == Kind::Folder;
    return EnsureFolder(m_backupTree) && CheckUpdateSource(m_backupTree);
}

bool CLVPatch::ScanTree(const CString& source, const CString& target, const CString& backup)
{
    m_obstacle = source;
    const auto entries = CheckUpdateSource(source) ? ListFolder(source) : std::nullopt;
    if (!entries)
        return false;
    for (const auto& [name, kind] : *entries) {
        const PatchFile file{JoinPath(source, name), JoinPath(target, name), JoinPath(backup, name)};
        m_obstacle = file.source;
        // A backslash would make a path of the name.
        if (FindLastSeparator(name) >= 0)
            return false;
        if (kind == Kind::File) {
            if (!CheckUpdateSource(file.source))
                return false;
            m_files.push_back(file);
        } else if (kind == Kind::Folder) {
            CreateFolder(file.target);
            if (!EnsureFolder(file.backup) || !ScanTree(file.source, file.target, file.backup))
                return false;
        }
    }
    return true;
}

bool CLVPatch::MoveFiles()
{
    for (PatchFile& file : m_files) {
        m_obstacle = file.target;
        file.installed = SetAside(file) && CopyKeeping(file.source, file.target);
        if (!file.installed)
            return false;
    }
    if (!m_files.empty())
        for (const CString& name : {m_infoFile, CString(kDeviceInfoFile)})
            CopyKeeping(JoinPath(m_downloadFolder, name), JoinPath(m_programFolder, name));
    return true;
}

bool CLVPatch::SetAside(PatchFile& file) const
{
    if (!EntryKind(file.target))
        return true;
    while (EntryKind(file.backup) || file.backup == ScratchPath())
        file.backup += ".bak";
    file.setAside = CopyKeeping(file.target, file.backup);
    return file.setAside;
}

// Moves, because they still work when the disk is full.
bool CLVPatch::RestoreFiles() const
{
    bool restored = true;
    for (const PatchFile& file : m_files)
        if (file.installed)
            restored &= file.setAside ? MoveFileOver(file.backup, file.target) : RemoveFile(file.target);
    return restored;
}

bool CLVPatch::CopyKeeping(const CString& from, const CString& to) const
{
    return InstallFile(from, to, ScratchPath());
}

CString CLVPatch::ScratchPath() const
{
    return JoinPath(m_backupTree, "__Next__");
}

void CLVPatch::DeleteInfoFiles() const
{
    RemoveFile(JoinPath(m_downloadFolder, kDeviceInfoFile));
    RemoveFile(JoinPath(m_downloadFolder, m_infoFile));
}

// The information file is what makes a patch pending. Half a tree may be installed again after a success, which
// finishes this clean-up, but never after a failure.
void CLVPatch::Cleanup(bool installed, bool keepBackups) const
{
    if (!installed)
        DeleteInfoFiles();
    DeleteTree(m_patchTree);
    if (!keepBackups)
        DeleteTree(m_backupTree);
    DeleteInfoFiles();
}

bool CLVPatch::IsInsideTrees(const CString& path) const
{
    if (path.GetLength() < kShortestTreePath) {
        ShowError("LiveUpdate Processing error #1");
        return false;
    }
    const auto holds = [&](const CString& tree) {
        return path == tree || (path.StartsWith(tree + '/') && ConfineToFolder(tree, path.Mid(tree.GetLength() + 1)));
    };
    return !m_programFolder.IsEmpty() && (holds(m_patchTree) || holds(m_backupTree));
}

void CLVPatch::DeleteTree(const CString& folder) const
{
    if (!IsInsideTrees(folder)) {
        ShowError("Unable to processing for the folder");
        ShowError(folder);
        return;
    }
    if (EntryKind(folder) != Kind::Folder) {
        RemoveFile(folder);
        return;
    }
    UnlockFolder(folder);
    for (const FolderEntry& entry : ListFolder(folder).value_or(std::vector<FolderEntry>()))
        if (FindLastSeparator(entry.name) < 0)
            DeleteTree(JoinPath(folder, entry.name));
    RemoveFolder(folder);
}
