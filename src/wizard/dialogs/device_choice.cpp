/*
 * Lets the user pick a device from a list and either copies it over a device of the open setup or
 * hands it to the caller. The shared base fills the list, keeps OK in step with the selection and
 * maps the picked row to a device id; the derived dialogs decide which file is listed and what OK
 * does. The import dialog loads a second file, remembers its path in the registry between runs,
 * and on OK copies the device together with its pictures and variables.
 */
#include "wizard/dialogs/device_choice.h"

#include "platform/encoding.h"
#include "platform/files/disk_file.h"
#include "platform/files/path.h"
#include "platform/prompts.h"
#include "remotefile/gen2/handles/button.h"
#include "remotefile/gen2/handles/page.h"
#include "remotefile/gen2/handles/pictures/graphic.h"
#include "remotefile/gen2/handles/pictures/image.h"
#include "toolkit/settings/registry_manager.h"
#include "wizard/model/remote_file.h"

namespace {

using enum ControlKind;

// The list is sorted, so its rows do not follow the order of devices in the file; ids are kept as
// item data instead.
constexpr DialogItem kImportItems[] = {
    {IDC_STATIC, Label, "Source File:", {7, 7}, {50, 9}},
    {CDlgImportDevice::kSourceLabel, Label, "", {7, 18}, {203, 14}, Style::kBorder},
    {CDlgImportDevice::kBrowseButton, Button, "...", {214, 18}, {20, 14}},
    {IDC_STATIC, Label, "Devices:", {7, 38}, {50, 9}},
    {CDlgDeviceList::kDeviceList, ListBox, "", {7, 49}, {227, 120}, Style::kSorted},
    {IDOK, Button, "Import", {130, 175}, {50, 14}, Style::kDefault},
    {IDCANCEL, Button, "Cancel", {184, 175}, {50, 14}},
};
constexpr DialogTemplate kImportLayout{10104, "Import Device", {241, 196}, kImportItems};

constexpr DialogItem kSelectItems[] = {
    {IDC_STATIC, Label, "Please select a device:", {7, 7}, {200, 9}},
    {CDlgDeviceList::kDeviceList, ListBox, "", {7, 18}, {214, 109}, Style::kSorted},
    {IDOK, Button, "OK", {227, 18}, {50, 14}, Style::kDefault},
    {IDCANCEL, Button, "Cancel", {227, 36}, {50, 14}},
};
constexpr DialogTemplate kSelectLayout{10105, "Change power ON delay for a component", {284, 134}, kSelectItems};

constexpr int kChooseDelay = 500;
// Read in OnInitDialog and written in OnOK, which must use the same name for the path to be found
// again.
constexpr auto kSourceValue = "ImportDeviceFile";

void ShowRegistryError(RegStatus status)
{
    MessageBox(Format("The wizard's settings could not be opened (error %d).", static_cast<int>(status)), "Error",
               Icon::Information);
}

// Pictures of the device's buttons, by page, button and graphic, so that they can follow it into another file.
struct ButtonPicture {
    int page;
    int button;
    int graphic;
    // A handle, from which BringPictures later reads the data and names, so the source file must
    // stay loaded until then.
    R2DKLImage image;
};

constexpr int kGraphicsPerButton = 2;

// Visits both graphics of each button on the device's pages. Those without an image add no entry,
// so a button yields zero to two.
std::vector<ButtonPicture> PicturesOf(const R2DKLDevice& device)
{
    std::vector<ButtonPicture> pictures;
    for (const R2DKLPage& page : device.GetPages(true))
        for (const R2DKLButton& button : page.GetButtons())
            for (int graphic = 0; graphic < kGraphicsPerButton; ++graphic)
                if (const R2DKLImage image = button.GetBtnGraphic(graphic).GetImage(false))
                    pictures.push_back({page.PageID(), button.ButtonMapID(), graphic, image});
    return pictures;
}

// The copy's graphics still name images of the file that it came from.
void BringPictures(const R2DKLDevice& target, const std::vector<ButtonPicture>& pictures)
{
    R2DKLImageList images = target.GetPtrParentFile()->GetImageList();
    for (const auto& [page, buttonId, graphic, source] : pictures) {
        // Finds the counterpart by page and map id, so the device must already have been copied
        // into the target.
        const R2DKLBtnGraphic shown = target.GetButton(page, buttonId).GetBtnGraphic(graphic);
        R2DKLImage image = images.CreateNewImage();
        if (!shown || !image)
            continue;
        const ByteView data = source.GetPtrData();
        image.SetBinaryData(source.GetImageType(), data, source.GetOriginalSize(), source.GetDimension());
        image.SetFileName(source.GetFileName());
        image.SetThemeFileName(source.GetThemeFileName());
        // The check may hand back another image than the one just filled, so the button is linked
        // to its result and not to the new image.
        image = images.DublicateCheck(image);
        shown.SetImage(image);
    }
}

} // namespace

