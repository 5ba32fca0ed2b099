#include "irdb/store/special_table.h"

#include "irdb/store/stream.h"

#include <algorithm>

namespace {

constexpr std::size_t kLongestTable = 63999;
constexpr std::size_t kMostCheckPoints = 512;
constexpr std::size_t kLongestFoundEntry = 1280;
constexpr std::size_t kNumberBytes = 4;

Bytes ReadNumberList(CArchive& archive)
{
    return archive.ReadBlock(std::uint64_t{archive.Get<std::uint32_t>()} * kNumberBytes);
}

} // namespace

UDObjSpecial UDTableSpecial::EntryOf(Field field) const
{
    UDObjSpecial entry;
    entry.SpecialFromMemory(field.size ? ByteView(m_table).subspan(field.address, field.size) : ByteView(),
                            field.address);
    return entry;
}

bool UDTableSpecial::AppendObjSpecial(const UDObjSpecial& special)
{
    const ByteView data = special.GetPtrData();
    if (m_table.size() + data.size() > kLongestTable)
        return false;
    m_fields.push_back({m_table.size(), data.size()});
    m_table.insert(m_table.end(), data.begin(), data.end());
    return true;
}

std::optional<UDObjSpecial> UDTableSpecial::FindSameObjSpecial(const UDObjSpecial& wanted) const
{
    for (const Field& field : m_fields)
        if (UDObjSpecial entry = EntryOf(field); entry.CompareObj(wanted) == 0)
            return entry;
    return std::nullopt;
}

std::optional<UDObjSpecial> UDTableSpecial::GetObjSpecialByIndex(int index) const
{
    const auto field = GetFieldInfo(index);
    return field ? std::optional(EntryOf(*field)) : std::nullopt;
}

std::optional<UDObjSpecial> UDTableSpecial::StoreToObjSpecialWithLocalOffset(int localOffset) const
{
    const auto address = static_cast<std::size_t>(localOffset);
    if (address >= m_table.size())
        return std::nullopt;
    const auto found =
        std::ranges::find_if(m_fields, [&](const Field& field) { return field.address == address && field.size > 0; });
    return EntryOf(found != m_fields.end() ? *found : Field{address, m_table.size() - address});
}

std::optional<UDTableSpecial::Field> UDTableSpecial::GetFieldInfo(int index) const
{
    return index >= 0 && index < GetCount() ? std::optional(m_fields[index]) : std::nullopt;
}

bool UDTableSpecial::DeleteField(int index)
{
    const auto deleted = GetFieldInfo(index);
    if (!deleted || deleted->size == 0)
        return false;
    const auto first = m_table.begin() + deleted->address;
    m_table.erase(first, first + deleted->size);
    m_fields.erase(m_fields.begin() + index);
    for (Field& field : std::span(m_fields).subspan(index))
        field.address -= deleted->size;
    // They named the old addresses.
    m_checkPoints.clear();
    return true;
}

int UDTableSpecial::Compare(const UDTableSpecial& other) const
{
    if (m_table == other.m_table)
        return 0;
    return m_table.size() == other.m_table.size() && m_table > other.m_table ? 1 : -1;
}

bool UDTableSpecial::SpecialTableFromMemory(ByteView bytes)
{
    if (bytes.size() > kLongestTable)
        return false;
    m_table = ToBytes(bytes);
    m_fields.clear();
    m_checkPoints.clear();
    return true;
}

void UDTableSpecial::LoadFile(CArchive& archive)
{
    db_stream::SkipVersion(archive);
    const Bytes addresses = ReadNumberList(archive);
    const Bytes sizes = ReadNumberList(archive);
    UDTableSpecial loaded;
    db_stream::Require(addresses.size() == sizes.size());
    db_stream::Require(loaded.SpecialTableFromMemory(db_stream::ReadCounted(archive)));

    std::size_t usedUpTo = 0;
    for (std::size_t at = 0; at < sizes.size(); at += kNumberBytes) {
        const Field field{LoadNumber<std::uint32_t>(addresses, at), LoadNumber<std::uint32_t>(sizes, at)};
        if (field.size > 0) {
            db_stream::Require(field.address >= usedUpTo && field.address + field.size <= loaded.m_table.size());
            usedUpTo = field.address + field.size;
        }
        loaded.m_fields.push_back(field);
    }
    *this = std::move(loaded);
}

void UDTableSpecial::SaveFile(CArchive& archive) const
{
    db_stream::WriteVersion(archive);
    for (const auto column : {&Field::address, &Field::size}) {
        archive << static_cast<std::uint32_t>(m_fields.size());
        for (const Field& field : m_fields)
            archive << static_cast<std::uint32_t>(field.*column);
    }
    db_stream::WriteCounted(archive, m_table);
}

void UDTableSpecial::UpdateCheckPointFieldAddr(int address, int base)
{
    if (address >= base && m_checkPoints.size() < kMostCheckPoints)
        m_checkPoints.insert(static_cast<std::uint16_t>(address - base));
}

void UDTableSpecial::UpdateCheckPointWithObject(const UDTableSpecial& other)
{
    for (const int address : other.m_checkPoints)
        UpdateCheckPointFieldAddr(address, 0);
}

void UDTableSpecial::UpdateCheckPointFinalize()
{
    m_fields.clear();
    for (const std::uint16_t address : m_checkPoints)
        if (address != 0xFFFF)
            m_fields.push_back({address, 0});
    m_fields.insert(m_fields.end(), 2, {m_table.size(), 0});

    for (std::size_t i = 0; i + 1 < m_fields.size(); ++i) {
        const std::size_t end = std::min(m_fields[i + 1].address, m_table.size());
        if (end > m_fields[i].address)
            m_fields[i].size = std::min(end - m_fields[i].address, kLongestFoundEntry);
    }
}
