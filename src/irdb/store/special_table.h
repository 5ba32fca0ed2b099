#pragma once

#include "irdb/code/special.h"
#include "platform/files/archive.h"

#include <set>

// The system data of the multi-system devices of one database. Devices with equal data share an entry.
class UDTableSpecial {
public:
    struct Field {
        std::size_t address;
        std::size_t size;

        friend bool operator==(const Field&, const Field&) = default;
    };

    // False when the table is full.
    bool AppendObjSpecial(const UDObjSpecial& special);
    std::optional<UDObjSpecial> FindSameObjSpecial(const UDObjSpecial& wanted) const;
    std::optional<UDObjSpecial> GetObjSpecialByIndex(int index) const;
    // The entry that starts there, or else everything from there on.
    std::optional<UDObjSpecial> StoreToObjSpecialWithLocalOffset(int localOffset) const;
    int GetCount() const { return static_cast<int>(m_fields.size()); }
    std::optional<Field> GetFieldInfo(int index) const;
    // Refuses an empty entry. The records that point behind the entry are the caller's to correct.
    bool DeleteField(int index);
    // 0 for equal bytes and -1 for another length; else -1 or 1 by the first byte that differs.
    int Compare(const UDTableSpecial& other) const;

    bool SpecialTableFromMemory(ByteView bytes);
    void SpecialTableFromObject(const UDTableSpecial& other) { *this = other; }
    ByteView SpecialTableStoreToMemory() const { return m_table; }
    void LoadFile(CArchive& archive);
    void SaveFile(CArchive& archive) const;

    // A memory image does not say where its entries begin. So the addresses that records use are collected as check
    // points, and finalizing starts an entry at each.
    void UpdateCheckPointFieldAddr(int address, int base);
    void UpdateCheckPointWithObject(const UDTableSpecial& other);
    void UpdateCheckPointFinalize();

private:
    UDObjSpecial EntryOf(Field field) const;

    Bytes m_table;
    std::vector<Field> m_fields; // each lies inside the table or is empty
    std::set<std::uint16_t> m_checkPoints;
};
