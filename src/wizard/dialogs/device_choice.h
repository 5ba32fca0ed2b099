#pragma once

// Two small dialogs that pick one of the user's devices: in another setup, to import it, or in the open one.

#include "platform/registry.h"
#include "platform/ui/controls/choice_lists.h"
#include "platform/ui/dialog.h"
#include "remotefile/gen2/handles/device.h"
#include "remotefile/gen2/handles/file.h"

namespace wizard {

// The wizard's own settings key below the current user's hive. The toolkit has a class of the same name.
class TLRegistry {
public:
    TLRegistry();

    // With full access; makes the key when it is missing. Tells the user what went wrong.
    bool Open();
    std::optional<CString> ReadString(const CString& name) const;
    bool WriteString(const CString& name, const CString& value) const;
    const CString& Path() const { return m_path; }

private:
    CString m_path;
    std::optional<RegistryKey> m_key;
};

} // namespace wizard

// What both dialogs share: a list of the user's devices, by description, in which a pick enables OK and a double
// click is OK.
class CDlgDeviceList : public CDialog {
public:
    static constexpr int kDeviceList = 2431;

protected:
    using CDialog::CDialog;

    void DoDataExchange() override { DDX_Control(kDeviceList, m_devices); }
    void OnCommand(const Notification& notification) override;

    void ListDevices(R2DKLFile& file);
    // -1 when none is.
    int PickedDeviceId() const;

private:
    CListBox m_devices;
};

// Copies a device of another setup over one of the open setup's devices.
class CDlgImportDevice : public CDlgDeviceList {
public:
    enum ControlId { kSourceLabel = 10014, kBrowseButton = 10012 };
    static constexpr int kChooseTimer = 5;

    // The target is changed in place when the dialog ends with OK.
    explicit CDlgImportDevice(R2DKLDevice target);

    const CString& SourcePath() const { return m_sourcePath; }

private:
    void OnInitDialog() override;
    void OnCommand(const Notification& notification) override;
    void OnTimer(int id) override;
    void OnOK() override;

    bool ChooseSourceFile();
    bool LoadSourceFile(const CString& path);
    void Import() const;

    R2DKLDevice m_target;
    std::unique_ptr<R2DKLFile> m_source;
    CString m_sourcePath;
};

// Picks a device of the open setup.
class CDlgSelectDevice : public CDlgDeviceList {
public:
    explicit CDlgSelectDevice(R2DKLFile& file);

    // Valid after OK.
    const R2DKLDevice& GetDevice() const { return m_device; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    R2DKLFile& m_file;
    R2DKLDevice m_device;
};
