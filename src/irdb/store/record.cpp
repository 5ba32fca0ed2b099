#include "irdb/store/record.h"

#include <algorithm>

void UDTCompute::SetSetupNumber(ByteSpan record, int number, bool singleByte)
{
    if (singleByte)
        record[0] = static_cast<std::uint8_t>(number);
    else
        WordToDBytes(record, number);
}

void UDTCompute::SetSetupNumberFlag255Bytes(ByteSpan record, bool flag, bool singleByte)
{
    if (!singleByte)
        WordToDBytes(record, (DBytesToWord(record) & ~kLongRecordFlag) | (flag ? kLongRecordFlag : 0));
}

std::optional<ByteView> UDTCompute::FirstRecord(ByteView bytes, bool singleByte)
{
    const std::size_t shortest = GetLocalOffsetSystem(singleByte);
    if (bytes.size() < shortest)
        return std::nullopt;
    const std::size_t size = GetDeviceDataBytes(bytes, singleByte);
    if (size < shortest || size > bytes.size())
        return std::nullopt;
    return bytes.first(size);
}

int UDTCompute::GetMultiSystemAddr(ByteView record, bool singleByte)
{
    return DBytesToWord(record.subspan(GetLocalOffsetSystem(singleByte)));
}

void UDTCompute::SetAddressLocalMultiSystemCode(ByteSpan record, int address, bool singleByte)
{
    WordToDBytes(record.subspan(GetLocalOffsetSystem(singleByte)), address);
}

void UDTCompute::SetUpdateMultiSystemAddr(ByteSpan record, int oldBase, int newBase, bool singleByte)
{
    SetAddressLocalMultiSystemCode(record, GetMultiSystemAddr(record, singleByte) - oldBase + newBase, singleByte);
}

std::size_t UDTCompute::ComputeBytesOfSpecialTable(ByteView image, std::size_t start)
{
    constexpr std::size_t kAfterLastUsedByte = 10;
    constexpr std::size_t kWhenBlank = 100;

    if (start >= image.size())
        return 0;
    const ByteView rest = image.subspan(start);
    std::size_t last = rest.size() - 1;
    while (last > 0 && rest[last] == 0xFF)
        --last;
    return std::min(rest.size(), last > 0 ? last + kAfterLastUsedByte : kWhenBlank);
}

void UDTCompute::SetStateWithBitIndex64(ByteSpan bytes, std::size_t bit, bool on)
{
    const int mask = 1 << bit % 8;
    bytes[bit / 8] = static_cast<std::uint8_t>(on ? bytes[bit / 8] | mask : bytes[bit / 8] & ~mask);
}
