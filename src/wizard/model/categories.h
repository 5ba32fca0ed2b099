#pragma once

#include "builder/button_layout.h"

// What kind of thing a device is, and what follows from that.
struct DeviceCategory {
    CString name;
    int classId = 0; // under which the catalogue lists its brands
    bool volumeControllable = false;
    bool managedInputs = false;
    CString icon;
    CStringArray keywords; // in a device's name, they suggest this category

    // The activity that is offered for such a device, and the device's keys that it takes over.
    CString activityName;
    CString activityIcon;
    std::vector<HardButton::Group> activityKeys;
};

// The device categories of "DCAT.DAT", in groups.
class CWizardDeviceCategories {
public:
    struct Entry {
        CString title;
        CString description;
        std::vector<DeviceCategory> categories;
    };

    // Tells the user when the file is missing or damaged, and leaves the table empty.
    bool Load();
    // Answers the number of the first line that is wrong.
    std::optional<int> Parse(std::string_view text);

    const std::vector<Entry>& Entries() const { return m_entries; }
    const DeviceCategory* FindByName(const CString& name) const;
    const DeviceCategory* FindByClass(int classId) const;
    // The category that a device's name suggests.
    const DeviceCategory* Suggest(const CString& deviceName) const;

private:
    template <typename Predicate>
    const DeviceCategory* FindIf(Predicate matches) const;
    bool ParseLine(const CString& line);

    std::vector<Entry> m_entries;
};
