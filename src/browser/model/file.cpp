/*
 * Builds, searches and replaces the tree of groups, devices and panels. Devices and panels sit on
 * the heap, so a reference from AddDevice or AddPanel stays good while the lists grow. Lookups
 * hand out plain pointers that the tree still owns, or null when nothing matches.
 */
#include "browser/model/file.h"

#include "remotefile/record_search.h"

namespace {

// The searches yield a pointer to the slot in the list, or null for no match; this turns both into
// one pointer to the object.
template <typename Owned>
Owned* Pointee(const std::unique_ptr<Owned>* slot)
{
    return slot ? slot->get() : nullptr;
}

} // namespace

UBObjPanel& UBObjDevice::AddPanel(const CString& name)
{
    UBObjPanel& panel = *panels.emplace_back(std::make_unique<UBObjPanel>(*this));
    panel.name = name;
    return panel;
}

UBObjPanel* UBObjDevice::PanelAt(int index) const
{
    return Pointee(ElementAt(panels, index));
}

UBObjPanel* UBObjDevice::FindPanelById(std::uint32_t panelId) const
{
    return Pointee(FindRecord(panels, [panelId](const auto& panel) { return panel->id == panelId; }));
}

UBObjPanel* UBObjDevice::FindPanelWithItem(std::uint32_t itemId) const
{
    return Pointee(FindRecord(panels, [itemId](const auto& panel) { return panel->items.FindItemById(itemId); }));
}

UBObjDevice* UBObjDeviceList::At(int index) const
{
    return Pointee(ElementAt(devices, index));
}

void UBObjFile::Empty()
{
    header = {};
    secondHeader = {};
    for (UBObjDeviceList& group : m_groups)
        group.devices.clear();
}

// The devices move without changing address, so panels and items keep good references to their
// owners. Only the link from a device to its file would still name the other file, hence the loop.
// The group names come along too.
void UBObjFile::ReplaceWith(UBObjFile&& other)
{
    listsFirstGroupByDevice = other.listsFirstGroupByDevice;
    header = other.header;
    secondHeader = other.secondHeader;
    m_groups = std::move(other.m_groups);
    for (UBObjDeviceList& group : m_groups) {
        for (const auto& device : group.devices)
            device->file = this;
    }
}

const UBObjDeviceList* UBObjFile::GetGroup(int index) const
{
    return ElementAt(m_groups, index);
}

void UBObjFile::SetGroupNames(const std::array<CString, kGroups>& names)
{
    for (int index = 0; index < kGroups; ++index)
        m_groups[index].name = names[index];
}

// An index outside 0 to 2 throws std::out_of_range.
UBObjDevice& UBObjFile::AddDevice(int groupIndex, const CString& name)
{
    UBObjDevice& device = *m_groups.at(groupIndex).devices.emplace_back(std::make_unique<UBObjDevice>(*this));
    device.texts[0] = name;
    return device;
}

UBObjDevice* UBObjFile::FindDevice(std::uint32_t id) const
{
    for (const UBObjDeviceList& group : m_groups) {
        if (const auto* found = FindRecord(group.devices, [id](const auto& device) { return device->id == id; }))
            return found->get();
    }
    return nullptr;
}

// The group goes by its id, which starts at 1, but device and panel go by their position in the
// lists.
UBObjPanel* UBManagerNav::FindPanel(int groupId, int deviceIndex, int panelIndex) const
{
    const UBObjDeviceList* group = FindById(m_file.Groups(), groupId);
    const UBObjDevice* device = group ? group->At(deviceIndex) : nullptr;
    return device ? device->PanelAt(panelIndex) : nullptr;
}
