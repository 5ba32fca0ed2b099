#pragma once

#include "platform/bytes.h"

#include <array>
#include <map>

// A file of records whose named columns hold numbers or texts. The file is read whole when it is opened and replaced
// whole when a record changes, so records may grow and shrink.
class TOsDBTypeFieldManager {
public:
    virtual ~TOsDBTypeFieldManager() = default;

    bool IsFileOpen() const { return m_open; }

protected:
    enum class Direction { LineToFields, FieldsToLine };

    // An open that fails leaves the file that was open before.
    bool DoFileOpen(const CString& path, bool writable);
    // Read-only.
    bool DoMemoryOpen(ByteView content);
    bool DoFileCreate(const CString& path, const CStringArray& columns);
    void DoFileClose() { *this = {}; }
    bool IsWritable() const { return !m_writablePath.IsEmpty(); }
    // Writes the header and the columns, and with them the records.
    bool SmDoWriteHeader() const;

    // Each delivers a record to the line. The first NavMoveToNext after NavMoveToFirst delivers the first again.
    bool NavMoveToFirst();
    bool NavMoveToNext();
    bool NavMoveToLast();
    // Makes the line a new record without content.
    void AppendRecord();
    // Stores the line as the record that was delivered or appended last.
    bool SmDoWriteLine();

    // False for a column that the file lacks. A text is cut to 254 characters.
    bool FieldExchangeLong(const CString& column, std::int32_t& value);
    bool FieldExchangeText(const CString& column, CString& text);
    bool FieldExchangeLong(std::u16string_view column, std::int32_t& value);
    bool FieldExchangeText(std::u16string_view column, CString& text);

    Direction m_direction = Direction::LineToFields;

private:
    using Line = std::vector<Bytes>;

    struct Record {
        bool flag = false;
        Bytes packed;
    };

    bool SmDoReadLine(std::size_t index);
    std::optional<Line> SmDecodeLineBuffer(ByteView packed) const;
    void SmCleanLineBuffer() { m_line.assign(m_descriptors.size(), {}); }
    void AddColumn(ByteView descriptor);
    Bytes* SlotOf(const CString& column);

    bool m_open = false;
    CString m_writablePath;
    // As stored, so that the bytes which mean nothing here are written back.
    Bytes m_header;
    std::vector<Bytes> m_descriptors;
    std::map<CString, std::size_t> m_columns;
    std::vector<Record> m_records;
    Line m_line;
    std::size_t m_next = 0;
    std::optional<std::size_t> m_current;
};

// A typed-field file seen as one record at a time, whose fields a derived class exchanges.
class TOsDBRecordset : public TOsDBTypeFieldManager {
public:
    bool DbOpen(const CString& path, bool writable) { return DoFileOpen(path, writable); }
    bool DbClose();

    bool DbMoveFirst() { return NavMoveToFirst() && Exchange(Direction::LineToFields); }
    bool DbMoveNext() { return NavMoveToNext() && Exchange(Direction::LineToFields); }
    bool DbMoveLast() { return NavMoveToLast() && Exchange(Direction::LineToFields); }
    bool DbAdd();
    // Writes the fields to the record that was delivered or added last.
    bool DbUpdateData() { return Exchange(Direction::FieldsToLine) && SmDoWriteLine(); }

protected:
    virtual void OsDB_FieldExchange() {}
    bool Exchange(Direction direction);
};
