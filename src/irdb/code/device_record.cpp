// The packed forms of a device: the record of a class table, and its parts one by one.

#include "irdb/code/device.h"

#include "irdb/code/bits.h"
#include "irdb/store/record.h"
#include "irdb/store/special_table.h"

#include <utility>

namespace {

constexpr std::size_t kAddressBytes = 2;

std::size_t SystemFieldBytes(const UDObjFormat& format)
{
    return format.HasMultiSystemAddr() ? kAddressBytes : format.GetBytesOfSystem();
}

bool HoldsAddress(ByteView record, bool singleByte)
{
    return record.size() >= UDTCompute::GetLocalOffsetSystem(singleByte) + kAddressBytes;
}

// The address under which a record finds the system data, which the table gains when it lacks them.
std::optional<int> AddressOf(const UDObjSpecial& special, UDTableSpecial& specials, int base)
{
    const auto known = specials.FindSameObjSpecial(special);
    const std::size_t offset = known ? known->GetLocalOffset() : specials.SpecialTableStoreToMemory().size();
    const std::int64_t address = static_cast<std::int64_t>(offset) + base;
    if (special.GetBytesOfData() == 0 || !std::in_range<std::uint16_t>(address))
        return std::nullopt;
    if (!known && !specials.AppendObjSpecial(special))
        return std::nullopt;
    return static_cast<int>(address);
}

} // namespace

std::optional<UDObjDeviceEx::PackedParts> UDObjDeviceEx::Pack(std::size_t limit) const
{
    const int bits = m_format.GetBitsPerData();
    Bytes keyData(code_bits::BytesFor(m_header.keyCount * bits));
    if (bits == 0 || keyData.size() >= limit)
        return std::nullopt;

    // A short key can fit into the spare bits of the last byte, where a reader would find it: that must be a dummy.
    const int wholeKeys = static_cast<int>(keyData.size()) * 8 / bits;
    for (int position = 0; position < wholeKeys; ++position) {
        const std::uint64_t code = HoldsPosition(position) ? m_keys[position] : m_keys[0];
        for (int bit = 0; bit < bits; ++bit)
            UDTCompute::SetStateWithBitIndex64(keyData, position * bits + bit, code >> bit & 1);
    }
    return PackedParts{m_map, m_format, m_header.systemCode, m_special, m_header.carrier, std::move(keyData)};
}

bool UDObjDeviceEx::Unpack(const PackedParts& parts)
{
    const int bits = parts.format.GetBitsPerData();
    if (bits == 0)
        return false;

    SetEmpty(false);
    m_map = parts.map;
    m_format = parts.format;
    m_special = IsTypeMultiSystemCode() ? parts.special : UDObjSpecial();
    m_header.systemCode = IsTypeMultiSystemCode() ? 0 : parts.systemCode;
    m_header.mapBytes = m_map.GetBytesOfMapData();
    m_header.carrier = static_cast<std::uint8_t>(parts.carrier);
    m_header.keyCount = static_cast<int>(std::min<std::size_t>(parts.keyData.size() * 8 / bits, kMostKeys));
    for (int position = 0; position < m_header.keyCount; ++position) {
        const int firstBit = position * bits;
        const std::uint64_t window = code_bits::FromBytes(ByteView(parts.keyData).subspan(firstBit / 8));
        m_keys[position] = code_bits::Low(window >> firstBit % 8, bits);
    }
    m_header.dummyCode = m_keys[0];
    return true;
}

std::optional<Bytes> UDObjDeviceEx::DeviceStoreToCpMemory(std::size_t limit, UDTableSpecial& specials, int base,
                                                          bool singleByte) const
{
    const auto parts = Pack(limit);
    if (!parts || !UDTCompute::IsSetupNumber(m_header.setupNumber, singleByte) ||
        !std::in_range<std::uint8_t>(m_header.formatNumber))
        return std::nullopt;

    const std::size_t lengthAt = UDTCompute::GetLocalOffsetLength(singleByte);
    ByteWriter out;
    out.Fill(lengthAt + 1).U8(m_header.formatNumber).U8(m_header.carrier);
    out.Append(code_bits::ToBytes(m_header.systemCode, SystemFieldBytes(m_format))).Append(parts->keyData);
    Bytes& record = out.Data();
    if (record.size() >= limit || record.size() > UDTCompute::GetLongestRecord(singleByte))
        return std::nullopt;

    const std::size_t length = record.size() - lengthAt;
    UDTCompute::SetSetupNumber(record, m_header.setupNumber, singleByte);
    UDTCompute::SetSetupNumberFlag255Bytes(record, length > 255, singleByte);
    record[lengthAt] = static_cast<std::uint8_t>(length);
    if (m_format.HasMultiSystemAddr()) {
        const auto address = AddressOf(m_special, specials, base);
        if (!address)
            return std::nullopt;
        UDTCompute::SetAddressLocalMultiSystemCode(record, *address, singleByte);
    }
    return record;
}

