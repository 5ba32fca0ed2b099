#pragma once

#include "irdb/code/device.h"

class UDSingleDB;

// One function of a code table.
struct CODE_TABLE_FIELD {
    int functionId = 0;
    bool hasCode = false;
    Bytes dataCode;
    Bytes systemCode;
    CString simpleName;
    CString fullName;
};

// The IR codes of one setup number as a list of functions that can be typed in, stored in a file of its own and
// merged into a database. A derived class says which button each function is. An operation fails, and changes
// nothing, for an unknown function id, a code of more than eight bytes or a name that does not fit its field.
class UDCodeTable {
public:
    virtual ~UDCodeTable() = default;

    void SetEmpty() { m_content = {}; }
    void FromObject(const UDCodeTable& other) { m_content = other.m_content; }
    bool ReadFromFile(CFile& file);
    bool WriteToFile(CFile& file) const;

    int GetSetupNumber() const { return m_content.setupNumber; }
    void SetSetupNumber(int setupNumber) { m_content.setupNumber = setupNumber; }
    int GetNumOfData() const { return static_cast<int>(m_content.fields.size()); }
    std::optional<int> GetIndexToFunctionID(int index) const;
    bool SetDummyCode(ByteView code);

    bool SetExistingDataState(int functionId, bool hasCode);
    std::optional<Bytes> GetDataCode(int functionId) const;
    std::optional<Bytes> GetSystemCode(int functionId) const;
    bool SetDataCode(int functionId, ByteView code);
    bool SetSystemCode(int functionId, ByteView code);
    // The text is pairs of hex digits, with or without blanks and commas between them.
    bool SetDataCodeFromHumanHex(int functionId, const CString& text, bool reverse);
    bool SetSystemCodeFromHumanHex(int functionId, const CString& text, bool reverse);
    bool DP_AppendSystemCodeFromHumanHex(int functionId, const CString& text, bool reverse);
    // Follows a system code of one byte with its complement.
    bool DP_AddBarToSystemCodeForByteSize(int functionId);
    bool DP_ReverseBitsSystemCode(int functionId);
    bool DP_ReverseBitsDataCode(int functionId);
    bool SetFunctionName(int functionId, const CString& fullName, const CString& simpleName);
    std::optional<CString> GetPtrFullName(int functionId) const;
    std::optional<CString> GetPtrsimpleName(int functionId) const;

    // The template is a device of the class that lends its format, carrier and map; the Quillon forms take the format
    // of the database's first Quillon keypad. A merge that fails leaves the database as it was.
    bool AppendToYvrDB(UDSingleDB& database, int templateNumber, int classIndex) const;
    bool AppendToYvrDb_Quillon(UDSingleDB& database, int templateNumber, int classIndex) const;
    bool ReplaceToYvrDB(UDSingleDB& database, int templateNumber, int classIndex) const;
    bool ReplaceToYvrDb_Quillon(UDSingleDB& database, int templateNumber, int classIndex) const;

protected:
    // False when the table is full.
    bool w_AddField(int functionId);
    virtual std::optional<int> v_GetMapIndex(int /*functionId*/) const { return std::nullopt; }

private:
    struct Content {
        int setupNumber = 0;
        std::uint64_t dummyCode = 0;
        std::vector<CODE_TABLE_FIELD> fields;
    };

    const CODE_TABLE_FIELD* Find(int functionId) const;
    template <typename Value>
    std::optional<Value> Get(int functionId, Value CODE_TABLE_FIELD::*member) const;
    template <typename Value>
    bool Set(int functionId, Value CODE_TABLE_FIELD::*member, Value value);
    std::optional<UDObjDeviceEx> BuildDevice(std::optional<UDObjDeviceEx> device) const;

    Content m_content;
};
