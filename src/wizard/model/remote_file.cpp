/*
 * Finds menu entries by probing the id fixed for each slot, and keeps the main devices and pages
 * in the shape that the movie expects. Saving strips the scratch pages from a copy, so the open
 * configuration keeps them. The rest describes a device in words and, for undoing edits, holds one
 * device in a private file under its own id.
 */
#include "wizard/model/remote_file.h"

#include "builder/button_layout.h"
#include "irdb/names/device_reg.h"

std::vector<R2DKLDeviceEx> CWMLFile::GetMenuDevices(ListKind kind)
{
    std::vector<R2DKLDeviceEx> devices;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (const R2DKLDevice device = GetDevice(DeviceIdAt(kind, slot)))
            devices.emplace_back(device);
    return devices;
}

std::optional<int> CWMLFile::FindFreeSlot(ListKind kind) const
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (!IsExistingDevice(DeviceIdAt(kind, slot)))
            return slot;
    return std::nullopt;
}

R2DKLDevice CWMLFile::GetMainDevice(ListKind kind)
{
    const bool activities = kind == ListKind::Activities;
    const int id = activities ? GetDeviceIDAutomatic() : GetDeviceIDManual();
    if (const R2DKLDevice device = GetDevice(id))
        return device;
    const R2DKLDevice device = AddDevice(GroupOf(kind), activities ? "Activities" : "Devices", id);
    ResetDevicePages(device);
    // A main device keeps only the first kMainLcdPageCount LCD pages; the loop removes the others
    // and stops short of kScratchPage.
    for (int page = R2Torv::kFirstLCDPage + kMainLcdPageCount; page < kScratchPage; ++page)
        device.DeletePage(page);
    return device;
}

void CWMLFile::CompletePages()
{
    for (const R2DKLDevice& device : GetDevices())
        EnsurePages(device, device.IsDeviceMain() ? kMainLcdPageCount : kLcdPageCount);
}

void CWMLFile::DeleteScratchPages()
{
    for (const int group : {R2Torv::kGroupDevices, R2Torv::kGroupActivities})
        for (const R2DKLDevice& device : GetDevices(group))
            device.DeletePage(kScratchPage);
}

bool CWMLFile::SaveWithoutScratchPages(const CString& path)
{
    // With no scratch page present the file is saved directly and needs no copy.
    if (std::ranges::none_of(GetDevices(), [](const auto& device) { return device.IsExistingPage(kScratchPage); }))
        return SaveFile(path);
    CWMLFile copy;
    if (!CopyTo(copy))
        return false;
    copy.SetWizardClass(GetWizardClassPtr());
    copy.DeleteScratchPages();
    return copy.SaveFile(path);
}

R2DKLDeviceEx FindSlideshowDevice(R2DKLFile& file)
{
    for (const R2DKLDeviceEx device : file.GetDevices())
        if (device.IsSlideshowDevice())
            return device;
    return {};
}

CString GetDeviceDescription(const R2DKLDeviceEx& device)
{
    if (device.DeviceGroup() == R2Torv::kGroupActivities)
        return device.DeviceName();
    const CString text = Format("%s - %s, %s", device.DeviceName().c_str(), device.GetPreprogrammedBrandName().c_str(),
                                device.GetPreprogrammedModelName().c_str());
    const auto code = device.GetPreProgramInfo();
    // Each of these three cases means that there is no code set to name. A class without a
    // registered name does not end here: setup number 12 then gives "( 012)".
    if (!code || code->classId < 0 || code->setupNumber == kNoSetupNumber)
        return text;
    const CString className = UDDeviceReg_QZ100().DeviceIDToString(code->classId).value_or("").Trimmed();
    return Format("%s, (%s %03d)", text.c_str(), className.c_str(), code->setupNumber);
}

void CDeviceBackup::Backup(const R2DKLDevice& device)
{
    m_file.DeleteAll();
    const bool copied =
        device && device.CopyTo(m_file.AddDevice(device.DeviceGroup(), device.DeviceName(), device.DeviceID()));
    // After a failed or skipped copy the id is -1, so Copy has nothing to find and Restore does
    // not take the device for the one backed up before, whose data DeleteAll has removed.
    m_deviceId = copied ? device.DeviceID() : -1;
}

bool CDeviceBackup::Restore(const R2DKLDevice& device)
{
    return device.DeviceID() == m_deviceId && m_file.GetDevice(m_deviceId).CopyTo(device);
}
