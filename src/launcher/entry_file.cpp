#include "launcher/entry_file.h"

#include "platform/files/file_system.h"
#include "platform/files/path.h"
#include "platform/prompts.h"
#include "toolkit/file.h"

#include <algorithm>

namespace {

using Type = LiveUpdateEntry::Type;

// In the header.
constexpr std::size_t kCountAt = 0x06;
constexpr std::size_t kHeaderFlagsAt = 0x0A;
constexpr std::uint16_t kInstalled = 4;

// In an entry.
constexpr std::size_t kFlagsAt = 0x02;
constexpr std::size_t kTypeAt = 0x04;
constexpr std::size_t kSizeAt = 0x0C;
constexpr std::size_t kTargetAt = 0x10;
constexpr std::size_t kSourceAt = 0x30;
constexpr int kNameBytes = 32;

std::optional<CString> NameAt(ByteView entry, std::size_t offset)
{
    const CString name = TextUpToZero(entry.subspan(offset, kNameBytes));
    return name.GetLength() < kNameBytes ? std::optional(name) : std::nullopt;
}

bool PutName(ByteSpan entry, std::size_t offset, const CString& name)
{
    if (name.GetLength() >= kNameBytes || !ConfineToFolder(".", name))
        return false;
    std::ranges::copy(name, entry.begin() + offset);
    return true;
}

bool Checked(bool succeeded)
{
    if (!succeeded)
        MessageBox("ERROR1", "ERROR");
    return succeeded;
}

} // namespace

CString StagedName(const CString& name)
{
    return name.Left(name.GetLength() - 1) + '$';
}

Type LiveUpdateEntry::GetType() const
{
    return static_cast<Type>(LoadNumber<std::uint16_t>(m_bytes, kTypeAt));
}

bool LiveUpdateEntry::IsDue(bool startUp) const
{
    const auto flags = LoadNumber<std::uint16_t>(m_bytes, kFlagsAt);
    return (flags & (startUp ? kDueAtStartUp : kDueWhileRunning)) && !(flags & kNever);
}

std::optional<CString> LiveUpdateEntry::GetTarget() const
{
    return NameAt(m_bytes, kTargetAt);
}

std::optional<CString> LiveUpdateEntry::GetSource() const
{
    return NameAt(m_bytes, kSourceAt);
}

LLiveUpdateFile::LLiveUpdateFile()
    : m_header(ByteWriter()
                   .U16(0x5A01)
                   .U16(0x5001)
                   .Fill(12)
                   .Text("mail.example.com", 32)
                   .Text("192.0.2.1", 32)
                   .Text("FINAL", 16)
                   .Data())
{
}

bool LLiveUpdateFile::Read(const CString& path)
{
    TLFile file(path, TLFile::kRead);
    Bytes header(m_header.size());
    if (!file.ReadExt(header))
        return false;
    const auto count = LoadNumber<std::uint16_t>(header, kCountAt);
    if (count > kMostEntries) {
        MessageBox("Internal Error [LLUF-RF]", "Error");
        return false;
    }
    std::vector<LiveUpdateEntry> entries(count);
    for (LiveUpdateEntry& entry : entries)
        if (!file.ReadExt(entry.m_bytes))
            return false;

    m_header = std::move(header);
    m_entries = std::move(entries);
    m_path = path;
    return true;
}

bool LLiveUpdateFile::Write(const CString& path)
{
    StoreNumber<std::uint16_t>(m_header, kCountAt, m_entries.size());
    ByteWriter out;
    out.Append(m_header);
    for (const LiveUpdateEntry& entry : m_entries)
        out.Append(entry.m_bytes);
    if (!ReplaceFile(path, out.Data()))
        return false;
    m_path = path;
    return true;
}

bool LLiveUpdateFile::IsInstalled() const
{
    return m_header[kHeaderFlagsAt] & kInstalled;
}

void LLiveUpdateFile::MarkInstalled()
{
    m_header[kHeaderFlagsAt] |= kInstalled;
}

bool LLiveUpdateFile::AddEntry(const EntrySpec& spec)
{
    if (m_entries.size() >= kMostEntries)
        return false;
    const std::optional<LiveUpdateEntry> entry = BuildEntry(spec);
    if (entry)
        m_entries.push_back(*entry);
    else
        MessageBox("Failed to SetupParam", "Error");
    return entry.has_value();
}

bool LLiveUpdateFile::SetEntry(std::size_t index, const EntrySpec& spec)
{
    const auto entry = index < m_entries.size() ? BuildEntry(spec) : std::nullopt;
    if (entry)
        m_entries[index] = *entry;
    return entry.has_value();
}

std::optional<LiveUpdateEntry> LLiveUpdateFile::BuildEntry(const EntrySpec& spec) const
{
    LiveUpdateEntry entry;
    StoreNumber<std::uint16_t>(entry.m_bytes, kFlagsAt,
                               spec.whileRunning ? LiveUpdateEntry::kDueWhileRunning : LiveUpdateEntry::kDueAtStartUp);
    StoreNumber<std::uint16_t>(entry.m_bytes, kTypeAt, static_cast<std::uint16_t>(spec.type));

    bool built = false;
    switch (spec.type) {
    case Type::None:
    case Type::RestartMessage:
    case Type::Quit:
    case Type::Marker:
        built = true;
        break;
    case Type::Replace:
        built = SetSource(entry, spec.source, spec.size) && SetTarget(entry, spec.target);
        break;
    case Type::Fetch:
        built = SetSource(entry, spec.source, spec.size) && (!spec.stage || StageCopy(spec.source));
        break;
    case Type::Stage:
        built = SetSource(entry, spec.source, spec.size) && StageCopy(spec.source);
        break;
    }
    return built ? std::optional(entry) : std::nullopt;
}

bool LLiveUpdateFile::SetSource(LiveUpdateEntry& entry, const CString& name, std::uint32_t size) const
{
    if (!PutName(entry.m_bytes, kSourceAt, name))
        return Checked(false);
    if (size == 0)
        size = TLFile::GetFileSize32(m_baseFolder + name);
    StoreNumber<std::uint32_t>(entry.m_bytes, kSizeAt, size);
    return Checked(size > 0);
}

bool LLiveUpdateFile::SetTarget(LiveUpdateEntry& entry, const CString& name) const
{
    return Checked(PutName(entry.m_bytes, kTargetAt, name));
}

bool LLiveUpdateFile::StageCopy(const CString& name) const
{
    const std::optional<Bytes> content = ReadWholeFile(m_baseFolder + name);
    if (!content || !(FolderExists(GetStagingFolder()) || CreateFolder(GetStagingFolder())))
        return false;
    return ReplaceFile(GetStagingFolder() + StagedName(name), *content);
}
