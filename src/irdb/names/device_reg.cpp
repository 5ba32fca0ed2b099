#include "irdb/names/device_reg.h"

#include "irdb/names/lookup.h"
#include "irdb/store/multi_db.h"

using namespace device_class;

namespace {

constexpr int kVisible[] = {kAudio, kTv, kDvr,   kWebTv, kDvd,  kLd,      kSat,         kAux,
                            kLight, kCd, kCable, kVcr,   kTape, kMediaPc, kMusicServer, kXmRadio};

CString SlotName(int deviceId)
{
    if (!UDDeviceReg::IsVisibleDevice(deviceId))
        return "__";
    return deviceId == kWebTv ? "WEBTV" : *TMRegistryDevice::DeviceIDSystemToString(deviceId);
}

} // namespace

UDDeviceReg::UDDeviceReg(int databases)
{
    for (int index = 0; index < databases * ClassSlot::kPerDatabase; ++index) {
        const int deviceId = *TMRegistryDevice::DeviceIDQZ01ToSystem(index);
        m_entries.push_back({ClassSlot::FromIndex(index), deviceId, SlotName(deviceId)});
    }
}

int UDDeviceReg::GetCountDevice() const
{
    return GetCountIndex() - static_cast<int>(std::ranges::count(m_entries, kFreeSlot, &DEVICE_REG_INFO::deviceId));
}

std::optional<int> UDDeviceReg::DeviceIDtoIndex(int deviceId) const
{
    return lookup::IndexOf(m_entries, deviceId, &DEVICE_REG_INFO::deviceId);
}

std::optional<DEVICE_REG_INFO> UDDeviceReg::IndexToID(int index) const
{
    return lookup::At(m_entries, index);
}

std::optional<CString> UDDeviceReg::IndexToName(int index) const
{
    const auto entry = IndexToID(index);
    return entry ? std::optional(entry->name) : std::nullopt;
}

std::optional<ClassSlot> UDDeviceReg::IndexToDbID(int index) const
{
    const auto entry = IndexToID(index);
    return entry ? std::optional(entry->slot) : std::nullopt;
}

int UDDeviceReg::StringToID(const CString& name) const
{
    const auto index = lookup::IndexOf(m_entries, name.TrimmedRight(" "), &DEVICE_REG_INFO::name);
    return index && name.GetLength() <= 10 ? m_entries[*index].deviceId : 0;
}

bool UDDeviceReg::IsVisibleDevice(int deviceId)
{
    return lookup::Contains(kVisible, deviceId);
}

std::optional<DEVICE_REG_INFO> UDDeviceReg::ScanFirst(int& position) const
{
    position = 0;
    return ScanNext(position);
}

std::optional<DEVICE_REG_INFO> UDDeviceReg::ScanNext(int& position) const
{
    return position < GetCountIndex() ? IndexToID(position++) : std::nullopt;
}

std::optional<int> UDDeviceReg::FindFirstDeviceID(int& position) const
{
    position = 0;
    return FindNextDeviceID(position);
}

std::optional<int> UDDeviceReg::FindNextDeviceID(int& position) const
{
    while (const auto entry = ScanNext(position))
        if (entry->deviceId != kFreeSlot)
            return entry->deviceId;
    return std::nullopt;
}

UDSingleDB* UDDeviceReg::GetPtrSingleDBbyDeviceID(int deviceId, UDMultiDB& database) const
{
    const auto index = DeviceIDtoIndex(deviceId);
    return index ? database.GetPtrSingleDB(m_entries[*index].slot.database) : nullptr;
}

UDTableClass* UDDeviceReg::GetPtrTableClass(int deviceId, UDMultiDB& database) const
{
    UDSingleDB* single = GetPtrSingleDBbyDeviceID(deviceId, database);
    return single ? single->GetPtrClassWithIndex(m_entries[*DeviceIDtoIndex(deviceId)].slot.classIndex) : nullptr;
}

void UDDeviceReg::PrebuildDB(UDMultiDB& database) const
{
    database.DeleteAll();
    for (const DEVICE_REG_INFO& entry : m_entries)
        if (entry.slot.database == database.GetCountDB())
            database.AddDB().UdPreBuild();
}

std::optional<CString> UDDeviceReg_QZ100::DeviceIDToString(int deviceId) const
{
    return IndexToName(DeviceIDtoIndex(deviceId).value_or(-1));
}

std::vector<DEVICE_REG_INFO> UDDeviceReg_QZ100::GetVisibleDevices() const
{
    std::vector<DEVICE_REG_INFO> visible = m_entries;
    std::erase_if(visible, [](const DEVICE_REG_INFO& entry) { return !IsVisibleDevice(entry.deviceId); });
    return visible;
}
