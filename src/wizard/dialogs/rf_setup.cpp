/*
 * Fills one list with the file's devices and one with its receivers, lets their cells be edited
 * through drop-down lists, and writes the cells back on OK. A cell's text is the only record of
 * most choices: the Store methods turn it back into a number by its position in the table that
 * offered it. Receivers are the exception, since their names may be alike, so m_deviceRows keeps
 * an id for each device row. At least one receiver must exist throughout, because devices without
 * a valid one fall back to the first.
 */
#include "wizard/dialogs/rf_setup.h"

#include "platform/ui/controls/edit.h"
#include "remotefile/gen2/handles/device.h"
#include "remotefile/gen2/handles/file.h"

namespace {

using enum ControlKind;
using enum CDlgRFSetup::ControlId;

constexpr DialogItem kNameItems[] = {
    {IDC_STATIC, Label, "Basestation Name;", {7, 6}, {199, 9}},
    {TDlgBaseStationName::kNameEdit, Edit, "", {7, 17}, {199, 14}},
    {IDOK, Button, "OK", {102, 37}, {50, 14}, Style::kDefault},
    {IDCANCEL, Button, "Cancel", {156, 37}, {50, 14}},
};
constexpr DialogTemplate kNameLayout{10002, "Enter Name", {213, 57}, kNameItems};

constexpr DialogItem kSetupItems[] = {
    {IDC_STATIC, Label, "Devices:", {7, 6}, {100, 9}},
    {kDeviceList, List, "", {7, 17}, {360, 126}, Style::kSingleSelection},
    {kReceiversButton, Button, "Receivers", {7, 149}, {62, 14}},
    {2874, Label, "Sender ID\n(debug)", {80, 147}, {40, 18}, Style::kHidden},
    {2494, ComboBox, "", {122, 149}, {50, 14}, Style::kHidden},
    {IDCANCEL, Button, "Cancel", {263, 149}, {50, 14}, Style::kHidden},
    {IDOK, Button, "Close", {317, 149}, {50, 14}, Style::kDefault},
    {kReceiversFrame, Group, "", {0, 169}, {374, 99}},
    {IDC_STATIC, Label, "Receivers:", {7, 171}, {100, 9}},
    {kReceiverList, List, "", {7, 182}, {304, 84}, Style::kSingleSelection},
    {kAddButton, Button, "Add", {317, 182}, {50, 14}},
    {kRenameButton, Button, "Rename", {317, 200}, {50, 14}},
    {kDeleteButton, Button, "Delete", {317, 218}, {50, 14}},
    {IDC_STATIC, Label, "To address ports 7-12, use the new RFID#\x92s (10 through 1F).", {7, 271}, {360, 9}},
};
// The reduced dialog ends at the top of the receivers' frame, at 169. A control that is to stay in
// view there must end above it, as the row of buttons does at 149 + 14 = 163.
constexpr DialogTemplate kSetupLayout{10000, "RF Setup", {374, 286}, kSetupItems};

enum DeviceColumn { kSignalColumn = 1, kReceiverColumn, kFlashersColumn };
enum ReceiverColumn { kNameColumn, kIdColumn, kBlasterColumn };

// A signal's index, plus one, is these bits.
constexpr int kIrBit = 1;
// "RF" has index 1 in kSignals, so 1 + 1 = 2 is the RF bit alone; "IR & RF" gives 2 + 1 = 3, both
// bits.
constexpr int kRfBit = 2;
const CStringArray kSignals{"IR", "RF", "IR & RF"};
const CStringArray kBlasterStates{"ON", "OFF"};

constexpr std::array kLineCodes{0x9F, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x80};
const CStringArray kLongLines{"All",    "Line 1", "Line 2", "Line 3",  "Line 4",  "Line 5",  "Line 6",
                              "Line 7", "Line 8", "Line 9", "Line 10", "Line 11", "Line 12", "None"};
const CStringArray kShortLines(kLongLines.begin(), kLongLines.begin() + 7);

constexpr int kRfIdCount = 32;
constexpr int kFirstIdWithLongLines = 16;

CString RfIdText(int id)
{
    // In hexadecimal, as in the note at the foot of the dialog: 16 is "ID 10" and 31 is "ID 1F".
    return Format("ID %X", id);
}

CStringArray RfIdTexts()
{
    // A text's position is its id, which lets FindCellOption's result serve directly as the number
    // to store.
    CStringArray texts;
    for (int id = 0; id < kRfIdCount; ++id)
        texts.push_back(RfIdText(id));
    return texts;
}

CString ShownName(const R2DKLBaseStation& station)
{
    return station.GetName().IsEmpty() ? "Unnamed" : station.GetName();
}

// A stored flag may be any number, and keeps it for as long as it stays on.
int Switched(int flag, bool on)
{
    // With 5 stored, on keeps 5 and off gives 0; with 0 stored, on gives 1.
    return (flag != 0) == on ? flag : on;
}

} // namespace

