#include "irdb/code/device.h"

#include "irdb/code/bits.h"

namespace {

constexpr int kRepeatCount = 3;
constexpr int kIndexNotKnown = 254;

void TakeIndexFromDataCode(UDObjData& code)
{
    if (const auto index = code.BinGetIndexData())
        code.GetPtrData().index = static_cast<std::uint16_t>(*index);
}

} // namespace

void UDObjDevice::SetEmpty(bool minimal)
{
    m_header = {};
    m_keys = {};
    if (minimal) {
        m_header = {.keyCount = 1, .setupNumber = 1, .carrier = 103};
        m_keys[1] = 0xFFFF;
    }
}

bool UDObjDevice::SetInfoNumOfKey(int count)
{
    if (count < 0 || count > kMostKeys)
        return false;
    m_header.keyCount = count;
    return true;
}

bool UDObjDevice::PIIsDummyCode(int position) const
{
    return !HoldsPosition(position) || m_keys[position] == m_header.dummyCode;
}

bool UDObjDevice::PISetDummy(int position)
{
    if (position < 0 || position >= kMostKeys)
        return false;
    m_keys[position] = m_header.dummyCode;
    return true;
}

bool UDObjDevice::PIDeleteField(int position)
{
    if (!HoldsPosition(position))
        return false;
    std::shift_left(m_keys.begin() + position, m_keys.begin() + m_header.keyCount, 1);
    --m_header.keyCount;
    return true;
}

bool UDObjDevice::PISetButtonData(int position, const UDObjData& code)
{
    if (position < 0 || position >= kMostKeys)
        return false;
    if (!code.IsHasIRCode())
        return !HoldsPosition(position) || PISetDummy(position);
    while (m_header.keyCount <= position)
        PISetDummy(m_header.keyCount++);
    m_keys[position] = code.GetPtrData().dataCode;
    return true;
}

UDObjData UDObjDevice::PIGetButtonData(int position) const
{
    UDObjData code = PreloadAsObjData();
    if (HoldsPosition(position))
        code.GetPtrData().dataCode = m_keys[position];
    code.SetAsDummy(PIIsDummyCode(position));
    TakeIndexFromDataCode(code);
    return code;
}

bool UDObjDevice::MISetDummy(int mapIndex)
{
    const int position = m_map.GetLogicalIndex(mapIndex);
    return HoldsPosition(position) && PISetDummy(position);
}

bool UDObjDevice::MISetButtonData(int mapIndex, const UDObjData& code)
{
    return PISetButtonData(m_map.GetLogicalIndex(mapIndex), code);
}

void UDObjDevice::MIDeleteButtonFieldRange(int first, int last)
{
    last = last == -1 ? m_map.GetTotalIndex() - 1 : std::min<int>(last, UDObjMap::kCapacity);
    for (int mapIndex = std::max(first, 0); mapIndex <= last; ++mapIndex)
        MISetDummy(mapIndex);
    SizeToContent();
}

int UDObjDevice::MIGetLastDataMapIndex() const
{
    return m_header.keyCount == 0 ? 0 : m_map.GetMapIndexWithLogicalIndex(m_header.keyCount - 1, true);
}

void UDObjDevice::DeleteAllButtons()
{
    m_header.keyCount = 0;
    m_keys.fill(m_header.dummyCode);
}

void UDObjDevice::SetDummyCodeValue(const UDObjData& code)
{
    m_keys[0] = m_header.dummyCode = code.GetPtrData().dataCode;
}

UDObjData UDObjDevice::GetDummyCodeValue() const
{
    UDObjData code = PreloadAsObjData();
    code.SetAsDummy(true);
    TakeIndexFromDataCode(code);
    return code;
}

void UDObjDevice::SetDataInfoSystemCode(const UDObjData& code)
{
    m_header.systemCode = code.BinGetSystemCode().value;
}

void UDObjDevice::ChangeFormatFrom(const UDObjFormat& format)
{
    m_format = format;
    m_header.formatNumber = format.GetFormatNumber();
}

void UDObjDevice::SizeToContent()
{
    while (m_header.keyCount > 1 && PIIsDummyCode(m_header.keyCount - 1))
        --m_header.keyCount;
}

UDObjData UDObjDevice::PreloadAsObjData() const
{
    UDObjData code;
    code.GetPtrFormat() = m_format;
    code.GetPtrSpecial() = m_special;
    code.GetPtrData() = {.multiSystem = m_format.IsMultiSystemCode(),
                         .repeatCount = kRepeatCount,
                         .carrier = m_header.carrier,
                         .formatNumber = static_cast<std::uint16_t>(m_header.formatNumber),
                         .index = kIndexNotKnown,
                         .setupNumber = static_cast<std::uint16_t>(m_header.setupNumber),
                         .dataCode = m_header.dummyCode,
                         .systemCode = m_header.systemCode};
    return code;
}

void UDObjDevice::ReplaceDeviceDataFrom(const UDObjDevice& other)
{
    m_keys = other.m_keys;
    m_header.keyCount = other.m_header.keyCount;
    m_header.dummyCode = other.m_header.dummyCode;
}

void UDObjDevice::InvalidateDummyData()
{
    const auto keys = std::span(m_keys).first(m_header.keyCount);
    const std::uint64_t old = m_header.dummyCode;
    std::uint64_t free = code_bits::Low(~std::uint64_t{0}, m_format.GetBitsPerData());
    while (free != old && std::ranges::find(keys, free) != keys.end())
        --free;
    std::ranges::replace(m_keys, old, free);
    m_keys[0] = m_header.dummyCode = free;
}

void UDObjDeviceEx::ChangeMapFrom(const UDObjMap& map)
{
    const UDObjDevice old = *this;
    DeleteAllButtons();
    m_header.keyCount = std::min(old.GetInfoNumOfKey(), 1);
    m_header.mapBytes = map.GetBytesOfMapData();
    m_map = map;
    for (int mapIndex = 0; mapIndex < old.GetPtrObjMap().GetTotalIndex(); ++mapIndex)
        if (old.MIIsHasIRCode(mapIndex) && m_map.GetLogicalIndex(mapIndex) > 0)
            MISetButtonData(mapIndex, old.MIGetButtonData(mapIndex));
}
