/*
 * Keeps a whole file of records in memory and works on one unpacked record, the line, at a time.
 * Opening splits the content into header, column descriptors and packed records, and moving
 * unpacks a record into one slot per column. The exchange methods then copy between slots and the
 * members of a derived class, in the direction set beforehand. Storing runs the other way and ends
 * in rewriting the file, so a record must have been delivered or added before DbUpdateData can
 * succeed.
 */
#include "irdb/names/typed_fields.h"

#include "irdb/code/bits.h"
#include "platform/encoding.h"
#include "platform/files/file_system.h"
#include "platform/trace.h"
#include "toolkit/file.h"

#include <utility>

namespace {

constexpr std::size_t kHeaderBytes = 64;
constexpr std::size_t kTagAt = 32;
constexpr std::size_t kVersionAt = 34;
constexpr std::size_t kColumnCountAt = 40;
constexpr std::size_t kRecordCountAt = 44;
constexpr std::size_t kDescriptorBytes = 28;
constexpr std::size_t kColumnNameAt = 12;
constexpr std::size_t kMostColumns = 201;
// The length shares a 16-bit word with the flag, which leaves it 15 bits.
constexpr std::size_t kLongestRecord = 0x7FFF;
// With its closing zero such a text takes 255 bytes, the most that one length byte can express.
constexpr int kLongestText = 254;
constexpr std::uint8_t kNameMark = 0x80;

// Records are stored with bits 2 and 7 of every byte exchanged; doing it again undoes it.
Bytes Scrambled(ByteView bytes)
{
    Bytes result = ToBytes(bytes);
    // For example, 0x44 becomes 0xC0 and 0xC0 becomes 0x44.
    for (std::uint8_t& byte : result)
        byte = (byte & 0x7B) | (byte & 0x04) << 5 | (byte & 0x80) >> 5;
    return result;
}

} // namespace

bool TOsDBTypeFieldManager::DoFileOpen(const CString& path, bool writable)
{
    if (!writable && !FileExists(path))
        return TraceFailure("File not found\n[" + path + "]");
    TLFile file;
    if (!file.Open(path, writable ? TLFile::kReadWrite : TLFile::kRead))
        return TraceFailure((writable ? "File create error\n[" : "File open error\n[") + path + "]");
    if (!DoMemoryOpen(file.ReadBlock(file.Remaining()).value_or(Bytes())))
        return TraceFailure("File ReadExt Error");
    // Must follow DoMemoryOpen, which replaces the whole state and leaves the path empty.
    m_writablePath = writable ? path : "";
    return true;
}

bool TOsDBTypeFieldManager::DoMemoryOpen(ByteView content)
{
    ByteReader in(content);
    const auto header = in.Take(kHeaderBytes);
    if (!header || LoadNumber<std::uint16_t>(*header, kColumnCountAt) > kMostColumns)
        return false;

    TOsDBTypeFieldManager opened;
    opened.m_header = ToBytes(*header);
    for (int left = LoadNumber<std::uint16_t>(*header, kColumnCountAt); left > 0; --left) {
        const auto descriptor = in.Take(kDescriptorBytes);
        if (!descriptor)
            return false;
        opened.AddColumn(*descriptor);
    }
    for (auto left = LoadNumber<std::uint32_t>(*header, kRecordCountAt); left > 0; --left) {
        // Bit 0 is the flag and the rest the length: 0x0015 announces a flagged record of 10
        // bytes.
        const auto word = in.U16();
        const auto stored = word ? in.Take(*word >> 1) : std::nullopt;
        if (!stored)
            return false;
        opened.m_records.push_back({(*word & 1) != 0, Scrambled(*stored)});
    }
    opened.m_open = true;
    opened.SmCleanLineBuffer();
    // Only the first record is unpacked here; a malformed later one shows when it is moved to. A
    // file without records opens too, with empty slots and no current record.
    if (!opened.m_records.empty() && !opened.NavMoveToFirst())
        return false;
    *this = opened;
    return true;
}

bool TOsDBTypeFieldManager::DoFileCreate(const CString& path, const CStringArray& columns)
{
    TOsDBTypeFieldManager created;
    created.m_open = true;
    created.m_writablePath = path;
    created.m_header.resize(kHeaderBytes);
    for (const CString& column : columns)
        created.AddColumn(ByteWriter().Fill(kColumnNameAt).Text(column, kDescriptorBytes - kColumnNameAt).Data());
    created.SmCleanLineBuffer();
    // Too many columns are refused before anything is written, and the new state is taken over
    // only once the file has been written.
    if (columns.size() > kMostColumns || !created.SmDoWriteHeader())
        return TraceFailure("File Create Error");
    *this = created;
    return true;
}

// Name bytes carry the high bit in the file: 0xCE reads as 0x4E, an N. Setting it again in the
// kept descriptor gives columns from DoFileCreate the same form as those read. Of two columns with
// one name the first is found, while the second keeps its slot and is written back.
void TOsDBTypeFieldManager::AddColumn(ByteView descriptor)
{
    CString name;
    for (std::uint8_t& byte : ByteSpan(m_descriptors.emplace_back(ToBytes(descriptor))).subspan(kColumnNameAt)) {
        name += static_cast<char>(byte & ~kNameMark);
        byte |= kNameMark;
    }
    m_columns.emplace(TextUpToZero(AsBytes(name)), m_descriptors.size() - 1);
}

