#pragma once

#include "irdb/names/typed_fields.h"

// The record of a function-name table: the names on the keys of one device.
class TDBTypeQZ1 : public TOsDBRecordset {
public:
    static constexpr std::size_t kButtons = 74;

    // The button whose name a column such as "VOLUP" holds.
    static std::optional<int> ButtonOfColumn(const CString& column);
    void SetEmpty();

    std::int32_t m_setupNumber = 0;
    std::int32_t m_isDefault = 0;
    CString m_deviceId; // the name of the device class
    CString m_brandName;
    CString m_modelName;
    CString m_deviceButton;
    CString m_note;

protected:
    static CStringArray ColumnNames();
    void OsDB_FieldExchange() override;

    std::array<CString, kButtons> m_buttonTexts;
};

// A file of function-name tables, of which one is selected at a time.
class TDBTypeQZ1Mgr : public TDBTypeQZ1 {
public:
    ~TDBTypeQZ1Mgr() override { DbClose(); }

    bool Open(const CString& path, bool writable) { return DbOpen(path, writable); }
    bool Open(ByteView content) { return DoMemoryOpen(content); }
    bool Create(const CString& path) { return DoFileCreate(path, ColumnNames()); }

    bool FindFunctionTable(int classId, int setupNumber);
    bool FindFunctionTable(const CString& className, int setupNumber);
    // Whether the last search found its table.
    bool IsTableSelected() const { return m_selected; }

    // Nothing for a button that has no column.
    std::optional<CString> GetButtonText(int buttonId) const;
    // DbUpdateData writes it.
    bool SetButtonText(int buttonId, const CString& text);

private:
    bool m_selected = false;
};
