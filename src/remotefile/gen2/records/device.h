#pragma once

#include "remotefile/gen2/records/metadata.h"
#include "remotefile/gen2/records/oem_lookup.h"
#include "remotefile/gen2/records/page.h"

struct R2VZObjDevice {
    enum Attribute : unsigned {
        kFavorite = 0x001,
        kHelp = 0x004,
        kSlideshow = 0x008,
        kManagedInputs = 0x010,
        kFinalizedLayout = 0x020,
        kVolumeControllable = 0x040,
        kExtraFirst = 0x080,
        kExtraSecond = 0x100,
    };

    // Keeps the id, the group and the name.
    void Reset() { *this = {.id = id, .group = group, .name = name}; }
    void EditGenericActions(const R2VZObjActionList::Editor& editor);
    // Passes every device id that this device holds through the function. Where a nonzero id becomes 0, the
    // reference is dropped.
    void MapDeviceReferences(const std::function<int(int)>& newId);
    // The same for the variables that its actions use; the names that its method managers keep are passed on.
    void MapVariableReferences(const std::function<int(int)>& newId, const std::function<void(const CString&)>& named);

    void Read(R2VZObjArchive& in);
    void Write(R2VZObjArchive& out) const;

    std::uint16_t id = 0;
    std::uint16_t group = 0;
    CString name;
    std::array<std::uint16_t, R2Torv::kPunchThroughSlots> punchThrough{};
    std::uint8_t irFlag = 1;
    std::uint8_t rfFlag = 1;
    std::uint8_t lineCode = 0;
    std::uint16_t baseStationId = 1;
    std::uint16_t attributes = 0;
    std::uint16_t linkId = 0;
    std::uint16_t categoryGroupDeviceId = 0;
    std::uint8_t preprogrammedMethod = 0;
    std::uint8_t programmedStatus = 0;
    std::uint16_t classId = 0;
    std::uint16_t setupNumber = 0;
    CString brandName;
    CString modelName;
    CString categoryTypeName;
    CString categoryActivityName;
    R2VZObjPageList pages;
    R2VZObjMetadataManager power;
    R2VZObjMetadataManager inputs;
    R2VZOemPageLookup pageLookup;
    R2VZOemButtonLookup buttonLookup;

private:
    void ReadDescription(R2VZObjArchive& in);
    void WriteDescription(R2VZObjArchive& out) const;
};

// The devices of a file, and the upkeep of the references between them.
struct R2VZObjDeviceList {
    R2VZObjDevice* Add(int group, const CString& name, int id);
    bool Delete(int id);
    // References follow their device.
    void SwapIds(int a, int b);
    void Renumber(int oldId, int newId);

    void PageDeleted(int deviceId, int pageId);
    void ButtonsDeleted(int deviceId, int pageId, const std::vector<int>& buttonIds);
    void ButtonsSwapped(const R2VZObjActionGeneric::Words& a, const R2VZObjActionGeneric::Words& b);

    template <typename Visit>
    void ForEachPage(Visit visit)
    {
        for (R2VZObjDevice& device : items)
            std::ranges::for_each(device.pages.items, visit);
    }

    template <typename Visit>
    void ForEachButton(Visit visit)
    {
        ForEachPage([&](R2VZObjPage& page) { std::ranges::for_each(page.buttons.items, visit); });
    }

    template <typename Visit>
    void ForEachGraphic(Visit visit)
    {
        ForEachButton([&](R2VZObjButton& button) { std::ranges::for_each(button.graphics, visit); });
    }

    void Read(R2VZObjArchive& in);
    void Write(R2VZObjArchive& out) const;

    std::vector<R2VZObjDevice> items;

private:
    void EditGenericActions(const R2VZObjActionList::Editor& editor);
    void MapDeviceIds(const std::function<int(int)>& newId);
};
