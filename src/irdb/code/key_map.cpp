#include "irdb/code/key_map.h"

#include "irdb/store/stream.h"

#include <algorithm>

void UDObjMap::Expand()
{
    for (std::size_t i = m_length; i < kCapacity; ++i)
        m_entries[i] = static_cast<std::uint8_t>(i + 1);
}

bool UDObjMap::CreateMap(std::size_t length)
{
    if (length > kCapacity)
        return false;
    *this = {};
    m_length = length;
    return true;
}

bool UDObjMap::MapFromMemory(ByteView entries)
{
    if (entries.size() > kCapacity)
        return false;
    std::ranges::copy(entries, m_entries.begin());
    m_length = entries.size();
    Expand();
    return true;
}

bool UDObjMap::MapFromMemory(std::span<const std::uint16_t> entries)
{
    return MapFromMemory(Bytes(entries.begin(), entries.end()));
}

bool UDObjMap::MapReadFromFile_QZ01(CFile& file, std::size_t count)
{
    const auto entries = file.ReadExactly(count);
    return entries && MapFromMemory(*entries);
}

bool UDObjMap::MapWirteToFile_QZ01(CFile& file, std::size_t count) const
{
    return count <= kCapacity && file.Write(ByteView(m_entries).first(count));
}

void UDObjMap::LoadFile(CArchive& archive)
{
    db_stream::SkipVersion(archive);
    db_stream::Require(MapFromMemory(db_stream::ReadCounted(archive)));
}

void UDObjMap::SaveFile(CArchive& archive) const
{
    db_stream::WriteVersion(archive);
    db_stream::WriteCounted(archive, GetMapData());
}

bool UDObjMap::SetMapData(int index, int value)
{
    if (static_cast<std::size_t>(index) >= kCapacity)
        return false;
    m_entries[index] = static_cast<std::uint8_t>(value);
    return true;
}

int UDObjMap::GetLogicalIndex(int index) const
{
    return static_cast<std::size_t>(index) < kCapacity ? static_cast<std::int8_t>(m_entries[index]) : -1;
}

int UDObjMap::GetMapIndexWithLogicalIndex(int logical, bool searchExpanded) const
{
    const auto end = static_cast<int>(searchExpanded ? kCapacity : m_length);
    for (int index = 0; index < end; ++index)
        if (GetLogicalIndex(index) == logical)
            return index;
    return -1;
}

void UDObjMap::ReBuildFor_QZ1_LcdFirst()
{
    constexpr std::size_t kFirstLcd = 36;
    constexpr std::size_t kLcdKeys = 40;
    for (std::size_t i = 0; i < m_length; ++i) {
        const bool isLcd = i >= kFirstLcd && i < kFirstLcd + kLcdKeys;
        m_entries[i] = static_cast<std::uint8_t>((isLcd ? i - kFirstLcd : i + kLcdKeys) + 1);
    }
    Expand();
}
