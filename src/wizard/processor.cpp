/*
 * Makes the changes that touch the document, its settings and the menu buttons together: opening
 * and emptying files, adding and deleting devices, and choosing which device gives sound and
 * picture. A device id follows from list kind and slot, and the button that opens the device sits
 * at the same slot in the main menu of that kind, so adding and deleting treat the two as a pair.
 * The audio and TV roles are ids in the config, with 0 for none; DeleteDevice clears them, and the
 * getters fall back to the first device of the class.
 */
#include "wizard/processor.h"

#include "irdb/ids.h"
#include "platform/files/file_system.h"
#include "platform/files/path.h"
#include "toolkit/file_ex.h"
#include "wizard/dialogs/help_window.h"
#include "wizard/engine/command_parser.h"

#include <algorithm>

namespace {

// The remote keeps track of the inputs of the first twenty devices only.
constexpr int kLastManagedDeviceId = 20;
constexpr int kUsualInterstepDelay = 300;

} // namespace

// m_box is built from m_movie, which relies on the header declaring m_movie first: members are
// initialised in the order of declaration, whatever the order here.
CWizardProcessor::CWizardProcessor(CWizardYKF34& owner, CWnd* mainWindow, MovieVariables& movie)
    : m_owner(owner), m_mainWindow(mainWindow), m_movie(movie), m_box(m_movie),
      m_slideHelp(std::make_unique<CDlgWizardHelp>()), m_systemHelp(std::make_unique<CDlgWizardHelp>()),
      m_parser(std::make_unique<CWizardCommandParser>(owner))
{
    m_file.SetEditorInfoPreset(R2Torv::ProductModel::Wizard);
    // The file gets a pointer to m_config, which is declared before m_file and so is destroyed
    // after it.
    m_file.SetWizardClass(&m_config);
    m_categories.Load();
}

// Defined here because the header only forward-declares the classes that the unique_ptr members
// hold, and deleting them needs the full types.
CWizardProcessor::~CWizardProcessor() = default;

void CWizardProcessor::HideHelp()
{
    m_slideHelp->Hide();
}

void CWizardProcessor::SetVariableModelText(const CString& name, const CString& text)
{
    m_movie.SetVariable(name, text.Replaced("<MODEL>", m_owner.GetModelName()));
}

bool CWizardProcessor::OpenFile(const CString& path)
{
    const auto content = ReadWholeFile(path);
    if (!content) {
        TLFileEx::Msg_FileOpenError(path);
        return false;
    }
    // Tried on a spare file first, since a failed read empties the one that it reads into.
    if (!R2DKLFile().ReadFromMemory(*content)) {
        TLFileEx::Msg_FileReadingError(path);
        return false;
    }
    m_config.ResetSettings(true);
    m_file.ReadFromMemory(*content);
    m_file.CompletePages();
    SetFilePath(path);
    return true;
}

void CWizardProcessor::NewFile()
{
    m_config.ResetSettings(false);
    m_file.DeleteAll();
    SetFilePath("");
}

void CWizardProcessor::SetFilePath(const CString& path)
{
    filePath = path;
    fileTitle = FileNameOf(path);
}

CWDevice CWizardProcessor::AddDevice(int slot, ListKind kind, const CString& name)
{
    const int id = DeviceIdAt(kind, slot);
    // AddActivity passes -1 when the list is full; that ends here, before the file is touched, and
    // the caller gets a device with id 0.
    if (!IsSlot(slot) || !m_file.AddDevice(GroupOf(kind), ListSafe(name), id))
        return {m_owner, 0};
    const CWDevice device(m_owner, id);
    ResetDevicePages(device);
    device.GetInputsMetadata().SetInterstepDelay(kUsualInterstepDelay);

    const R2DKLButton button = device.GetDeviceButton();
    // Read back from the device rather than taken from the argument, so that the button shows the
    // name after ListSafe.
    button.SetButtonName(device.DeviceName());
    const R2DKLActionList macro = button.GetBeforeActionList(true);
    // The button may have been there already with steps of its own; clearing them leaves the page
    // jump as the only one.
    macro.DeleteAll();
    macro.AddActionGeneric().SetAction_PageJump(id, R2Torv::kFirstLCDPage);
    device.SetDeviceIconFileName("auxillary.png", true);
    return device;
}

CWDevice CWizardProcessor::AddActivity(const CString& name)
{
    const auto slot = m_file.FindFreeSlot(ListKind::Activities);
    if (!slot)
        m_box.ShowNotice("Reached the 24 device limit");
    return AddDevice(slot.value_or(-1), ListKind::Activities, name);
}

void CWizardProcessor::DeleteDevice(const R2DKLDevice& device)
{
    if (!device)
        return;
    const int id = device.DeviceID();
    // Ids follow from slots, so a device added later can get this id again; without the reset it
    // would inherit the role.
    for (std::int16_t* role : {&m_config.audioDeviceId, &m_config.tvDeviceId})
        if (*role == id)
            *role = 0;
    // Activities linked to the device go first. They are of another group, so the recursion stops
    // after one level.
    if (device.DeviceGroup() == R2Torv::kGroupDevices)
        for (const R2DKLDeviceEx& activity : m_file.GetMenuDevices(ListKind::Activities))
            if (activity.GetDeviceLinkID() == id && activity.DeviceID() != id)
                DeleteDevice(activity);
    // The button is found through the device, so it has to go before the device does.
    ResetOrDeleteButton(CWDevice(m_owner, id).GetDeviceButton());
    m_file.DeleteDevice(id);
}

