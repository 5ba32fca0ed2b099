#pragma once

#include "remotefile/gen2/ids.h"

// The remote has two menus of 24 slots. A slot fixes the id of the device or activity in it.
enum class ListKind { Devices, Activities };

constexpr int kSlotCount = 24;
constexpr int kActivityIdBase = 0x100;

constexpr int DeviceIdAt(ListKind kind, int slot)
{
    return (kind == ListKind::Activities ? kActivityIdBase : 0) + slot + 1;
}

constexpr ListKind KindOfId(int deviceId)
{
    return deviceId > kActivityIdBase ? ListKind::Activities : ListKind::Devices;
}

constexpr int SlotOfId(int deviceId)
{
    return deviceId - DeviceIdAt(KindOfId(deviceId), 0);
}

constexpr bool IsSlot(int slot)
{
    return slot >= 0 && slot < kSlotCount;
}

constexpr int GroupOf(ListKind kind)
{
    return kind == ListKind::Activities ? R2Torv::kGroupActivities : R2Torv::kGroupDevices;
}

// How far a device or activity has been set up.
namespace programming_status {
constexpr int kUnprogrammed = 0;
constexpr int kComplete = 1;
constexpr int kInProgress = 4;
} // namespace programming_status
