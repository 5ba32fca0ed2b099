#pragma once

#include "platform/files/file.h"

// The system data of one multi-system device: entries of one size, which its keys pick by index.
class UDObjSpecial {
public:
    static constexpr std::size_t GetAllocatedBufferBytes() { return 4096; }

    void SetEmpty() { *this = {}; }
    // Takes as many of the bytes as there is room for.
    void SpecialFromMemory(ByteView bytes, std::size_t localOffset = 0);
    void SpecialFromObject(const UDObjSpecial& other) { *this = other; }
    void CopyTo(UDObjSpecial& other) const { other = *this; }
    bool SpecialReadFromFile_QZ01(CFile& file, std::size_t count);
    bool SpecialWirteToFile_QZ01(CFile& file, std::size_t count) const;

    // 0 for equal data and 1 for another length; else -1 or 1 by the first byte that differs.
    int CompareObj(const UDObjSpecial& other) const;

    std::size_t GetCount(std::size_t entrySize) const { return entrySize ? m_data.size() / entrySize : 0; }
    std::size_t GetSpecialDataLastIndex(std::size_t entrySize) const { return GetCount(entrySize); }
    // Never shrinks.
    bool IncreaseData(std::size_t count, std::size_t entrySize);
    // With `skip4` the entries follow four bytes that they have in common.
    std::optional<ByteView> GetSpecialDataForIndex(std::size_t index, std::size_t entrySize, bool skip4) const;
    // Grows the block by one entry at most.
    bool SetSpecialDataForIndex(ByteView entry, std::size_t index, bool skip4);
    CString Tools_GetDataAsText(std::size_t perLine) const;

    // Where the data lie in the database's special table; 0 for data from elsewhere.
    std::size_t GetLocalOffset() const { return m_localOffset; }
    std::size_t GetBytesOfData() const { return m_data.size(); }
    ByteView GetPtrData() const { return m_data; }

private:
    std::size_t m_localOffset = 0;
    Bytes m_data;
};
