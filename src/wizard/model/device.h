#pragma once

#include "builder/button_layout.h"

class CWizardYKF34;

// The most inputs that the movie lists for a device.
constexpr int kInputRowCount = 20;

// A device or activity of the open file, and how it is mirrored in the movie. Buttons go by the movie's indexes.
// Without such a device the handle is unbound: edits change nothing and the movie gets empty texts.
class CWDevice : public R2DKLDeviceEx {
public:
    CWDevice(CWizardYKF34& wizard, int deviceId);
    // A device outside the open file, such as a copy, shown in the movie as the device of its id would be.
    CWDevice(CWizardYKF34& wizard, const R2DKLDevice& device) : R2DKLDeviceEx(device), m_wizard(&wizard) {}
    // The device that is being programmed.
    static CWDevice Load(CWizardYKF34& wizard);

    const R2DKLDeviceEx& GetDeviceEx() const { return *this; }
    CString GetDeviceName() const { return DeviceName(); }
    CString GetThemeName() const;
    // The button that selects it in its menu; an activity's holds its macro.
    R2DKLButton GetDeviceButton() const;
    R2DKLActionList GetMacro(bool create) const { return GetDeviceButton().GetBeforeActionList(create); }
    bool SetDeviceIconFileName(const CString& fileName, bool overwrite) const;

    CString GetSourceDeviceType() const { return GetSourceDeviceCategoryTypeName(); }
    // Naming the category that the device has already keeps what the user has changed since.
    void SetSourceDeviceType(const CString& categoryName) const;
    void CreateDefaultCategory() const;
    // Replaces all buttons by those of the device's code set. False, changing nothing, when the database lacks it.
    bool DoPreprogramDevice() const;

    R2DKLButton GetButtonByWizardButtonIndex(int index, bool create) const;
    // For an index as the movie gives it; anything but a number names no button.
    R2DKLButton GetButtonByWizardButtonIndex(const CString& index, bool create) const;
    bool OnFlashButtonSwapEvent(const CString& from, const CString& to) const;
    void CreatePageNine() const;
    void ButtonsBadmark(bool mark) const;
    int GetBadMarkCount() const;

    // To the movie.
    void SetVariableCurrentDeviceName(const std::optional<CString>& name = {}) const;
    void SetVariableThemeName(const std::optional<CString>& theme = {}) const;
    void SetVariableFunctionNamesEx(int count, bool fit) const;
    void SetVariableFunctionNames91(bool fit) const { SetVariableFunctionNamesEx(kButtonIndexCount, fit); }
    void SetVariableFunctionIcons(bool withTheme, int count = kLcdButtonCount) const;
    void SetVariableBadMark(bool invert) const;
    void SetVariableHidePages() const;
    void SetVariableMetaInputs(std::string_view prefix = "flob.ls_li") const;
    void SetVariableMetaInputsText(std::string_view prefix) const;

    // From the movie. Those with a result answer how many are marked or hidden.
    void GetVariableFunctionNamesEx(int count) const;
    void GetVariableFunctionIcons() const;
    int GetVariableBadMark() const;
    int GetVariableHidePages() const;
    void GetVariableMetaInputsText(std::string_view prefix) const;

private:
    void SetDefaultPowerMetadata() const;

    CWizardYKF34* m_wizard;
};

// The buttons of a device by the names that the movie shows, so that a name chosen there leads back to its button.
class CFunctionNameHandler {
public:
    void LoadFromDevice(const CWDevice& device);
    // Where names repeat, they are shown with their indexes: "INPUT(3)".
    void SetVariableButtonNames(CWizardYKF34& wizard) const;
    // How the button is named in the movie; empty for one that is not listed.
    CString GetShownName(const R2DKLButton& button) const;
    R2DKLButton GetButtonByName(const CString& name, const R2DKLDevice& device) const;

private:
    struct Entry {
        int index;
        R2ButtonAddress address;
        std::array<CString, 3> texts; // "name", "name(index)", "(index)name"
        bool numbered = false;
    };

    std::vector<Entry> m_entries;
};
