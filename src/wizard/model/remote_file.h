#pragma once

#include "remotefile/gen2/handles.h"
#include "wizard/model/slots.h"

// The configuration as the wizard lays it out: two menus, whose buttons select the devices and the activities.
class CWMLFile : public R2DKLFile {
public:
    // The devices of a menu, in the order of their slots.
    std::vector<R2DKLDeviceEx> GetMenuDevices(ListKind kind);
    std::optional<int> FindFreeSlot(ListKind kind) const;
    // The main device that holds a menu; made when it is missing.
    R2DKLDevice GetMainDevice(ListKind kind);
    // Gives every device the pages that the movie shows.
    void CompletePages();
    // The button editor parks buttons on these; they are no part of a setup.
    void DeleteScratchPages();
    bool SaveWithoutScratchPages(const CString& path);
};

R2DKLDeviceEx FindSlideshowDevice(R2DKLFile& file);
// The setup number of a device that has no code set, such as one for which every set found was turned down: the
// field's highest value, which no set of the database has.
constexpr int kNoSetupNumber = 0xFFFF;

// "Name - brand, model, (class 012)"; without the code set for a device that has none; for an activity just the name.
CString GetDeviceDescription(const R2DKLDeviceEx& device);

// A copy of one device, to undo a slide's edits with.
class CDeviceBackup {
public:
    void Backup(const R2DKLDevice& device);
    // Does nothing unless it is the device that was backed up.
    bool Restore(const R2DKLDevice& device);
    // The copy itself, unbound when there is none. Editing it changes nothing in the device's own file.
    R2DKLDevice Copy() { return m_file.GetDevice(m_deviceId); }

private:
    R2DKLFile m_file;
    int m_deviceId = -1;
};
