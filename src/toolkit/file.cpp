#include "toolkit/file.h"

#include "platform/files/file_system.h"
#include "platform/files/path.h"
#include "platform/prompts.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr int kLongestPath = 1282;

// A block of the caller's memory seen as a file. A read or write that would pass its end does nothing.
class LFileMemory : public CFile {
public:
    explicit LFileMemory(ByteSpan block) : m_block(block) {}

    std::size_t Read(ByteSpan buffer) override
    {
        if (buffer.empty() || buffer.size() > Remaining())
            return 0;
        std::ranges::copy(Advance(buffer.size()), buffer.begin());
        return buffer.size();
    }

    bool Write(ByteView data) override
    {
        if (data.size() > Remaining())
            return false;
        if (!data.empty())
            std::ranges::copy(data, Advance(data.size()).begin());
        return true;
    }

    std::uint64_t GetLength() const override { return m_block.size(); }

private:
    ByteSpan Advance(std::size_t count)
    {
        Seek(GetPosition() + count);
        return m_block.subspan(GetPosition() - count, count);
    }

    ByteSpan m_block;
};

CDiskFile::Access AccessOf(int mode)
{
    const bool reads = mode & (TLFile::kRead | TLFile::kReadWrite);
    const bool writes = mode & (TLFile::kWrite | TLFile::kReadWrite);
    if (writes)
        return reads ? CDiskFile::Access::ReadWrite : CDiskFile::Access::Write;
    return reads ? CDiskFile::Access::Read : CDiskFile::Access::None;
}

std::int64_t SeekFrom(CFile* file, std::int64_t offset, TLFile::Origin origin)
{
    if (!file)
        return -1;
    std::uint64_t position = offset;
    if (origin != TLFile::Origin::Begin)
        position += origin == TLFile::Origin::End ? file->GetLength() : file->GetPosition();
    if (static_cast<std::int64_t>(position) < 0)
        return -1;
    file->Seek(position);
    return static_cast<std::int64_t>(position);
}

} // namespace

bool TLFile::Open(const CString& path, int mode)
{
    if (path.GetLength() > kLongestPath) {
        w_LocalMessage("Too long file path name [OM-01]");
        return false;
    }
    if (!w_OpenMain(path, mode)) {
        m_failed = true;
        w_LocalMessage("File open error [LFOM-012]");
        return false;
    }
    return true;
}

bool TLFile::w_OpenMain(const CString& path, int mode)
{
    m_path = path;
    const bool opened = m_disk.Open(path, {.access = AccessOf(mode), .create = (mode & kCreate) != 0});
    m_handle = opened ? &m_disk : nullptr;
    return opened;
}

bool TLFile::OpenMemoryFile(ByteSpan block)
{
    m_memory = std::make_unique<LFileMemory>(block);
    return true;
}

bool TLFile::Close()
{
    if (m_memory) {
        m_memory.reset();
        return true;
    }
    if (m_handle && !std::exchange(m_handle, nullptr)->Close()) {
        w_LocalMessage("File close error");
        return false;
    }
    return true;
}

bool TLFile::ReadExt(ByteSpan buffer)
{
    return IsOpen() && Current()->Read(buffer) == buffer.size();
}

std::optional<Bytes> TLFile::ReadBlock(std::uint64_t count)
{
    return IsOpen() ? Current()->ReadExactly(count) : std::nullopt;
}

bool TLFile::WriteExt(ByteView data)
{
    return IsOpen() && Current()->Write(data);
}

std::uint64_t TLFile::Remaining() const
{
    return IsOpen() ? Current()->Remaining() : 0;
}

bool TLFile::Seek(std::uint32_t position)
{
    return SeekFrom(Current(), position, Origin::Begin) >= 0 && (m_memory || std::in_range<std::int32_t>(position));
}

std::int32_t TLFile::SeekCurrent(std::int32_t offset)
{
    return static_cast<std::int32_t>(SeekFrom(Current(), offset, Origin::Current));
}

std::int32_t TLFile::SeekEx32(std::int32_t offset, Origin origin)
{
    return static_cast<std::int32_t>(SeekEx64(offset, origin));
}

std::int64_t TLFile::SeekEx64(std::int64_t offset, Origin origin)
{
    return SeekFrom(m_handle, offset, origin);
}

bool TLFile::SetAttribute_Hidden() const
{
    return FileExists(m_path);
}

bool TLFile::SetAttribute_System() const
{
    return FileExists(m_path);
}

bool TLFile::SetAttribute_ReadOnly() const
{
    return MakeReadOnly(m_path);
}

bool TLFile::SetFileTime(int, int, int, int, int, int)
{
    return false;
}

bool TLFile::IsExistingFile(const CString& path, bool showError)
{
    if (CDiskFile().Open(path))
        return true;
    if (showError)
        w_DisplayGetLastError();
    return false;
}

bool TLFile::IsExistingDirectory(const CString& path)
{
    return FolderExists(path);
}

bool TLFile::CreateDirectoryA(const CString& path)
{
    return CreateFolder(path);
}

bool TLFile::DeleteFileA(const CString& path)
{
    return RemoveFile(path);
}

int TLFile::DeleteMultipleFiles(const CString& folder, const CString& pattern)
{
    int deleted = 0;
    for (const FolderEntry& entry : ListFolder(folder, pattern).value_or(std::vector<FolderEntry>()))
        if (entry.kind != FolderEntry::Kind::Folder && RemoveFile(PathCombin(folder, entry.name)))
            ++deleted;
    return deleted;
}

std::optional<std::uint64_t> TLFile::GetFileSizeEx(const CString& path)
{
    CDiskFile file;
    if (!file.Open(path))
        return std::nullopt;
    return file.GetLength();
}

std::uint32_t TLFile::GetFileSize32(const CString& path)
{
    const std::uint64_t size = GetFileSizeEx(path).value_or(0);
    return std::in_range<std::uint32_t>(size) ? size : 0;
}

bool TLFile::IsCanRead(const CString& path, int minimum, int maximum)
{
    const bool exists = IsExistingFile(path);
    const std::int64_t size = GetFileSize32(path);
    if (exists && size >= minimum && size <= maximum)
        return true;
    MessageBox((exists ? "Invalid data file\n" : "File not found\n") + WithSlashes(path), "Message", Icon::None);
    return false;
}

void TLFile::PathAddTo(CString& path, const CString& name)
{
    if (path.IsEmpty())
        MessageBox("Error:PathAddTo", "Error", Icon::None);
    else
        path = JoinPath(path, name);
}

CString TLFile::PathCombin(const CString& folder, const CString& name)
{
    CString path = folder;
    PathAddTo(path, name);
    return path;
}

void TLFile::w_LocalMessage(const CString& text) const
{
    if (m_showMessages)
        MessageBox(text, "Message", Icon::None);
}

void TLFile::w_DisplayGetLastError()
{
    MessageBox(LastErrorText(), "Error", Icon::Information);
}
