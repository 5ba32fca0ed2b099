#pragma once

#include "remotefile/gen2/handles/base_stations.h"
#include "wizard/dialogs/expanding_dialog.h"
#include "wizard/dialogs/list_controls.h"

// Asks for a receiver's name.
class TDlgBaseStationName : public CDialog {
public:
    static constexpr int kNameEdit = 10001;

    explicit TDlgBaseStationName(CString name);
    const CString& GetName() const { return m_name; }

private:
    void OnInitDialog() override;
    void OnCommand(const Notification& notification) override;
    void OnOK() override;

    CString m_name;
};

// Lets the user say how the remote reaches each device: by IR or RF, through which receiver and on which flasher
// line. Adding, renaming and deleting a receiver change the file at once; what is chosen in the cells reaches it
// only with "Close".
class CDlgRFSetup : public TDialogExpanding {
public:
    enum ControlId {
        kDeviceList = 2431,
        kReceiversButton = 2299,
        kReceiversFrame = 2451,
        kReceiverList = 2416,
        kAddButton = 2548,
        kRenameButton = 2298,
        kDeleteButton = 2492,
    };

    explicit CDlgRFSetup(R2DKLFile& file);

private:
    struct DeviceRow {
        int receiverId = 0; // by id: a file's names can be empty or alike
        bool lineChosen = false;
    };

    void DoDataExchange() override;
    void OnInitDialog() override;
    void OnCommand(const Notification& notification) override;
    void OnOK() override;

    void AdoptOrphans();
    void AddDeviceRow(const R2DKLDevice& device);
    void AddReceiverRow(const R2DKLBaseStation& station);
    void RefreshReceiverColumn();
    CStringArray ReceiverNames() const;

    void NoteChoice(DeviceRow& row, const Notification& edit) const;
    void EditDeviceCell(int row, int column);
    void EditReceiverCell(int row, int column);
    void AddReceiver();
    void RenameReceiver();
    void DeleteReceiver();
    void StoreReceiver(int row);
    void StoreDevice(int row);

    R2DKLFile& m_file;
    const R2DKLBaseStations m_stations;
    TListCtrlUniversal m_devices;
    TListCtrlUniversal m_receivers; // in file order
    std::vector<DeviceRow> m_deviceRows;
};
