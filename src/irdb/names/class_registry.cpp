#include "irdb/names/class_registry.h"

#include "irdb/names/lookup.h"

using namespace device_class;

namespace {

constexpr int kEveryEdition = 0;
constexpr int kLongestName = 10;

struct ClassRow {
    const char* name;
    int systemId;
    int group = kEveryEdition;
};

constexpr ClassRow kClasses[] = {
    {"AUDIO", kAudio},
    {"AUX", kAux},
    {"T&W", kTnW, 1},
    {"CABLE", kCable},
    {"CD", kCd},
    {"DVD", kDvd},
    {"DVR", kDvr},
    {"LD", kLd},
    {"LIGHT", kLight},
    {"VELMORA", kVelmora, 2},
    {"QUILLON", kQuillon, 4},
    {"QL_Dovelink", kDovelink, 4},
    {"SAT", kSat},
    {"TAPE", kTape},
    {"TV", kTv},
    {"VCR", kVcr},
    {"WEB-TV", kWebTv},
};

// From kTnWHomeTheater on.
constexpr const char* kPartnerNames[] = {"TnW_HTU", "TnW_ZNB", "TnW_MTZ", "TnW_ALL", "QL_Dovelink", "TnW_S2"};

// clang-format off
constexpr int kSlots[] = {
    0xFF, 0xA0, 0xFF, 0x50, 0x90, 0xFF, 0x80, 0xFF, 0xB0, 0x21,
    0x71, 0xFF, 0xFF, 0xFF, 0xEF, 0x22, 0x20, 0x30, 0x40, 0x70,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0xFF, 0xFF, 0xFF,
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xFF, 0xFF, 0xFF, 0xFF,
    0xC0, 0xC1, 0xC2,
};
// clang-format on

} // namespace

int TMRegistryDevice::StringToID(const CString& name)
{
    if (name.GetLength() > kLongestName)
        return 0;
    for (const ClassRow& row : kClasses)
        if (EqualsNoCase(row.name, name.TrimmedRight(" ")))
            return row.systemId;
    return 0;
}

int TMRegistryDevice::SimpleStringToID(const CString& name)
{
    return name == "AUD" ? kAudio : name == "CBL" ? kCable : StringToID(name);
}

std::optional<CString> TMRegistryDevice::DeviceIDSystemToString(int systemId)
{
    if (const auto index = lookup::IndexOf(kClasses, systemId, &ClassRow::systemId))
        return kClasses[*index].name;
    return lookup::At(kPartnerNames, std::max(systemId, 0) - kTnWHomeTheater);
}

std::optional<int> TMRegistryDevice::UserDeviceID2DataBaseDeviceID(int systemId)
{
    return lookup::IndexOf(kClasses, systemId, &ClassRow::systemId) ? std::optional(systemId) : std::nullopt;
}

std::optional<CString> TMRegistryDevice::GetDeviceNameWithIndex(int index)
{
    const auto row = lookup::At(kClasses, index);
    return row ? std::optional<CString>(row->name) : std::nullopt;
}

std::optional<int> TMRegistryDevice::FindFirstDevice(int& position, int group)
{
    position = 0;
    return FindNextDevice(position, group);
}

std::optional<int> TMRegistryDevice::FindNextDevice(int& position, int group)
{
    while (const auto row = lookup::At(kClasses, position)) {
        ++position;
        if (row->group == kEveryEdition || row->group == group)
            return row->systemId;
    }
    return std::nullopt;
}

std::optional<int> TMRegistryDevice::DeviceIDSystemToQZ01(int systemId)
{
    return systemId != kFreeSlot ? lookup::IndexOf(kSlots, systemId) : std::nullopt;
}

std::optional<ClassSlot> TMRegistryDevice::DeviceIDSystemToQZ01DbID(int systemId)
{
    const auto index = DeviceIDSystemToQZ01(systemId);
    return index ? std::optional(ClassSlot::FromIndex(*index)) : std::nullopt;
}

std::optional<int> TMRegistryDevice::DeviceIDQZ01ToSystem(int index)
{
    return lookup::At(kSlots, index);
}

int TMRegistryDevice::GetCountDevices_QZ01DB()
{
    return std::ssize(kSlots);
}
