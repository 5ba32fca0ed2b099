#include "irdb/code/code_table.h"

#include "irdb/code/bits.h"
#include "irdb/store/single_db.h"

#include <charconv>
#include <utility>

namespace {

using Field = CODE_TABLE_FIELD;

constexpr std::size_t kMostFields = 100;
constexpr std::size_t kCodeBytes = 8;
constexpr std::size_t kHeaderBytes = 64;
constexpr std::size_t kFieldBytes = 104;
constexpr std::size_t kSimpleNameBytes = 16;
constexpr std::size_t kFullNameBytes = 64;
constexpr int kLongestSimpleName = 14;
constexpr int kLongestFullName = 63;

Bytes WithBitsReversed(ByteView code)
{
    const auto count = static_cast<int>(code.size());
    return code_bits::ToBytes(code_bits::Reversed(code_bits::FromBytes(code), 8 * count), count);
}

std::optional<Bytes> ParseHumanHex(const CString& text, bool reverse)
{
    Bytes code;
    for (const CString& word : Split(text.Replaced(",", " "), ' ')) {
        for (int at = 0; at < word.GetLength() && code.size() < kCodeBytes; at += 2) {
            const CString token = word.Mid(at, 2);
            const char* end = token.c_str() + token.GetLength();
            if (std::from_chars(token.c_str(), end, code.emplace_back(), 16).ptr != end)
                return std::nullopt;
        }
    }
    if (code.empty())
        return std::nullopt;
    return reverse ? WithBitsReversed(code) : code;
}

std::optional<Field> ParseField(ByteView stored)
{
    const std::size_t dataBytes = stored[6];
    const std::size_t systemBytes = stored[7];
    if (dataBytes > kCodeBytes || systemBytes > kCodeBytes)
        return std::nullopt;
    return Field{.functionId = LoadNumber<std::uint16_t>(stored, 2),
                 .hasCode = (stored[0] & 1) != 0,
                 .dataCode = ToBytes(stored.subspan(8, dataBytes)),
                 .systemCode = ToBytes(stored.subspan(16, systemBytes)),
                 .simpleName = TextUpToZero(stored.subspan(24, kLongestSimpleName)),
                 .fullName = TextUpToZero(stored.subspan(40, kLongestFullName))};
}

HUMAN_CODE AsHuman(ByteView code)
{
    return {.byteCount = static_cast<int>(code.size()), .code = code_bits::FromBytes(code)};
}

std::optional<UDObjDeviceEx> QuillonTemplate(const UDSingleDB& database, int templateNumber, int classIndex)
{
    const auto keypad = database.FindDevice(4, 1);
    auto device = keypad ? database.FindDevice(classIndex, templateNumber) : std::nullopt;
    if (device)
        device->ChangeFormatFrom(keypad->GetPtrObjFormat());
    return device;
}

} // namespace

const Field* UDCodeTable::Find(int functionId) const
{
    const auto field = std::ranges::find(m_content.fields, functionId, &Field::functionId);
    return field != m_content.fields.end() ? &*field : nullptr;
}

template <typename Value>
std::optional<Value> UDCodeTable::Get(int functionId, Value Field::*member) const
{
    const Field* field = Find(functionId);
    return field ? std::optional(field->*member) : std::nullopt;
}

template <typename Value>
bool UDCodeTable::Set(int functionId, Value Field::*member, Value value)
{
    const Field* field = Find(functionId);
    if (field)
        m_content.fields[field - m_content.fields.data()].*member = std::move(value);
    return field != nullptr;
}

bool UDCodeTable::ReadFromFile(CFile& file)
{
    const auto header = file.ReadExactly(kHeaderBytes);
    if (!header)
        return false;
    const std::size_t count = LoadNumber<std::uint16_t>(*header, 6);
    if (count > kMostFields)
        return false;

    Content content{LoadNumber<std::uint16_t>(*header, 4), LoadNumber<std::uint64_t>(*header, 8)};
    while (content.fields.size() < count) {
        const auto stored = file.ReadExactly(kFieldBytes);
        const auto field = stored ? ParseField(*stored) : std::nullopt;
        if (!field)
            return false;
        content.fields.push_back(*field);
    }
    m_content = std::move(content);
    return true;
}

bool UDCodeTable::WriteToFile(CFile& file) const
{
    ByteWriter out;
    out.U8(0).U8(16).U16(0).U16(m_content.setupNumber).U16(m_content.fields.size());
    out.Append(code_bits::ToBytes(m_content.dummyCode, kCodeBytes));
    out.Fill(kHeaderBytes - out.Size());
    for (const Field& field : m_content.fields) {
        out.U16(field.hasCode).U16(field.functionId).U16(0).U8(field.dataCode.size()).U8(field.systemCode.size());
        out.Text(AsText(field.dataCode), kCodeBytes).Text(AsText(field.systemCode), kCodeBytes);
        out.Text(field.simpleName, kSimpleNameBytes).Text(field.fullName, kFullNameBytes);
    }
    return std::in_range<std::uint16_t>(m_content.setupNumber) && file.Write(out.Data());
}

std::optional<int> UDCodeTable::GetIndexToFunctionID(int index) const
{
    return index >= 0 && index < GetNumOfData() ? std::optional(m_content.fields[index].functionId) : std::nullopt;
}

bool UDCodeTable::SetDummyCode(ByteView code)
{
    if (code.size() > kCodeBytes)
        return false;
    m_content.dummyCode = code_bits::FromBytes(code);
    return true;
}

bool UDCodeTable::w_AddField(int functionId)
{
    if (m_content.fields.size() >= kMostFields || !std::in_range<std::uint16_t>(functionId))
        return false;
    m_content.fields.push_back({.functionId = functionId});
    return true;
}

