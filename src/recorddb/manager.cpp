/*
 * Ties a file to the chain read from it. Close empties the chain whenever it lets go of the file,
 * so a record found in the chain implies a file to read it from, and Extract and Delete rely on
 * that. Compact moves the file aside and rebuilds it record by record through a second manager, or
 * puts the former file back.
 */
#include "recorddb/manager.h"

#include "platform/files/disk_file.h"
#include "platform/files/file_system.h"
#include "platform/prompts.h"
#include "recorddb/compress.h"

namespace {

using Access = CDiskFile::Access;

constexpr std::string_view kHiddenPrefix = "$SYS$_";

bool IsHidden(const CString& name)
{
    // The bare prefix counts as an ordinary name and is listed.
    return name.StartsWith(kHiddenPrefix) && name != kHiddenPrefix;
}

std::unique_ptr<CFile> OpenUnshared(const CString& path, Access access, bool create = false)
{
    auto file = std::make_unique<CDiskFile>();
    if (!file->Open(path, {.access = access, .create = create, .unshared = true}))
        return nullptr;
    return file;
}

std::unique_ptr<CFile> LoadIntoMemory(const CString& path)
{
    auto content = ReadWholeFile(path);
    return content ? std::make_unique<CMemFile>(std::move(*content)) : nullptr;
}

} // namespace

bool COstraDbManager::Open(const CString& path, bool writable)
{
    // Releases the former file, which may be the very one to be opened again. It also empties
    // m_path, so path must not refer to that member; callers pass a copy.
    Close();
    auto file = m_storage == Storage::Memory ? LoadIntoMemory(path)
                                             : OpenUnshared(path, writable ? Access::ReadWrite : Access::Read);
    if (!file || !m_elements.Read(*file))
        return false;
    m_file = std::move(file);
    m_path = path;
    m_writable = writable;
    return true;
}

bool COstraDbManager::Create(const CString& path)
{
    Close();
    m_path = path;
    m_writable = true;
    m_file = m_storage == Storage::Memory ? std::make_unique<CMemFile>() : OpenUnshared(path, Access::ReadWrite, true);
    return m_file && m_elements.Create(*m_file);
}

void COstraDbManager::Close()
{
    m_path.Empty();
    // A closed memory database is an empty file that a later Create fills.
    m_file = m_storage == Storage::Memory ? std::make_unique<CMemFile>() : nullptr;
    m_elements.Clear();
}

bool COstraDbManager::CopyTo(const CString& path)
{
    const auto content = m_file ? m_file->ReadAll() : std::nullopt;
    if (!content || !ReplaceFile(path, *content))
        return false;
    // Copied onto itself, the open file has just lost its name, and later changes would go with it.
    return m_storage == Storage::Memory || path != m_path || Open(CString(path), m_writable);
}

void COstraDbManager::Compact()
{
    const CString path = m_path;
    const auto written = FileWriteTime(path);
    if (!m_file || m_storage != Storage::Disk || !m_writable || !written)
        return;
    // The name is taken from the file's last write, to the minute, not from the time of
    // compacting.
    const CString backupPath = path + Format("_BACKUP_%04d_%02d%02d_%02d%02d.WQF", written->year, written->month,
                                             written->day, written->hour, written->minute);
    Close();
    if (!MoveFile(path, backupPath) || RebuildFrom(backupPath, path))
        return;

    // A failed rebuild can leave the half-made file open, so it is closed before it is removed and
    // its name goes back to the former file.
    Close();
    RemoveFile(path);
    if (MoveFile(backupPath, path))
        Open(path, true);
}

bool COstraDbManager::RebuildFrom(const CString& backupPath, const CString& path)
{
    COstraDbManager backup(Storage::Disk);
    if (!backup.Open(backupPath, false) || !Create(path))
        return false;
    // Records are added afresh, so they are compressed again and get new added and changed times.
    for (int position = 0; const COstraElement* element = backup.NextListed(position);) {
        const auto content = backup.Extract(element->name);
        // Extract answers the first live record of a name, so a second one under the same name
        // would get the wrong content. The rebuild fails instead.
        if (!content || m_elements.Find(element->name) || !Add(element->name, *content))
            return false;
    }
    return true;
}

// The position is an index into the chain, free slots and hidden records included. In a chain of a
// free slot, a hidden record, "A" and the terminal, a walk from 0 answers "A" and leaves 3; the
// next call answers null and leaves 4. The pointer is good until the chain changes.
const COstraElement* COstraDbManager::NextListed(int& position) const
{
    const auto& chain = m_elements.Chain();
    const int count = static_cast<int>(chain.size());
    while (position >= 0 && position < count) {
        const COstraElement& element = chain[position++];
        if (!element.IsFree() && !IsHidden(element.name))
            return &element;
    }
    position = count;
    return nullptr;
}

bool COstraDbManager::Add(const CString& name, ByteView content)
{
    if (m_file && m_elements.Add(*m_file, name, content))
        return true;
    MessageBox("Failed on adding record");
    return false;
}

std::optional<Bytes> COstraDbManager::Extract(const CString& name)
{
    const auto index = m_elements.Find(name);
    if (!index)
        return std::nullopt;
    const COstraElement& element = m_elements.Chain()[*index];
    auto content = element.ReadContent(*m_file);
    if (!content)
        MessageBox("File error - [OstraDb:FELF1]");
    return content;
}

bool COstraDbManager::Delete(const CString& name)
{
    const auto index = m_elements.Find(name);
    return index && m_elements.Delete(*m_file, *index);
}
