#include "irdb/code/special.h"

#include <algorithm>

namespace {

constexpr std::size_t kCapacity = UDObjSpecial::GetAllocatedBufferBytes();

// Where an entry ends; past any block when the numbers are out of all proportion.
std::size_t EndOfEntry(std::size_t index, std::size_t entrySize, bool skip4)
{
    return index > kCapacity || entrySize > kCapacity ? kCapacity + 1 : (index + 1) * entrySize + (skip4 ? 4 : 0);
}

} // namespace

void UDObjSpecial::SpecialFromMemory(ByteView bytes, std::size_t localOffset)
{
    m_data = ToBytes(bytes.first(std::min(bytes.size(), kCapacity)));
    m_localOffset = localOffset;
}

bool UDObjSpecial::SpecialReadFromFile_QZ01(CFile& file, std::size_t count)
{
    const auto bytes = count <= kCapacity ? file.ReadExactly(count) : std::nullopt;
    if (bytes)
        SpecialFromMemory(*bytes);
    return bytes.has_value();
}

bool UDObjSpecial::SpecialWirteToFile_QZ01(CFile& file, std::size_t count) const
{
    return count <= m_data.size() && file.Write(GetPtrData().first(count));
}

int UDObjSpecial::CompareObj(const UDObjSpecial& other) const
{
    if (m_data == other.m_data)
        return 0;
    return m_data.size() == other.m_data.size() && m_data < other.m_data ? -1 : 1;
}

bool UDObjSpecial::IncreaseData(std::size_t count, std::size_t entrySize)
{
    if (entrySize && count > kCapacity / entrySize)
        return false;
    m_data.resize(std::max(m_data.size(), count * entrySize));
    return true;
}

std::optional<ByteView> UDObjSpecial::GetSpecialDataForIndex(std::size_t index, std::size_t entrySize, bool skip4) const
{
    const std::size_t end = EndOfEntry(index, entrySize, skip4);
    if (end > m_data.size())
        return std::nullopt;
    return GetPtrData().first(end).last(entrySize);
}

bool UDObjSpecial::SetSpecialDataForIndex(ByteView entry, std::size_t index, bool skip4)
{
    const std::size_t end = EndOfEntry(index, entry.size(), skip4);
    if (end > m_data.size()) {
        const std::size_t grown = m_data.size() + entry.size();
        if (end > grown || grown > kCapacity)
            return false;
        m_data.resize(grown);
    }
    std::ranges::copy(entry, m_data.begin() + (end - entry.size()));
    return true;
}

CString UDObjSpecial::Tools_GetDataAsText(std::size_t perLine) const
{
    perLine = std::max<std::size_t>(perLine, 1);
    CString text;
    for (std::size_t i = 0; i < m_data.size(); ++i) {
        text += Format(i % perLine == 0 ? "DB %02XH" : ", %02XH", m_data[i]);
        if ((i + 1) % perLine == 0 || i + 1 == m_data.size())
            text += '\n';
    }
    return text;
}
