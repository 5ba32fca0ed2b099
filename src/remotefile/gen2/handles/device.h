#pragma once

#include "remotefile/gen2/handles/handle.h"

struct R2VZObjDevice;

// One device or activity: its name, its pages and how its codes are sent.
class R2DKLDevice : public R2DKLHandle {
public:
    struct RFInfo {
        int irFlag = 0;
        int rfFlag = 0;
        int lineCode = 0;
        int baseStationId = 0;

        friend bool operator==(const RFInfo&, const RFInfo&) = default;
    };
    struct PreProgramInfo {
        int classId = 0;
        int setupNumber = 0;
    };

    R2DKLDevice() = default;
    R2DKLDevice(R2DKLFile* file, int deviceId) : R2DKLHandle(file), m_deviceId(deviceId) {}

    explicit operator bool() const { return Record() != nullptr; }
    friend bool operator==(const R2DKLDevice&, const R2DKLDevice&) = default;
    void SetInvalid() { *this = {nullptr, 0}; }

    int DeviceID() const;
    int DeviceGroup() const;
    bool IsDeviceMain() const;
    CString DeviceName() const;
    void SetDeviceName(const CString& name) const;

    int GetCount(bool withHardPage, bool withHiddenPages) const;
    // The hard-button page must come first; the user is told when it does not.
    R2DKLPage AddPage(int id = R2Torv::kAutomaticID) const;
    R2DKLPage AddHardbuttonPage() const;
    bool IsExistingPage(int id) const;
    R2DKLPage GetPage(int id) const;
    R2DKLPage GetHardbuttonPage() const;
    R2DKLPage GetLCDPageByIndex(int index) const;
    std::vector<R2DKLPage> GetPages(bool withHardPage) const;
    bool FindPage(R2DKLPage& page, int id) const;
    bool FindLCDPageByIndex(R2DKLPage& page, int index) const;
    bool FindFirstPage(int& position, R2DKLPage& page, bool withHardPage) const;
    bool FindNextPage(int& position, R2DKLPage& page, bool withHardPage) const;
    R2DKLButton GetButton(int pageId, int buttonId) const;

    // Actions that lead to a deleted page go with it.
    bool DeletePage(int id) const;
    void DeletePages(bool hardPage, bool lcdPages) const;
    // Keeps the id, the group and the name.
    void DeleteAll() const;
    // The other device, which may be of another file, keeps its id and group. Images are not copied.
    bool CopyTo(const R2DKLDevice& other) const;
    // For a copy from another file: references to devices but itself are dropped, for those stayed behind.
    void DropOtherDeviceReferences() const;
    // For a copy from that device of another file: the variables that it uses come along by name, and are made here
    // with their first values when missing.
    bool TakeVariablesFrom(const R2DKLDevice& source) const;

    void SetPunchThrough(int slot, bool enable, int deviceId) const;
    // The device that the slot's keys go to: 0 for none, -1 when this device or the slot is missing.
    int GetPunchThrough(int slot) const;
    void SetRFInfo(const RFInfo& info) const;
    std::optional<RFInfo> GetRFInfo() const;
    bool SetPreProgramInfo(int classId, int setupNumber) const;
    std::optional<PreProgramInfo> GetPreProgramInfo() const;
    // -1 when missing.
    int GetPreProgramedDeviceID() const;

protected:
    friend R2DKLConnector;

    R2VZObjDevice* Record() const;

    int m_deviceId = 0xFFFF;
};

// The same handle, with the attributes that only the wizard keeps.
class R2DKLDeviceEx : public R2DKLDevice {
public:
    enum class PreprogrammedMethod : std::uint8_t { None = 0, BrandAndModel = 1, EnteredCode = 2, ButtonByButton = 3 };
    struct ExtraDevice {
        bool first = false;
        bool second = false;
    };

    using R2DKLDevice::R2DKLDevice;
    R2DKLDeviceEx(const R2DKLDevice& device) : R2DKLDevice(device) {}

    void SetSourceDeviceCategoryTypeName(const CString& name) const;
    CString GetSourceDeviceCategoryTypeName() const;
    void SetSourceDeviceCategoryActivityName(const CString& name) const;
    CString GetSourceDeviceCategoryActivityName() const;
    void SetPreprogrammedBrandName(const CString& name) const;
    CString GetPreprogrammedBrandName() const;
    void SetPreprogrammedModelName(const CString& name) const;
    CString GetPreprogrammedModelName() const;
    void SetProgrammedStatus(int status) const;
    int GetProgrammedStatus() const;
    void SetPreprogrammedMethod(PreprogrammedMethod method) const;
    PreprogrammedMethod GetPreprogrammedMethod() const;
    void SetCatetoryGroupDeviceID(int id) const;
    int GetCatetoryGroupDeviceID() const;
    void SetPreprogrammedDeviceID(int classId) const;
    // -1 when missing.
    int GetPreprogrammedDeviceID() const { return GetPreProgramedDeviceID(); }
    void SetPreprogrammedSetupNumber(int setupNumber) const;
    void SetDeviceLinkID(int id) const;
    int GetDeviceLinkID() const;

    void SetAttrFavoriteDevice(bool on) const;
    bool IsFavoriteDevice() const;
    void SetAttrHelpDevice(bool on) const;
    bool IsHelpDevice() const;
    void SetAttrSlideshowDevice(bool on) const;
    bool IsSlideshowDevice() const;
    // These two take bit 0 of their arguments, so that 2 clears the flag.
    void SetManagedInputs(int value) const;
    bool IsManagedInputs() const;
    void SetFinalizedLayout(bool on) const;
    bool IsFinalizedLayout() const;
    void SetVolumeControlable(bool on) const;
    bool IsVolumeControlable() const;
    void SetExtraDevice(int first, int second) const;
    ExtraDevice GetExtraDevice() const;

    // The first key of this device that selects the given one.
    R2DKLButton FindDeviceButton(int deviceId) const;
    R2DKLMetadataPower GetPowerMetadata() const;
    R2DKLMetadataInputs GetInputsMetadata() const;
};
