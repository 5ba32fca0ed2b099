#include "irdb/code/code.h"

#include "irdb/code/bits.h"

using namespace code_bits;

namespace {

// Reversed, a code stands at the top of its bytes, where people expect the bit that is sent first.
HUMAN_CODE ToHuman(std::uint64_t code, int bits, bool reverse)
{
    const int byteCount = BytesFor(bits);
    return {byteCount, reverse, reverse ? Reversed(Low(code, bits), byteCount * 8) : code};
}

bool FromHuman(std::uint64_t& code, const HUMAN_CODE& human, int bits)
{
    if (human.byteCount <= 0 || human.byteCount > BytesFor(bits))
        return false;
    code = human.reversed ? Low(Reversed(human.code, human.byteCount * 8), bits) : human.code;
    return true;
}

std::optional<CString> ToHex(const std::optional<HUMAN_CODE>& code, bool suffixH, bool comma)
{
    return code ? std::optional(UDObjData::HCToHexString(*code, suffixH, comma)) : std::nullopt;
}

} // namespace

void UDObjData::CopyDataFromObject(const UDObjData& other)
{
    m_data.dataCode = other.m_data.dataCode;
    m_data.dummy = other.m_data.dummy;
}

UDObjData::BitField UDObjData::BinGetDataCodeIncludeIndexData() const
{
    return {Low(m_data.dataCode, m_format.GetBytesOfData() * 8), m_format.GetBitsPerData()};
}

UDObjData::BitField UDObjData::BinGetDataCodeExcludeIndexData() const
{
    if (!m_format.IsMultiSystemCode())
        return BinGetDataCodeIncludeIndexData();
    const int bits = std::max(m_format.GetBitsPerDataExcludeIndexCode(), 0);
    return {Low(m_data.dataCode, bits), bits};
}

UDObjData::BitField UDObjData::BinGetSystemCode() const
{
    return {Low(m_data.systemCode, m_format.GetBytesOfSystem() * 8), m_format.GetBitsPerSystem()};
}

std::optional<int> UDObjData::BinGetIndexData() const
{
    if (!m_format.IsMultiSystemCode())
        return std::nullopt;
    const auto [code, bits] = BinGetDataCodeIncludeIndexData();
    if (!m_format.IsMultiSystemCodeAndIndexCode())
        return static_cast<std::uint8_t>(code);
    const int dataBits = m_format.GetBitsPerDataExcludeIndexCode();
    if (dataBits < 0 || dataBits >= bits)
        return std::nullopt;
    return static_cast<std::uint8_t>(Low(code, bits) >> dataBits);
}

std::optional<ByteView> UDObjData::GetSpecialEntry() const
{
    const auto entrySize = m_format.GetSpecialDataBytesPerIndex();
    if (!entrySize)
        return std::nullopt;
    const int index = m_data.dummy ? 0 : BinGetIndexData().value_or(0);
    return m_special.GetSpecialDataForIndex(index, *entrySize, m_format.IsMultiSystemCodeAndMoxi());
}

std::optional<HUMAN_CODE> UDObjData::HCGetDataCode(bool reverse) const
{
    const int bits = m_format.GetBitsPerData();
    return bits ? std::optional(ToHuman(m_data.dataCode, bits, reverse)) : std::nullopt;
}

std::optional<HUMAN_CODE> UDObjData::HCGetSystemCode(bool reverse) const
{
    if (m_format.IsMultiSystemCode())
        return std::nullopt;
    return ToHuman(m_data.systemCode, m_format.GetBitsPerSystem(), reverse);
}

bool UDObjData::HCSetDataCode(const HUMAN_CODE& code)
{
    return FromHuman(m_data.dataCode, code, m_format.GetBitsPerData());
}

bool UDObjData::HCSetSystemCode(const HUMAN_CODE& code)
{
    return !m_format.IsMultiSystemCode() && FromHuman(m_data.systemCode, code, m_format.GetBitsPerSystem());
}

CString UDObjData::HCToHexString(const HUMAN_CODE& code, bool suffixH, bool comma)
{
    CStringArray pieces;
    for (const std::uint8_t byte : ToBytes(code.code, std::clamp(code.byteCount, 0, 8)))
        pieces.push_back(Format(suffixH ? "%02XH" : "%02X", byte));
    return Join(pieces, comma ? "," : " ");
}

std::optional<CString> UDObjData::HCGetHexDataCodeNm(bool suffixH, bool comma) const
{
    return ToHex(HCGetDataCode(false), suffixH, comma);
}

std::optional<CString> UDObjData::HCGetHexDataCodeRev(bool suffixH, bool comma) const
{
    return ToHex(HCGetDataCode(true), suffixH, comma);
}

std::optional<CString> UDObjData::HCGetHexSystemCodeNm(bool suffixH, bool comma) const
{
    return ToHex(HCGetSystemCode(false), suffixH, comma);
}

std::optional<CString> UDObjData::HCGetHexSystemCodeRev(bool suffixH, bool comma) const
{
    return ToHex(HCGetSystemCode(true), suffixH, comma);
}