bool UDObjDeviceEx::DeviceFromCpMemory(ByteView bytes, const UDObjFormat& format, const UDObjMap& map,
                                       const UDTableSpecial& specials, int base, bool singleByte)
{
    const auto record = UDTCompute::FirstRecord(bytes, singleByte);
    const std::size_t systemAt = UDTCompute::GetLocalOffsetSystem(singleByte);
    const std::size_t keysAt = systemAt + SystemFieldBytes(format);
    if (!record || record->size() < keysAt)
        return false;

    PackedParts parts{.map = map,
                      .format = format,
                      .systemCode = code_bits::FromBytes(record->first(keysAt).subspan(systemAt)),
                      .carrier = (*record)[UDTCompute::GetLocalOffsetCarrier(singleByte)],
                      .keyData = ToBytes(record->subspan(keysAt))};
    if (format.HasMultiSystemAddr()) {
        auto special = specials.StoreToObjSpecialWithLocalOffset(*GetMultiSystemAddr(base, *record, singleByte));
        if (!special)
            return false;
        parts.special = std::move(*special);
    }
    if (!Unpack(parts))
        return false;
    DBReadFromMemory_SetParam(UDTCompute::GetSetupNumber(*record, singleByte),
                              (*record)[UDTCompute::GetLocalOffsetFormat(singleByte)]);
    return true;
}

std::optional<int> UDObjDeviceEx::DeviceComputeDbMemoryUsed(int keyCount, const UDTableSpecial& specials, int base,
                                                            bool singleByte) const
{
    constexpr std::size_t kLimit = 12000;

    UDObjDeviceEx device = *this;
    UDTableSpecial scratch = specials;
    const auto record = device.SetInfoNumOfKey(keyCount)
                            ? device.DeviceStoreToCpMemory(kLimit, scratch, base, singleByte)
                            : std::nullopt;
    return record ? std::optional<int>(record->size()) : std::nullopt;
}

int UDObjDeviceEx::ComputeBytesOfBinDataApprox() const
{
    const auto parts = Pack(512);
    return parts ? static_cast<int>(parts->keyData.size()) : 0;
}

bool UDObjDeviceEx::DBReadFromMemory_Nm(const PackedParts& parts)
{
    return !parts.format.IsMultiSystemCode() && Unpack(parts);
}

bool UDObjDeviceEx::DBReadFromMemory_Sp(const PackedParts& parts)
{
    return parts.format.IsMultiSystemCode() && Unpack(parts);
}

std::optional<UDObjDeviceEx::PackedParts> UDObjDeviceEx::DBStoreToMemory_Nm(std::size_t limit) const
{
    return IsTypeMultiSystemCode() ? std::nullopt : Pack(limit);
}

std::optional<UDObjDeviceEx::PackedParts> UDObjDeviceEx::DBStoreToMemory_Sp(std::size_t limit) const
{
    return IsTypeMultiSystemCode() ? Pack(limit) : std::nullopt;
}

void UDObjDeviceEx::DBReadFromMemory_SetParam(int setupNumber, int formatNumber)
{
    m_header.setupNumber = setupNumber;
    m_header.formatNumber = formatNumber;
}

std::optional<int> UDObjDeviceEx::GetMultiSystemAddr(int base, ByteView record, bool singleByte)
{
    if (!HoldsAddress(record, singleByte))
        return std::nullopt;
    return UDTCompute::GetMultiSystemAddr(record, singleByte) - base;
}

bool UDObjDeviceEx::SetMultiSystemAddr(ByteSpan record, int address, int base, bool singleByte)
{
    if (!HoldsAddress(record, singleByte) || !std::in_range<std::uint16_t>(std::int64_t{address} + base))
        return false;
    UDTCompute::SetAddressLocalMultiSystemCode(record, address + base, singleByte);
    return true;
}