namespace wizard {

TLRegistry::TLRegistry() : m_path(CString("Software\\") + kMakerKey + "\\Setupmate\\") {}

// Opens the key, creating it first if needed. m_key is set on success alone; until then ReadString
// returns nothing and WriteString false.
bool TLRegistry::Open()
{
    const RegistryKey key = RegistryKey::CurrentUser() / m_path;
    if (!key.Exists()) {
        if (const RegStatus status = key.Create(); status != RegStatus::Success) {
            ShowRegistryError(status);
            return false;
        }
    }
    m_key = key;
    return true;
}

std::optional<CString> TLRegistry::ReadString(const CString& name) const
{
    const auto value = m_key ? m_key->Get(name) : std::nullopt;
    // A missing value and one of another type look the same to the caller.
    if (!value || value->type != RegType::String)
        return std::nullopt;
    return value->AsString();
}

bool TLRegistry::WriteString(const CString& name, const CString& value) const
{
    return m_key && m_key->Set(name, RegValue::OfString(value)) == RegStatus::Success;
}

} // namespace wizard

// A selection change switches OK on or off. A double click calls the virtual OnOK, so the derived
// dialog's version runs.
void CDlgDeviceList::OnCommand(const Notification& notification)
{
    if (notification.id == kDeviceList && notification.code == Notice::SelectionChanged)
        EnableDlgItem(IDOK, m_devices.GetCurSel() >= 0);
    else if (notification.id == kDeviceList && notification.code == Notice::DoubleClicked)
        OnOK();
    else
        CDialog::OnCommand(notification);
}

// Replaces the list's content with the file's devices, leaving out main devices. Refilling loses
// the selection, hence OK is disabled at the end.
void CDlgDeviceList::ListDevices(R2DKLFile& file)
{
    m_devices.ResetContent();
    for (const R2DKLDeviceEx device : file.GetDevices(R2Torv::kGroupDevices))
        if (!device.IsDeviceMain())
            m_devices.SetItemData(m_devices.AddString(GetDeviceDescription(device)), device.DeviceID());
    EnableDlgItem(IDOK, false);
}

int CDlgDeviceList::PickedDeviceId() const
{
    const int row = m_devices.GetCurSel();
    return row < 0 ? -1 : m_devices.GetItemData(row);
}

CDlgImportDevice::CDlgImportDevice(R2DKLDevice target) : CDlgDeviceList(kImportLayout), m_target(target) {}

// Tries the file used last time. If there is none, or it no longer loads, a timer asks for one
// shortly afterwards, so that this function can return and the dialog appear before the file
// prompt.
void CDlgImportDevice::OnInitDialog()
{
    wizard::TLRegistry settings;
    const CString remembered = settings.Open() ? settings.ReadString(kSourceValue).value_or("") : CString();
    if (remembered.IsEmpty() || !LoadSourceFile(remembered))
        SetTimer(kChooseTimer, kChooseDelay);
    // Needed for the case where no file was loaded and ListDevices, which also disables OK, has
    // not run.
    EnableDlgItem(IDOK, false);
}

