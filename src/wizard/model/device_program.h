#pragma once

#include "irdb/catalog/models.h"
#include "wizard/model/device.h"
#include "wizard/model/slots.h"
#include "wizard/model/string_array_ex.h"

// Which devices a name list takes, and how it names them. Main and slideshow devices are never listed.
struct DeviceListOptions {
    bool allGroups = false;
    bool longNames = false;
    bool favoritesOnly = false;
    bool withFavorites = false;
    bool managedInputsOnly = false;
};

// One of the two menus, and the walk that sets up its entries one after another.
class CWDeviceProgram {
public:
    explicit CWDeviceProgram(CWizardYKF34& wizard, ListKind kind = ListKind::Devices) : m_wizard(wizard), m_kind(kind)
    {
    }

    CWDevice At(int slot) const { return {m_wizard, IsSlot(slot) ? DeviceIdAt(m_kind, slot) : 0}; }
    CWDevice GetProgrammingDevice() const { return CWDevice::Load(m_wizard); }
    CString GetThemeName() const;
    // Names, made unique, with their device ids.
    CStringArrayEx GetDeviceNameListEx2(DeviceListOptions options) const;
    // Exchanges two slots, or moves an entry to a free one.
    bool OnFlashSwapEvent(const CString& from, const CString& to) const;

    // The first slot whose status is 0, or holds all bits of any other status.
    std::optional<int> FindProgrammingStatus(int status) const;
    bool IsHasUnprogrammedDevice() const { return NextToProgram().has_value(); }
    // Interrupted entries start again. Answers whether anything is left to do.
    bool StartProgrammingDevice() const;
    bool SetUnprogrammedToNowProgramimg() const;
    bool SetCompleteProgrammingDevice() const;

    // Theme, names and icons: all that the picture of the menu needs.
    void SetVariableMenuPicture() const;
    void SetVariableTheme_Devices() const;
    void SetVariableDeviceNames(bool fit) const;
    void SetVariableDeviceNames(const CStringArrayEx& list) const;
    void SetVariableDeviceNames_Combo(const CStringArrayEx& list) const;
    void SetVariableDeviceIcons(bool completesBatch) const;
    void SetVariableProgrammingStatus() const;

protected:
    CWizardYKF34& m_wizard;

private:
    std::optional<int> NextToProgram() const;

    ListKind m_kind;
};

class CWDeviceActivities : public CWDeviceProgram {
public:
    explicit CWDeviceActivities(CWizardYKF34& wizard) : CWDeviceProgram(wizard, ListKind::Activities) {}

    void DeleteAllActivities() const;
};

// The choice of brand and model for the device that is being programmed.
class CWDeviceManual : public CWDeviceProgram {
public:
    struct Match {
        CString name; // empty when nothing comes close
        bool exact = false;
    };

    explicit CWDeviceManual(CWizardYKF34& wizard) : CWDeviceProgram(wizard) {}

    // Every name has a "|" before and after it.
    CString GetBrandList() const;
    CString GetModelList() const;
    Match SerachBrandName(const CString& text) const;
    Match SerachModelName(const CString& text) const;

    CString GetBrandName() const { return GetProgrammingDevice().GetPreprogrammedBrandName(); }
    CString GetModelName() const { return GetProgrammingDevice().GetPreprogrammedModelName(); }
    void SetBrandName(const CString& name) const;
    // Also stores the model's code set. False for a model that the brand does not have.
    bool SetModelName(const CString& model) const;

private:
    int ListingClass() const;
    int CodeClass() const;
    CStringArray Brands() const;
    CStringArray Models() const;
};
