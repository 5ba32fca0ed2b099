#pragma once

// The browse model: a neutral picture of any remote's file, as three groups of devices with panels of items.

#include "browser/model/item.h"

class UBObjFile;
struct UBObjDevice;

struct UBObjPanel {
    explicit UBObjPanel(const UBObjDevice& owner) : device(owner) {}
    UBObjPanel(const UBObjPanel&) = delete;

    const UBObjDevice& device;
    // What jumps know the panel by.
    std::uint32_t id = 0;
    CString name;
    // Made by the reader; the file has no such panel.
    bool added = false;
    UBItemList items{*this};
};

using UBObjPanelList = std::vector<std::unique_ptr<UBObjPanel>>;

struct UBObjDevice {
    explicit UBObjDevice(const UBObjFile& owner) : file(&owner) {}
    UBObjDevice(const UBObjDevice&) = delete;

    const CString& Name() const { return texts[0]; }
    UBObjPanel& AddPanel(const CString& name);
    UBObjPanel* PanelAt(int index) const;
    UBObjPanel* FindPanelById(std::uint32_t panelId) const;
    UBObjPanel* FindPanelWithItem(std::uint32_t itemId) const;

    const UBObjFile* file;
    // What actions know the device by.
    std::uint32_t id = 0;
    std::array<CString, 5> texts;
    UBObjPanelList panels;
    std::vector<UBActionList> actionLists;
};

struct UBObjDeviceList {
    UBObjDevice* At(int index) const;

    int id = 0;
    CString name;
    std::vector<std::unique_ptr<UBObjDevice>> devices;
};

class UBObjFile {
public:
    static constexpr int kGroups = 3;

    UBObjFile() = default;
    UBObjFile(const UBObjFile&) = delete;

    // Keeps the groups' names.
    void Empty();
    // Takes over all that the other has. Every pointer into the former content dies.
    void ReplaceWith(UBObjFile&& other);

    const std::array<UBObjDeviceList, kGroups>& Groups() const { return m_groups; }
    const UBObjDeviceList* GetGroup(int index) const;
    void SetGroupNames(const std::array<CString, kGroups>& names);
    UBObjDevice& AddDevice(int groupIndex, const CString& name);
    UBObjDevice* FindDevice(std::uint32_t id) const;

    // Otherwise the tree shows the panels of the first group's one device directly.
    bool listsFirstGroupByDevice = false;
    // Of a ".ccf" file, as stored.
    std::array<std::uint8_t, 60> header{};
    std::array<std::uint8_t, 14> secondHeader{};

private:
    std::array<UBObjDeviceList, kGroups> m_groups{{{1, "Home"}, {2, "Devices"}, {3, "Macros"}}};
};

// Finds a panel by what the browser's tree knows of it.
class UBManagerNav {
public:
    explicit UBManagerNav(const UBObjFile& file) : m_file(file) {}

    UBObjPanel* FindPanel(int groupId, int deviceIndex, int panelIndex) const;

private:
    const UBObjFile& m_file;
};