bool TOsDBTypeFieldManager::SmDoWriteHeader() const
{
    if (!IsWritable())
        return false;
    ByteWriter out;
    out.Append(m_header);
    StoreNumber<std::uint16_t>(out.Data(), kTagAt, 0x7F34);
    StoreNumber<std::uint16_t>(out.Data(), kVersionAt, 0x1011);
    StoreNumber<std::uint16_t>(out.Data(), kColumnCountAt, m_descriptors.size());
    StoreNumber<std::uint32_t>(out.Data(), kRecordCountAt, m_records.size());
    for (const Bytes& descriptor : m_descriptors)
        out.Append(descriptor);
    for (const Record& record : m_records)
        out.U16(record.packed.size() << 1 | record.flag).Append(Scrambled(record.packed));
    return ReplaceFile(m_writablePath, out.Data()) || TraceFailure("File WriteExt Error");
}

// Each slot is stored as a length byte and that many bytes. A missing length byte counts as 0, but
// a length beyond what is left fails the record.
std::optional<TOsDBTypeFieldManager::Line> TOsDBTypeFieldManager::SmDecodeLineBuffer(ByteView packed) const
{
    ByteReader in(packed);
    Line line(m_descriptors.size());
    for (Bytes& slot : line) {
        const auto value = in.Take(in.U8().value_or(0));
        if (!value)
            return std::nullopt;
        slot = ToBytes(*value);
    }
    return line;
}

// The line and m_current change only on success. NavMoveToNext has advanced m_next by then, so
// calling it again goes on behind a record that cannot be unpacked.
bool TOsDBTypeFieldManager::SmDoReadLine(std::size_t index)
{
    auto line = index < m_records.size() ? SmDecodeLineBuffer(m_records[index].packed) : std::nullopt;
    if (!line)
        return false;
    m_line = std::move(*line);
    m_current = index;
    return true;
}

bool TOsDBTypeFieldManager::NavMoveToFirst()
{
    m_next = 0;
    return SmDoReadLine(0);
}

bool TOsDBTypeFieldManager::NavMoveToNext()
{
    return m_next < m_records.size() && SmDoReadLine(m_next++);
}

bool TOsDBTypeFieldManager::NavMoveToLast()
{
    m_next = m_records.size();
    return m_next > 0 && SmDoReadLine(m_next - 1);
}

// One zero length byte per column makes the record valid at once, as DbClose may write it before
// DbUpdateData fills it. The flag is taken over from the record before.
void TOsDBTypeFieldManager::AppendRecord()
{
    SmCleanLineBuffer();
    m_current = m_records.size();
    m_records.push_back({.flag = !m_records.empty() && m_records.back().flag, .packed = Bytes(m_line.size())});
    m_next = m_records.size();
}

bool TOsDBTypeFieldManager::SmDoWriteLine()
{
    ByteWriter packed;
    for (const Bytes& slot : m_line)
        packed.U8(slot.size()).Append(slot);
    if (!m_current || packed.Size() > kLongestRecord)
        return false;

    Bytes& stored = m_records[*m_current].packed;
    // The new content goes in first because SmDoWriteHeader writes from m_records; if that fails,
    // as it does for a read-only file, the former content is put back.
    Bytes former = std::exchange(stored, packed.Data());
    if (SmDoWriteHeader())
        return true;
    stored = std::move(former);
    return false;
}

Bytes* TOsDBTypeFieldManager::SlotOf(const CString& column)
{
    const auto found = m_columns.find(column);
    return found != m_columns.end() ? &m_line[found->second] : nullptr;
}

bool TOsDBTypeFieldManager::FieldExchangeLong(const CString& column, std::int32_t& value)
{
    Bytes* slot = SlotOf(column);
    if (!slot)
        return false;
    if (m_direction == Direction::LineToFields)
        value = static_cast<std::int32_t>(code_bits::FromBytes(*slot));
    else
        *slot = ByteWriter().U32(value).Data();
    return true;
}

bool TOsDBTypeFieldManager::FieldExchangeText(const CString& column, CString& text)
{
    Bytes* slot = SlotOf(column);
    if (!slot)
        return false;
    if (m_direction == Direction::LineToFields)
        text = TextUpToZero(*slot);
    else
        *slot = ToBytes(AsBytes(text.Left(kLongestText) + '\0'));
    return true;
}

bool TOsDBTypeFieldManager::FieldExchangeLong(std::u16string_view column, std::int32_t& value)
{
    return FieldExchangeLong(TextFromWide(column), value);
}

bool TOsDBTypeFieldManager::FieldExchangeText(std::u16string_view column, CString& text)
{
    return FieldExchangeText(TextFromWide(column), text);
}

bool TOsDBRecordset::DbClose()
{
    // Saving comes first, since closing drops the path and the records. The file is closed even
    // when saving fails, and a further call has nothing to save and returns true.
    const bool saved = !IsWritable() || SmDoWriteHeader();
    DoFileClose();
    return saved;
}

// The members of the derived class are not cleared; DbUpdateData writes them as they stand.
bool TOsDBRecordset::DbAdd()
{
    if (IsWritable())
        AppendRecord();
    return IsWritable();
}

bool TOsDBRecordset::Exchange(Direction direction)
{
    // Set before the derived class runs, because its exchange calls read it. The result tells that
    // a file is open, not that its columns were found.
    m_direction = direction;
    OsDB_FieldExchange();
    return IsFileOpen();
}
