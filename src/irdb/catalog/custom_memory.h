#pragma once

#include "platform/bytes.h"

class CPlexaAPI;

// Builds the block of memory in which a remote with fixed keys holds a few devices of the database: their records,
// then their formats, then the system data of the multi-system ones.
class CCustomMemoryCable {
public:
    enum class TargetModel { Keys50 = 3136, Keys57 = 3152 };

    // Asks for the target's own start offset.
    static constexpr int kDefaultStart = -1;

    struct Extent {
        int end;
        int used;
    };

    // Reads the process-wide database.
    CCustomMemoryCable();
    explicit CCustomMemoryCable(const CPlexaAPI& api) : m_api(&api) {}

    // Also forgets the devices.
    void Initialize(TargetModel target);
    // The role is the device class that the device stands for on the target.
    void AddDeviceFromPlexa(int classId, int role, int setupNumber)
    {
        m_devices.push_back({classId, role, setupNumber});
    }

    std::optional<Extent> ComputeUsedMemory() const { return ComputeUsedMemoryEx(kDefaultStart); }
    std::optional<Extent> ComputeUsedMemoryEx(int start) const;
    // Nothing before the start is written, and nothing at all when the block does not fit.
    std::optional<Extent> SaveToMemory(ByteSpan memory) const { return SaveToMemoryEx(memory, kDefaultStart); }
    std::optional<Extent> SaveToMemoryEx(ByteSpan memory, int start) const;

private:
    struct DEVICEINFO {
        int classId;
        int role;
        int setupNumber;
    };

    const CPlexaAPI* m_api;
    TargetModel m_target = TargetModel::Keys50;
    std::vector<DEVICEINFO> m_devices;
};