TDlgBaseStationName::TDlgBaseStationName(CString name) : CDialog(kNameLayout), m_name(std::move(name)) {}

void TDlgBaseStationName::OnInitDialog()
{
    auto& edit = static_cast<CEdit&>(*GetDlgItem(kNameEdit));
    EnableDlgItem(IDOK, false);
    edit.SetWindowText(m_name);
    edit.SelectAll();
    edit.SetFocus();
}

void TDlgBaseStationName::OnCommand(const Notification& notification)
{
    // Blanks alone do not enable OK. The trimming serves this test only: OnOK takes the text as it
    // was typed.
    if (notification.code == Notice::TextChanged)
        EnableDlgItem(IDOK, !GetDlgItemText(kNameEdit).Trimmed().IsEmpty());
    CDialog::OnCommand(notification);
}

void TDlgBaseStationName::OnOK()
{
    m_name = GetDlgItemText(kNameEdit);
    CDialog::OnOK();
}

CDlgRFSetup::CDlgRFSetup(R2DKLFile& file) : TDialogExpanding(kSetupLayout), m_file(file), m_stations(file)
{
    // TDialogExpanding reads these when its OnInitDialog runs, so they are set here, ahead of any
    // window.
    m_expandButtonId = kReceiversButton;
    m_dividerId = kReceiversFrame;
    m_textWhenReduced = "Receivers >";
    m_textWhenExpanded = "Receivers <";
}

void CDlgRFSetup::DoDataExchange()
{
    DDX_Control(kDeviceList, m_devices);
    DDX_Control(kReceiverList, m_receivers);
}

void CDlgRFSetup::OnInitDialog()
{
    // Must come before AdoptOrphans and RefreshReceiverColumn, which both take the receiver at
    // index 0 for granted.
    if (m_stations.GetCount() == 0)
        m_stations.AddBaseStation("Default");
    AdoptOrphans();
    TDialogExpanding::OnInitDialog();

    for (TListCtrlUniversal* const list : {&m_devices, &m_receivers}) {
        list->ShowGridLines();
        list->SetRowHeight(TListCtrlUniversal::GetComboRowHeight());
    }
    m_devices.InsertColumn("Device", HorzAlign::Center, 100);
    m_devices.InsertColumn("Signal", HorzAlign::Left, 80);
    m_devices.InsertColumn("Receiver", HorzAlign::Left, 110);
    m_devices.InsertColumn("Flashers", HorzAlign::Left, 80);
    m_deviceRows.clear();
    for (const R2DKLDevice& device : m_file.GetDevices(R2Torv::kGroupDevices))
        if (!device.IsDeviceMain())
            AddDeviceRow(device);
    RefreshReceiverColumn();

    m_receivers.InsertColumn("Name", HorzAlign::Center, 100);
    m_receivers.InsertColumn("Receiver ID", HorzAlign::Center, 100);
    m_receivers.InsertColumn("IR Blaster", HorzAlign::Left, 120);
    for (int index = 0; index < m_stations.GetCount(); ++index)
        AddReceiverRow(m_stations.GetBaseStationAt(index));
}

// Gives every device whose receiver is not in the file the first one.
void CDlgRFSetup::AdoptOrphans()
{
    // Goes through more devices than the list shows, which leaves out main devices, so that those
    // do not keep the id of a deleted receiver.
    for (const R2DKLDevice& device : m_file.GetDevices()) {
        auto info = device.GetRFInfo();
        if (info && !m_stations.IsExisting(info->baseStationId)) {
            info->baseStationId = m_stations.GetBaseStationAt(0).GetObjectID();
            device.SetRFInfo(*info);
        }
    }
}