void CDlgImportDevice::OnTimer(int id)
{
    if (id != kChooseTimer)
        return;
    // Stopped before the prompt opens: a modal prompt keeps handling messages, and a running timer
    // would open another one on top.
    KillTimer(kChooseTimer);
    ChooseSourceFile();
}

void CDlgImportDevice::OnCommand(const Notification& notification)
{
    if (notification.id == kBrowseButton && notification.code == Notice::Clicked)
        ChooseSourceFile();
    else
        CDlgDeviceList::OnCommand(notification);
}

// False if the user cancels or the chosen file does not load.
bool CDlgImportDevice::ChooseSourceFile()
{
    const auto path = ChooseFile({.defaultExtension = "*.*", .filter = "Wizard Files (*.duz) |*.duz|", .parent = this});
    return path && LoadSourceFile(*path);
}

// A file that does not load leaves the dialog as it was.
bool CDlgImportDevice::LoadSourceFile(const CString& path)
{
    if (CDiskFile probe; !probe.Open(path))
        return false;
    // Read into a local object first; the members change only after success, so a failed load
    // keeps the earlier file, path and list.
    auto source = std::make_unique<R2DKLFile>();
    source->SetEditorInfoPreset(R2Torv::ProductModel::Converted);
    if (!source->ReadFile(path))
        return false;

    m_source = std::move(source);
    m_sourcePath = path;
    SetDlgItemText(kSourceLabel, TextFromUtf8(FileNameOf(path)));
    // Has to follow the change of m_source, because Import looks up the listed ids in that file.
    ListDevices(*m_source);
    return true;
}

// Imports the picked device, then stores the source path for next time. Settings that cannot be
// opened do not keep the dialog from closing.
void CDlgImportDevice::OnOK()
{
    if (PickedDeviceId() >= 0)
        Import();
    wizard::TLRegistry settings;
    if (settings.Open())
        settings.WriteString(kSourceValue, m_sourcePath);
    EndDialog(IDOK);
}

// The copy keeps the target's name, if it had one, and the receiver through which the remote reaches it. It brings
// its pictures and variables; links to devices that stayed behind would name whatever device has their id here.
void CDlgImportDevice::Import() const
{
    const R2DKLDevice source = m_source ? m_source->GetDevice(PickedDeviceId()) : R2DKLDevice();
    if (!source || !m_target)
        return;
    // Name and receiver are read now because CopyTo overwrites the target.
    const CString name = m_target.DeviceName();
    const auto receiver = m_target.GetRFInfo();
    const std::vector<ButtonPicture> pictures = PicturesOf(source);
    // On the dialog's own copy of the other file, before ids of the two files mix.
    source.DropOtherDeviceReferences();
    if (!source.CopyTo(m_target))
        return;
    // Comes after CopyTo, which creates the buttons that the pictures are attached to.
    BringPictures(m_target, pictures);
    m_target.TakeVariablesFrom(source);
    if (receiver)
        m_target.SetRFInfo(*receiver);
    // A target without a name keeps the one that came with the copy.
    if (!name.IsEmpty())
        m_target.SetDeviceName(name);
}

CDlgSelectDevice::CDlgSelectDevice(R2DKLFile& file) : CDlgDeviceList(kSelectLayout), m_file(file) {}

void CDlgSelectDevice::OnInitDialog()
{
    ListDevices(m_file);
}

// Stays open until a device is picked.
void CDlgSelectDevice::OnOK()
{
    // Without a pick, m_device stays empty and the dialog remains open.
    if (const int id = PickedDeviceId(); id >= 0)
        m_device = m_file.GetDevice(id);
    if (m_device)
        EndDialog(IDOK);
}
