#pragma once

#include "irdb/code/format.h"
#include "irdb/code/special.h"

// The code itself. Bit 0 of the data and system codes is sent first.
struct UD_OBJ_DATA {
    bool dummy = false;       // the key has no IR code
    bool multiSystem = false; // the system code is entry `index` of the special block
    std::uint8_t repeatCount = 0;
    std::uint16_t carrier = 0;
    std::uint16_t formatNumber = 0;
    std::uint16_t index = 0;
    std::uint16_t classId = 0;
    std::uint16_t setupNumber = 0;
    std::uint64_t dataCode = 0;
    std::uint64_t systemCode = 0;
};

// A data or system code as people read and type it.
struct HUMAN_CODE {
    int byteCount = 0;
    bool reversed = false;
    std::uint64_t code = 0; // the first byte is the lowest
};

// One IR key code with the format and system data that give its bits their meaning.
class UDObjData {
public:
    static constexpr int kYR5FormBytes = 48;
    static constexpr int kQZ01FormBytes = 512;
    static constexpr int kQZ6KFormBytes = 44;

    struct BitField {
        std::uint64_t value;
        int bits;
    };

    void Initialize() { m_data = {}; }
    bool IsHasIRCode() const { return !m_data.dummy; }
    bool IsDefinedSystemCode() const { return m_format.IsMultiSystemCode(); }
    int GetCarrierValue() const { return m_data.carrier; }
    void SetCarrierValue(int carrier) { m_data.carrier = static_cast<std::uint16_t>(carrier); }
    int GetRepeatCount() const { return m_data.repeatCount; }
    void SetAsDummy(bool dummy) { m_data.dummy = dummy; }
    // The data code and whether there is one; nothing else.
    void CopyDataFromObject(const UDObjData& other);

    UD_OBJ_DATA& GetPtrData() { return m_data; }
    const UD_OBJ_DATA& GetPtrData() const { return m_data; }
    UDObjFormat& GetPtrFormat() { return m_format; }
    const UDObjFormat& GetPtrFormat() const { return m_format; }
    UDObjSpecial& GetPtrSpecial() { return m_special; }
    const UDObjSpecial& GetPtrSpecial() const { return m_special; }

    BitField BinGetDataCodeIncludeIndexData() const;
    BitField BinGetDataCodeExcludeIndexData() const;
    BitField BinGetSystemCode() const;
    std::optional<int> BinGetIndexData() const;
    // The index is part of the data code and changes only with it.
    bool BinSetIndexData(int /*index*/) { return true; }
    // The entry of the special block that a multi-system code is sent with.
    std::optional<ByteView> GetSpecialEntry() const;

    std::optional<HUMAN_CODE> HCGetDataCode(bool reverse) const;
    std::optional<HUMAN_CODE> HCGetSystemCode(bool reverse) const;
    bool HCSetDataCode(const HUMAN_CODE& code);
    bool HCSetSystemCode(const HUMAN_CODE& code);
    static CString HCToHexString(const HUMAN_CODE& code, bool suffixH, bool comma);
    std::optional<CString> HCGetHexDataCodeNm(bool suffixH, bool comma) const;
    std::optional<CString> HCGetHexDataCodeRev(bool suffixH, bool comma) const;
    std::optional<CString> HCGetHexSystemCodeNm(bool suffixH, bool comma) const;
    std::optional<CString> HCGetHexSystemCodeRev(bool suffixH, bool comma) const;

    // The forms that the remote families take. Each answers its length, or 0, with the buffer untouched, when the
    // code does not fit the form or the form does not fit the buffer.
    int AsYR5CodeOutFormat(ByteSpan out) const;
    int AsQZ01CodeOutFormat(ByteSpan out) const;
    // The rest of a longer buffer becomes 0xFF.
    int AsQZ6KCodeOutFormat(ByteSpan out) const;
    std::optional<Bytes> AsQZ6KCodeOutFormat() const;
    // `block` collects the system data of the multi-system codes of one device.
    bool FromQZ6KCodeOutFormat(ByteView form, UDObjSpecial& block);

private:
    // The first four bytes of the special block, which all entries of a Moxi device share.
    ByteView SharedSpecialBytes() const { return m_special.GetPtrData().first(4); }

    UD_OBJ_DATA m_data;
    UDObjFormat m_format;
    UDObjSpecial m_special;
};
