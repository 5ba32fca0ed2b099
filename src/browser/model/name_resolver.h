#pragma once

#include "browser/model/file.h"

#include <memory_resource>
#include <unordered_map>

// Gives the links and jumps of buttons the names of their targets, without searching. Of several targets with one id,
// the first counts.
class UBNameResolver {
public:
    // The device must be complete, and live until Resolve.
    void Add(const UBObjDevice& device);
    void Resolve() const;

private:
    struct Targets {
        Targets(const UBObjDevice& owner, std::pmr::memory_resource* memory)
            : device(&owner), panels(memory), buttons(memory)
        {
        }

        const UBObjDevice* device;
        std::pmr::unordered_map<std::uint32_t, const UBObjPanel*> panels;
        std::pmr::unordered_map<std::uint32_t, const UBItem*> buttons;
    };

    void AddButton(const UBItemButton& button, Targets& targets);
    void Resolve(UBActionGeneral& action) const;

    // Thousands of tiny, short-lived nodes would leave the heap in crumbs.
    std::pmr::monotonic_buffer_resource m_memory;
    std::unordered_map<std::uint32_t, Targets> m_devices;
    std::vector<UBActionGeneral*> m_unresolved;
};
