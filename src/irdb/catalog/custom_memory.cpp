#include "irdb/catalog/custom_memory.h"

#include "irdb/catalog/api.h"
#include "irdb/catalog/button_map.h"
#include "irdb/code/bits.h"
#include "irdb/names/lookup.h"
#include "platform/trace.h"

using namespace device_class;

namespace {

using Parts = UDObjDeviceEx::PackedParts;
using Words = std::vector<std::uint16_t>;

constexpr std::size_t kKeyDataLimit = 256;
// These remotes count a frame's time from later on.
constexpr int kWordTimeCorrection = 160;

struct Target {
    int defaultStart;
    int noKey;
    // The button of each key, 0 for none; and for each role, the position of each key in a device.
    Words buttons;
    std::vector<std::pair<int, Words>> keyMaps;
};

// Stretches of consecutive numbers, each given by its first and last.
Words Runs(std::initializer_list<std::pair<int, int>> runs)
{
    Words numbers;
    for (const auto& [first, last] : runs)
        for (int number = first; number <= last; ++number)
            numbers.push_back(static_cast<std::uint16_t>(number));
    return numbers;
}

Target TargetOf50Keys()
{
    constexpr int kNoKey = 70;
    const Words allKeys = Runs({{1, 39}, {39, 45}, {39, 39}, {kNoKey, kNoKey}, {kNoKey, kNoKey}, {kNoKey, kNoKey}});
    Words powerAndVolume = Runs({{1, 4}});
    powerAndVolume.resize(allKeys.size(), kNoKey);
    powerAndVolume.back() = 5;
    return {70,
            kNoKey,
            Runs({{273, 273},
                  {275, 277},
                  {336, 345},
                  {279, 280},
                  {324, 324},
                  {306, 306},
                  {304, 305},
                  {307, 307},
                  {278, 278},
                  {320, 323},
                  {348, 348},
                  {346, 346},
                  {288, 289},
                  {291, 293},
                  {274, 274},
                  {2049, 2053},
                  {0, 0},
                  {2054, 2059}}),
            {{kTv, powerAndVolume}, {kVcr, allKeys}, {kCable, allKeys}, {kAux, powerAndVolume}}};
}

Target TargetOf57Keys()
{
    constexpr int kNoKey = 77;
    const Words allKeys = Runs({{1, 1}, {kNoKey, kNoKey}, {kNoKey, kNoKey}, {2, 54}, {kNoKey, kNoKey}});
    return {97,
            kNoKey,
            Runs({{273, 273},
                  {0, 0},
                  {0, 0},
                  {336, 345},
                  {279, 280},
                  {278, 278},
                  {275, 277},
                  {304, 307},
                  {320, 324},
                  {348, 348},
                  {346, 346},
                  {288, 289},
                  {291, 293},
                  {274, 274},
                  {2049, 2068}}),
            {{kTv, allKeys}, {kDvd, allKeys}, {kVcr, allKeys}, {kCable, allKeys}, {kAux, allKeys}}};
}

std::optional<Parts> Convert(const UDObjDeviceEx& source, const Target& target, int role)
{
    const auto roleIndex = lookup::IndexOf(target.keyMaps, role, &std::pair<int, Words>::first);
    if (!roleIndex)
        return TraceFailure("Undefined target device has been used.");
    const Words& keyMap = target.keyMaps[*roleIndex].second;

    UDObjDeviceEx device = source;
    device.DeleteAllButtons();
    device.GetPtrObjMap().MapFromMemory(keyMap);
    device.SetInfoNumOfKey(static_cast<int>(keyMap.size()));
    for (std::size_t key = 0; key < target.buttons.size(); ++key)
        if (const auto code = UDBManager::GetButtonData(source, target.buttons[key]);
            code && keyMap[key] != target.noKey)
            device.PISetButtonData(keyMap[key], *code);
    device.SizeToContent();

    auto parts = device.IsTypeMultiSystemCode() ? device.DBStoreToMemory_Sp(kKeyDataLimit)
                                                : device.DBStoreToMemory_Nm(kKeyDataLimit);
    if (parts) {
        parts->format.Ex_WordTimeAdjust(false, kWordTimeCorrection);
        parts->format.Ex_WordTimeAdjust(true, kWordTimeCorrection);
        parts->format.Ex_WordTimeSwitchToBigEndian();
    }
    return parts;
}

// Positions are written as their low bytes.
Bytes WriteBlock(const std::vector<Parts>& devices, std::size_t start)
{
    // A list of one device is closed by a record that holds nothing but its two positions.
    const bool needsPlaceholder = devices.size() == 1;
    const auto recordBytes = [](const Parts& device) {
        return 4 + (device.format.IsMultiSystemCode() ? 2 : device.format.GetBytesOfSystem()) + device.keyData.size();
    };
    std::size_t formatsAt = start + (needsPlaceholder ? 2 : 0);
    std::size_t allFormatBytes = 0;
    for (const Parts& device : devices) {
        formatsAt += recordBytes(device);
        allFormatBytes += device.format.GetBytesOfBinData();
    }

    ByteWriter records;
    ByteWriter formats;
    ByteWriter specials;
    for (const Parts& device : devices) {
        records.U8(start + records.Size() + recordBytes(device))
            .U8(formatsAt + formats.Size())
            .U8(0)
            .U8(device.carrier);
        if (device.format.IsMultiSystemCode()) {
            records.U8(formatsAt + allFormatBytes + specials.Size()).U8(0);
            specials.Append(device.special.GetPtrData());
        } else {
            records.Append(code_bits::ToBytes(device.systemCode, device.format.GetBytesOfSystem()));
        }
        records.Append(device.keyData);
        formats.Append(device.format.GetBinData());
    }
    if (needsPlaceholder)
        records.U8(formatsAt).U8(formatsAt + allFormatBytes);
    return records.Append(formats.Data()).Append(specials.Data()).Data();
}

} // namespace

CCustomMemoryCable::CCustomMemoryCable() : m_api(&UDC_GetPtrApiRtl()) {}

void CCustomMemoryCable::Initialize(TargetModel target)
{
    m_target = target;
    m_devices.clear();
}

std::optional<CCustomMemoryCable::Extent> CCustomMemoryCable::ComputeUsedMemoryEx(int start) const
{
    Bytes scratch(0x10000);
    return SaveToMemoryEx(scratch, start);
}

std::optional<CCustomMemoryCable::Extent> CCustomMemoryCable::SaveToMemoryEx(ByteSpan memory, int start) const
{
    const Target target = m_target == TargetModel::Keys50 ? TargetOf50Keys() : TargetOf57Keys();
    std::vector<Parts> converted;
    for (const auto& [classId, role, setupNumber] : m_devices) {
        const auto device = m_api->UDFindDevice(classId, setupNumber);
        const auto parts = device ? Convert(*device, target, role) : TraceFailure("Count not find device from base DB");
        if (!parts)
            return std::nullopt;
        converted.push_back(*parts);
    }
    if (converted.empty())
        return std::nullopt;

    start = start < 0 ? target.defaultStart : start;
    const Bytes block = WriteBlock(converted, start);
    if (start + block.size() >= memory.size())
        return TraceFailure("Exceeded remote memory.");
    std::ranges::copy(block, memory.begin() + start);
    const auto used = static_cast<int>(block.size());
    return Extent{start + used, used};
}
