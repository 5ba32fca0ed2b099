#pragma once

#include "irdb/code/format.h"

// The transmission formats of one database: their records back to back, then a zero byte. A format's number is its
// position.
class UDTableFormat {
public:
    // False for a format that the table cannot hold.
    bool AppendFormat(const UDObjFormat& format);
    std::optional<UDObjFormat> FindSameFormat(const UDObjFormat& wanted) const;
    std::optional<UDObjFormat> FindFormatAsObjFormat(int number) const;
    // Warns the user when the numbers are about to run out.
    int GetCountTotalFormat() const;
    bool IsFormatNumberMultiSystemCode(int number) const;

    bool FormatTableFromMemory(ByteView bytes);
    void FormatTableFromObject(const UDTableFormat& other) { *this = other; }
    ByteView FormatTableStoreToMemory() const { return m_table; }
    std::size_t GetTableBytes() const { return m_table.size(); }
    void LoadFile(CArchive& archive);
    void SaveFile(CArchive& archive) const;

private:
    Bytes m_table;
};