void CDlgRFSetup::AddDeviceRow(const R2DKLDevice& device)
{
    const R2DKLDevice::RFInfo info = device.GetRFInfo().value_or(R2DKLDevice::RFInfo{});
    // A device with neither flag shows as "IR", since an index of 0 - 1 would lie outside the
    // table. Closing with OK then turns its IR flag on.
    const int signal = std::max((info.irFlag ? kIrBit : 0) | (info.rfFlag ? kRfBit : 0), kIrBit);
    const auto line = std::ranges::find(kLineCodes, info.lineCode);

    const int row = m_devices.AddStringEx(device.DeviceName(), device.DeviceID());
    m_devices.SetItemText(row, kSignalColumn, kSignals[signal - 1]);
    m_devices.SetItemText(row, kFlashersColumn, kLongLines[line == kLineCodes.end() ? 0 : line - kLineCodes.begin()]);
    // Entries are found by list row, so one must be added for each row, in the same order.
    m_deviceRows.push_back({info.baseStationId});
}

void CDlgRFSetup::AddReceiverRow(const R2DKLBaseStation& station)
{
    // A receiver without this information gets no row, though ReceiverNames still offers it to the
    // devices.
    if (const auto info = station.GetInfo()) {
        const int row = m_receivers.AddStringEx(station.GetName(), station.GetObjectID());
        m_receivers.SetItemText(row, kIdColumn, RfIdText(info->rfId));
        m_receivers.SetItemText(row, kBlasterColumn, info->irBlaster ? kBlasterStates.front() : kBlasterStates.back());
    }
}

void CDlgRFSetup::RefreshReceiverColumn()
{
    for (int row = 0; row < m_devices.GetCount(); ++row) {
        int& id = m_deviceRows[row].receiverId;
        // Covers devices whose receiver has just been deleted, and those without RF information,
        // whose id is only a default. The reference makes the replacement last in m_deviceRows,
        // from where StoreDevice takes it.
        if (!m_stations.IsExisting(id))
            id = m_stations.GetBaseStationAt(0).GetObjectID();
        m_devices.SetItemText(row, kReceiverColumn, ShownName(m_stations.GetBaseStation(id)));
    }
}

CStringArray CDlgRFSetup::ReceiverNames() const
{
    // Leaves no receiver out and keeps the file's order, because NoteChoice passes the index of
    // the chosen name to GetBaseStationAt.
    CStringArray names;
    for (int index = 0; index < m_stations.GetCount(); ++index)
        names.push_back(ShownName(m_stations.GetBaseStationAt(index)));
    return names;
}

void CDlgRFSetup::OnCommand(const Notification& notification)
{
    const int row = notification.item;
    // A cancelled edit comes without a text and leaves the row's record alone.
    if (notification.code == Notice::EndLabelEdit && notification.id == kDeviceList && notification.text)
        NoteChoice(m_deviceRows.at(row), notification);
    if (notification.code != Notice::Clicked)
        return;

    switch (notification.id) {
    case kDeviceList:
        return EditDeviceCell(row, notification.subItem);
    case kReceiverList:
        return EditReceiverCell(row, notification.subItem);
    case kAddButton:
        return AddReceiver();
    case kRenameButton:
        return RenameReceiver();
    case kDeleteButton:
        return DeleteReceiver();
    default:
        return TDialogExpanding::OnCommand(notification);
    }
}

// Records what the cell's text cannot tell. The editor preselects the first name that matches, so
// with two receivers called "Unnamed" and a device on the second, closing it untouched reports the
// first one's index. Comparing the text with the name already shown keeps the device on its own
// receiver.
void CDlgRFSetup::NoteChoice(DeviceRow& row, const Notification& edit) const
{
    if (edit.subItem == kFlashersColumn)
        row.lineChosen = true;
    else if (edit.subItem == kReceiverColumn && *edit.text != ShownName(m_stations.GetBaseStation(row.receiverId)))
        row.receiverId = m_stations.GetBaseStationAt(edit.data).GetObjectID();
}

void CDlgRFSetup::EditDeviceCell(int row, int column)
{
    if (column == kSignalColumn) {
        m_devices.EditCellWithCombo(row, column, kSignals);
    } else if (column == kReceiverColumn) {
        m_devices.EditCellWithCombo(row, column, ReceiverNames());
    } else if (column == kFlashersColumn) {
        // The ID is read from the receiver's cell, not from the file, so that a change not yet
        // stored already counts. "ID F" is 15 and offers the short list, "ID 10" is 16 and offers
        // the long one.
        const int receiverRow = m_receivers.FindItemData(-1, m_deviceRows[row].receiverId);
        const int rfId = m_receivers.FindCellOption(receiverRow, kIdColumn, RfIdTexts());
        m_devices.EditCellWithCombo(row, column, rfId >= kFirstIdWithLongLines ? kLongLines : kShortLines);
    }
}