bool UDCodeTable::SetExistingDataState(int functionId, bool hasCode)
{
    return Set(functionId, &Field::hasCode, hasCode);
}

std::optional<Bytes> UDCodeTable::GetDataCode(int functionId) const
{
    return Get(functionId, &Field::dataCode);
}

std::optional<Bytes> UDCodeTable::GetSystemCode(int functionId) const
{
    return Get(functionId, &Field::systemCode);
}

bool UDCodeTable::SetDataCode(int functionId, ByteView code)
{
    return code.size() <= kCodeBytes && Set(functionId, &Field::dataCode, ToBytes(code));
}

bool UDCodeTable::SetSystemCode(int functionId, ByteView code)
{
    return code.size() <= kCodeBytes && Set(functionId, &Field::systemCode, ToBytes(code));
}

bool UDCodeTable::SetDataCodeFromHumanHex(int functionId, const CString& text, bool reverse)
{
    const auto code = ParseHumanHex(text, reverse);
    return code && SetDataCode(functionId, *code);
}

bool UDCodeTable::SetSystemCodeFromHumanHex(int functionId, const CString& text, bool reverse)
{
    const auto code = ParseHumanHex(text, reverse);
    return code && SetSystemCode(functionId, *code);
}

bool UDCodeTable::DP_AppendSystemCodeFromHumanHex(int functionId, const CString& text, bool reverse)
{
    const auto code = GetSystemCode(functionId);
    const auto more = ParseHumanHex(text, reverse);
    return code && more && SetSystemCode(functionId, ByteWriter().Append(*code).Append(*more).Data());
}

bool UDCodeTable::DP_AddBarToSystemCodeForByteSize(int functionId)
{
    const auto code = GetSystemCode(functionId);
    return code && code->size() == 1 && SetSystemCode(functionId, ByteWriter().Append(*code).U8(~code->front()).Data());
}

bool UDCodeTable::DP_ReverseBitsSystemCode(int functionId)
{
    const auto code = GetSystemCode(functionId);
    return code && SetSystemCode(functionId, WithBitsReversed(*code));
}

bool UDCodeTable::DP_ReverseBitsDataCode(int functionId)
{
    const auto code = GetDataCode(functionId);
    return code && SetDataCode(functionId, WithBitsReversed(*code));
}

bool UDCodeTable::SetFunctionName(int functionId, const CString& fullName, const CString& simpleName)
{
    return simpleName.GetLength() <= kLongestSimpleName && fullName.GetLength() <= kLongestFullName &&
           Set(functionId, &Field::fullName, fullName) && Set(functionId, &Field::simpleName, simpleName);
}

std::optional<CString> UDCodeTable::GetPtrFullName(int functionId) const
{
    return Get(functionId, &Field::fullName);
}

std::optional<CString> UDCodeTable::GetPtrsimpleName(int functionId) const
{
    return Get(functionId, &Field::simpleName);
}

// Gives the template this table's setup number and codes in place of its own.
std::optional<UDObjDeviceEx> UDCodeTable::BuildDevice(std::optional<UDObjDeviceEx> device) const
{
    if (!device)
        return std::nullopt;
    device->SetInfoSetupNumber(m_content.setupNumber);
    device->DeleteAllButtons();
    device->SetInfoNumOfKey(1);

    UDObjData code = device->PreloadAsObjData();
    bool first = true;
    for (const Field& field : m_content.fields) {
        const auto mapIndex = field.hasCode ? v_GetMapIndex(field.functionId) : std::nullopt;
        if (!mapIndex)
            continue;
        if (std::exchange(first, false) && !field.systemCode.empty() && !code.IsDefinedSystemCode()) {
            if (!code.HCSetSystemCode(AsHuman(field.systemCode)))
                return std::nullopt;
            device->SetDataInfoSystemCode(code);
        }
        if (!code.HCSetDataCode(AsHuman(field.dataCode)) || !device->MISetButtonData(*mapIndex, code))
            return std::nullopt;
    }
    return device;
}

bool UDCodeTable::AppendToYvrDB(UDSingleDB& database, int templateNumber, int classIndex) const
{
    const auto device = BuildDevice(database.FindDevice(classIndex, templateNumber));
    UDTableClass* table = database.GetPtrClassWithIndex(classIndex);
    return device && table->Transact([&] {
        table->DeleteDevice(m_content.setupNumber);
        return table->AppendDevice(*device);
    });
}

bool UDCodeTable::AppendToYvrDb_Quillon(UDSingleDB& database, int templateNumber, int classIndex) const
{
    const auto device = BuildDevice(QuillonTemplate(database, templateNumber, classIndex));
    return device && database.GetPtrClassWithIndex(classIndex)->AppendDevice(*device);
}

bool UDCodeTable::ReplaceToYvrDB(UDSingleDB& database, int templateNumber, int classIndex) const
{
    auto device = database.FindDevice(classIndex, templateNumber);
    if (!device)
        return false;
    UDObjData dummy;
    dummy.GetPtrData().dataCode = m_content.dummyCode;
    device->SetDummyCodeValue(dummy);
    device = BuildDevice(device);
    return device && database.GetPtrClassWithIndex(classIndex)->ReplaceDeviceDataFrom(*device, true);
}

bool UDCodeTable::ReplaceToYvrDb_Quillon(UDSingleDB& database, int templateNumber, int classIndex) const
{
    const auto device = BuildDevice(QuillonTemplate(database, templateNumber, classIndex));
    return device && database.GetPtrClassWithIndex(classIndex)->ReplaceDeviceDataFrom(*device, false);
}