R2DKLButton CWizardProcessor::GetDeviceButton(int slot, ListKind kind)
{
    if (!IsSlot(slot))
        return {};
    const R2DKLButton button =
        EnsureButton(m_file.GetMainDevice(kind), ButtonIDToPageAndButton(R2Torv::kFirstSoftButton + slot));
    // Set on each call, so that a button that existed before also points to the device of this
    // slot.
    button.SetDeviceButton(true, DeviceIdAt(kind, slot));
    return button;
}

void CWizardProcessor::UpdateActivitiesHardButton()
{
    const R2DKLDevice menu = m_file.GetMainDevice(ListKind::Activities);
    const R2DKLActionList actions =
        EnsureButton(menu, {R2Torv::kHardButtonPage, db_button::kPowerOn}).GetBeforeActionList(true);
    // The key is emptied even when there is no activity to start. It refers to the activity that
    // is first now, so a change at the front of the list needs another call.
    actions.DeleteAll();
    if (const auto activities = m_file.GetMenuDevices(ListKind::Activities); !activities.empty()) {
        const R2DKLButton first = CWDevice(m_owner, activities.front().DeviceID()).GetDeviceButton();
        actions.AddActionGeneric().SetAction_Alias(first);
    }
}

// 0 when there is none.
int CWizardProcessor::FirstDeviceOfClass(int classId, bool needsVolume)
{
    for (const R2DKLDeviceEx& device : m_file.GetMenuDevices(ListKind::Devices))
        if (device.GetPreprogrammedDeviceID() == classId && (!needsVolume || device.IsVolumeControlable()))
            return device.DeviceID();
    return 0;
}

CWDevice CWizardProcessor::GetAudioDevice()
{
    // A missing choice is replaced in the config too, so this getter can change the settings;
    // GetTVDevice only answers with its substitute.
    if (const int first = FirstDeviceOfClass(device_class::kAudio);
        first != 0 && !m_file.IsExistingDevice(m_config.audioDeviceId))
        m_config.audioDeviceId = first;
    return {m_owner, m_config.audioDeviceId};
}

CWDevice CWizardProcessor::GetTVDevice()
{
    const bool chosen = m_file.IsExistingDevice(m_config.tvDeviceId);
    return {m_owner, chosen ? m_config.tvDeviceId : FirstDeviceOfClass(device_class::kTv)};
}

void CWizardProcessor::UpdateAudioAndTVDevices()
{
    // Stricter than GetAudioDevice: the substitute must also have a volume that can be controlled,
    // and 0 is stored when no device fits.
    if (!m_file.IsExistingDevice(m_config.audioDeviceId))
        m_config.audioDeviceId = FirstDeviceOfClass(device_class::kAudio, true);
    if (!m_file.IsExistingDevice(m_config.tvDeviceId))
        m_config.tvDeviceId = FirstDeviceOfClass(device_class::kTv);
}

void CWizardProcessor::ApplyPunchThrough(const R2DKLDeviceEx& activity)
{
    // Stays 0 when no mode below finds a device, and the punch-through is then switched off.
    int target = 0;
    if (m_config.punchThrough == PunchThrough::AudioDevice)
        target = GetAudioDevice().DeviceID();
    // Without an amplifier, the sound comes from the TV.
    if (m_config.punchThrough == PunchThrough::TvDevice ||
        (m_config.punchThrough == PunchThrough::AudioDevice && target == 0))
        target = GetTVDevice().DeviceID();
    if (m_config.punchThrough == PunchThrough::ChosenEach)
        target = activity.GetDeviceLinkID();
    activity.SetPunchThrough(kVolumePunchThrough, target != 0, target);
}

CWizardProcessor::ManagedInputLists CWizardProcessor::GetManagedInputDeviceLists()
{
    // Names are unique across both lists, since the movie moves them from one to the other.
    CStringArrayEx all;
    ManagedInputLists lists;
    for (const R2DKLDeviceEx& device : m_file.GetMenuDevices(ListKind::Devices)) {
        const int id = device.DeviceID();
        // AddUnique may alter the name, so it is fetched back by id: of two devices called "TV",
        // the second is listed as "TV (2)" even if they end up in different lists.
        all.AddUnique(device.DeviceName(), id);
        (device.IsManagedInputs() ? lists.managed : lists.unmanaged).Add(all.GetStringByData(id), id);
    }
    return lists;
}

std::vector<int> CWizardProcessor::GetManagedInputDeviceOrder()
{
    std::vector<int> ids;
    for (const R2DKLDeviceEx& device : m_file.GetMenuDevices(ListKind::Devices))
        if (device.IsManagedInputs() && device.DeviceID() <= kLastManagedDeviceId)
            ids.push_back(device.DeviceID());

    const int tv = GetTVDevice().DeviceID();
    const int audio = GetAudioDevice().DeviceID();
    // The rank is the position of the first true entry: the chosen TV gets 0, another TV 1, the
    // chosen audio device 2, another of its class 3, and the rest 4, the end of the array. Being
    // stable, the sort keeps menu order within a rank.
    std::ranges::stable_sort(ids, {}, [&](int id) {
        const int classId = CWDevice(m_owner, id).GetPreprogrammedDeviceID();
        const bool ranks[] = {id == tv, classId == device_class::kTv, id == audio, classId == device_class::kAudio};
        return std::ranges::find(ranks, true) - ranks;
    });
    return ids;
}

void CWizardProcessor::SetManagedInputDevices(const std::vector<int>& ids)
{
    // The ids are the whole set, not an addition: a device that is not among them loses its
    // managed inputs.
    for (const R2DKLDeviceEx& device : m_file.GetMenuDevices(ListKind::Devices))
        device.SetManagedInputs(std::ranges::find(ids, device.DeviceID()) != ids.end());
}