void CDlgRFSetup::EditReceiverCell(int row, int column)
{
    // Names are changed through RenameReceiver alone, which checks them against the other
    // receivers.
    if (column != kNameColumn)
        m_receivers.EditCellWithCombo(row, column, column == kIdColumn ? RfIdTexts() : kBlasterStates);
}

void CDlgRFSetup::AddReceiver()
{
    TDlgBaseStationName dialog("");
    // A name that the list already finds is dropped without a message. No device can use the new
    // receiver yet, so the receiver column needs no refresh.
    if (dialog.DoModal() == IDOK && m_receivers.FindString(-1, dialog.GetName()) < 0)
        AddReceiverRow(m_stations.AddBaseStation(dialog.GetName()));
}

void CDlgRFSetup::RenameReceiver()
{
    if (m_receivers.GetSelectedItemCount() != 1)
        return;
    TDlgBaseStationName dialog(m_receivers.GetSelectedItemText(kNameColumn));
    // Confirming the old name unchanged also ends here, as that name exists.
    if (dialog.DoModal() != IDOK || m_stations.IsExisting(dialog.GetName()))
        return;
    const R2DKLBaseStation station = m_stations.GetBaseStation(m_receivers.GetSelectedItemData());
    station.SetName(dialog.GetName());
    m_receivers.SetItemText(m_receivers.GetCurSel(), kNameColumn, station.GetName());
    RefreshReceiverColumn();
}

void CDlgRFSetup::DeleteReceiver()
{
    // The last receiver cannot be deleted, for the devices would have none to fall back to.
    if (m_receivers.GetSelectedItemCount() != 1 || m_stations.GetCount() <= 1)
        return;
    m_stations.GetBaseStation(m_receivers.GetSelectedItemData()).DeleteThis();
    m_receivers.DeleteString(m_receivers.GetCurSel());
    // Both calls are needed: the first mends the devices in the file, the second the ids in
    // m_deviceRows, which would otherwise put the deleted receiver back into the devices on OK.
    AdoptOrphans();
    RefreshReceiverColumn();
}

void CDlgRFSetup::OnOK()
{
    for (int row = 0; row < m_receivers.GetCount(); ++row)
        StoreReceiver(row);
    for (int row = 0; row < m_devices.GetCount(); ++row)
        StoreDevice(row);
    TDialogExpanding::OnOK();
}

void CDlgRFSetup::StoreReceiver(int row)
{
    const R2DKLBaseStation station = m_stations.GetBaseStation(m_receivers.GetItemData(row));
    const auto stored = station.GetInfo();
    if (!stored)
        return;
    // An ID outside 0 to 31 has no text in the table, so it gives -1 and the stored one is kept.
    // Stored as 32, for example, it shows as "ID 20".
    const int rfId = m_receivers.FindCellOption(row, kIdColumn, RfIdTexts());
    station.SetInfo(rfId >= 0 ? rfId : stored->rfId,
                    Switched(stored->irBlaster, m_receivers.FindCellOption(row, kBlasterColumn, kBlasterStates) == 0));
}

void CDlgRFSetup::StoreDevice(int row)
{
    const R2DKLDevice device = m_file.GetDevice(m_devices.GetItemData(row));
    const auto stored = device.GetRFInfo();
    if (!stored)
        return;
    // The inverse of AddDeviceRow: the position plus one is the set of bits.
    const int signal = m_devices.FindCellOption(row, kSignalColumn, kSignals) + 1;
    // A line that the table lacks shows as "All", but stays what it was until the user picks one.
    const bool knownLine = std::ranges::find(kLineCodes, stored->lineCode) != kLineCodes.end();
    // Once the user has picked a line the cell decides, even for a code that the table lacks:
    // picking "All" then stores 0x9F.
    const int line = knownLine || m_deviceRows[row].lineChosen
                         ? kLineCodes.at(m_devices.FindCellOption(row, kFlashersColumn, kLongLines))
                         : stored->lineCode;
    device.SetRFInfo({Switched(stored->irFlag, signal & kIrBit), Switched(stored->rfFlag, signal & kRfBit), line,
                      m_deviceRows[row].receiverId});
}
