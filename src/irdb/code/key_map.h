#pragma once

#include "platform/files/archive.h"

// The key map of a device class: for each map index (a button), the key's position in a device's key table.
class UDObjMap {
public:
    static constexpr std::size_t kCapacity = 256;

    UDObjMap() { Expand(); }

    // All of these refuse, and change nothing, when there are more entries than a map holds.
    bool CreateMap(std::size_t length);
    bool MapFromMemory(ByteView entries);
    bool MapFromMemory(std::span<const std::uint16_t> entries);
    bool MapReadFromFile_QZ01(CFile& file, std::size_t count);
    bool MapWirteToFile_QZ01(CFile& file, std::size_t count) const;
    void MapFromObject(const UDObjMap& other) { *this = other; }
    void LoadFile(CArchive& archive);
    void SaveFile(CArchive& archive) const;

    bool SetMapData(int index, int value);
    // Entries are signed, so a negative answer names no key; -1 outside the map.
    int GetLogicalIndex(int index) const;
    // -1 when no entry has the value.
    int GetMapIndexWithLogicalIndex(int logical, bool searchExpanded) const;
    // Puts the forty LCD keys before the hard keys.
    void ReBuildFor_QZ1_LcdFirst();

    ByteView GetMapData() const { return ByteView(m_entries).first(m_length); }
    int GetBytesOfMapData() const { return static_cast<int>(m_length); }
    int GetTotalIndex() const { return GetBytesOfMapData(); }

private:
    // Every index past the length maps to the position after it.
    void Expand();

    std::array<std::uint8_t, kCapacity> m_entries{};
    std::size_t m_length = 0;
};
