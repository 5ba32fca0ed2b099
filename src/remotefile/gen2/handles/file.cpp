/*
 * Loads and saves one configuration, keeps its header settings, and adds, finds, renumbers and
 * deletes its devices, fonts and indicators. The content lives in an R2VZObjFile that the
 * constructor creates; loading refills that object and does not replace it. The methods here
 * mostly check arguments, forward to the record and turn the ids they get back into handles. Such
 * a handle carries the file pointer and an id, and returns to the content through FileRecord().
 */
#include "remotefile/gen2/handles/file.h"

#include "platform/files/file.h"
#include "platform/files/file_system.h"
#include "platform/trace.h"
#include "remotefile/gen2/handles/connector.h"

using R2Torv::ProductModel;

namespace {

constexpr unsigned kKeypadFlagA = 0x01;
constexpr unsigned kKeypadFlagB = 0x10;
constexpr int kStationLineCode = 159;
constexpr int kLastFontId = 255;
// Bounds the ids that are picked automatically. A caller who names an id may go up to
// kLastIndicatorId, the largest value the 16-bit id member can hold.
constexpr int kLastAutomaticIndicatorId = 512;
constexpr int kLastIndicatorId = 0xFFFF;
// Must agree with kIndexBits, since a Position keeps its group above this bit and its index below:
// group 2 with index 5 is 0x20005.
constexpr int kGroupShift = 16;
constexpr R2DKLFile::Position kIndexBits = 0xFFFF;

constexpr int kMain = R2Torv::kDeviceMain;
constexpr int kActivities = R2Torv::kDeviceActivities;
constexpr std::array kEditorPresets{
    R2EditorInfo{{kActivities, kMain, kActivities}, 34, static_cast<int>(ProductModel::Wizard), 0x102, 0x102, 0x102},
    R2EditorInfo{{kActivities, kMain, kActivities}, 34, static_cast<int>(ProductModel::Converted), 0x102, 0x102, 0x102},
    R2EditorInfo{{kMain, kMain, 0}, 64, static_cast<int>(ProductModel::Oem), 0x101, 0x101, 0x101},
};

R2VZObjActionGeneric::Words AliasWords(const R2ButtonAddress& address)
{
    return {static_cast<std::uint16_t>(address.deviceId), static_cast<std::uint16_t>(address.pageId),
            static_cast<std::uint16_t>(address.buttonId)};
}

} // namespace

R2VZObjFile* R2DKLHandle::FileRecord() const
{
    return m_file ? m_file->m_record.get() : nullptr;
}

R2DKLFile::R2DKLFile() : m_record(std::make_unique<R2VZObjFile>()) {}

// Defaulted here and not in the header, because unique_ptr needs the complete R2VZObjFile to
// delete it and the header merely declares that class.
R2DKLFile::~R2DKLFile() = default;

bool R2DKLFile::ReadFile(const CString& path)
{
    auto content = ReadWholeFile(path);
    // Set before loading, and emptied when the file can't be read, so the path of an earlier file
    // does not linger. In that case Load is not called and the content stays.
    m_record->pathName = content ? path : CString();
    if (!content)
        Trace("File open error");
    return content && m_record->Load(std::move(*content));
}

bool R2DKLFile::ReadFile(CFile& file)
{
    // Unlike the overload with a path, this one and ReadFromMemory do not set pathName.
    auto content = file.ReadAll();
    return content && m_record->Load(std::move(*content));
}

bool R2DKLFile::ReadFromMemory(ByteView content)
{
    return m_record->Load(ToBytes(content));
}

bool R2DKLFile::SaveFile(const CString& path)
{
    // Must come before the content is built, or the unused images would be written too. They leave
    // memory as well, and stay gone even if the save then fails.
    m_record->DeleteUnreferencedImages();
    const auto content = SaveToMemory();
    if (!content)
        return false;
    if (!ReplaceFile(path, *content)) {
        Trace("File open error");
        return false;
    }
    // Reached after a completed write; on either failure above, pathName keeps its earlier value.
    m_record->pathName = path;
    return true;
}

bool R2DKLFile::SaveFile(CFile& file)
{
    // The content is built before the file is touched, so a failed build writes nothing and merely
    // moves the position to the start. Unused images and pathName are left alone here.
    const auto content = SaveToMemory();
    file.Seek(0);
    return content && file.Write(*content);
}

std::optional<Bytes> R2DKLFile::SaveToMemory()
{
    // The lookups have to be in place before Save turns the record into bytes. The effective model
    // is asked because editor information can override the one set by SetProductModel.
    if (m_record->header.EffectiveProductModel() == static_cast<int>(ProductModel::Oem))
        w_BuildLookups();
    return m_record->Save();
}

bool R2DKLFile::CopyTo(R2DKLFile& other)
{
    m_record->DeleteUnreferencedImages();
    auto content = m_record->Save();
    if (!content)
        return false;
    // A copy has no place on disk yet, so its path is emptied; copying a file onto itself keeps
    // the path. The bytes are complete by now, so loading into the same record is possible.
    if (&other != this)
        other.m_record->pathName.Empty();
    return other.m_record->Load(std::move(*content));
}

std::optional<int> R2DKLFile::ApplyLearnedDB(const CString& path)
{
    return m_record->ApplyLearnedDB(path);
}

bool R2DKLFile::IsLoaded() const
{
    return m_record->isLoaded;
}

CString R2DKLFile::GetFilePathName() const
{
    return m_record->pathName;
}

void R2DKLFile::DeleteAll()
{
    m_record->Reset();
}

void R2DKLFile::SetWizardClass(CWizardConfig* wizard)
{
    m_record->wizard = wizard;
}

CWizardConfig* R2DKLFile::GetWizardClassPtr() const
{
    return m_record->wizard;
}

void R2DKLFile::SetProductModel(int model)
{
    m_record->header.SetProductModel(model);
}

int R2DKLFile::GetProductModel() const
{
    return m_record->header.GetProductModel();
}

void R2DKLFile::SetKeypadInfo(int value, bool flagA, bool flagB)
{
    // Both flags travel in one value: with both set it is 0x01 | 0x10 = 0x11, which GetKeypadInfo
    // takes apart with the same masks.
    m_record->header.SetKeypad(value, (flagA ? kKeypadFlagA : 0) | (flagB ? kKeypadFlagB : 0));
}

R2DKLFile::KeypadInfo R2DKLFile::GetKeypadInfo() const
{
    const unsigned flags = m_record->header.KeypadFlags();
    return {m_record->header.KeypadValue(), (flags & kKeypadFlagA) != 0, (flags & kKeypadFlagB) != 0};
}

void R2DKLFile::SetBacklightInfo(const BacklightInfo& info)
{
    m_record->header.backlight = info;
}

R2DKLFile::BacklightInfo R2DKLFile::GetBacklightInfo() const
{
    return m_record->header.backlight;
}

void R2DKLFile::SetEditorInfo(const R2EditorInfo& info)
{
    m_record->header.editorInfo = info;
}

void R2DKLFile::SetEditorInfoPreset(ProductModel model)
{
    // A model without a row in the table leaves the present editor information unchanged.
    for (const R2EditorInfo& preset : kEditorPresets) {
        if (preset.productModel == static_cast<int>(model))
            SetEditorInfo(preset);
    }
}

R2DKLFile::CreatedTime R2DKLFile::GetCreatedTime() const
{
    constexpr auto kCreated = R2VZObjFileHeader::Time::Created;
    return {m_record->header.GetTime(kCreated), m_record->header.TimeText(kCreated)};
}

int R2DKLFile::GetCount(bool withMainDevices) const
{
    // The smaller count is no bound for GetDeviceAt, which indexes the whole list: with five
    // devices including the main and activities ones, false gives 3 while the indexes still run
    // from 0 to 4.
    return static_cast<int>(std::ranges::count_if(m_record->devices.items, [=](const R2VZObjDevice& device) {
        return withMainDevices || (device.id != kMain && device.id != kActivities);
    }));
}

bool R2DKLFile::IsExistingDevice(int id) const
{
    return FindById(m_record->devices.items, id) != nullptr;
}

R2DKLDevice R2DKLFile::GetDevice(int id)
{
    return IfExisting(R2DKLDevice(this, id));
}

R2DKLDevice R2DKLFile::GetDeviceAt(int index)
{
    const R2VZObjDevice* device = ElementAt(m_record->devices.items, index);
    return device ? R2DKLDevice(this, device->id) : R2DKLDevice();
}

std::vector<R2DKLDevice> R2DKLFile::GetDevices(int group)
{
    // The handles are gathered first and find their devices by id, so a caller can delete devices
    // while walking the result.
    std::vector<R2DKLDevice> devices;
    Position position = 0;
    R2DKLDevice device;
    for (bool found = FindFirstDevice(position, device, group); found; found = FindNextDevice(position, device))
        devices.push_back(device);
    return devices;
}

bool R2DKLFile::FindDevice(R2DKLDevice& device, int id)
{
    return BindFound(device, GetDevice(id));
}

bool R2DKLFile::FindFirstDevice(Position& position, R2DKLDevice& device, int group)
{
    // Starts at index 0 with the group in the high half, so group 2 gives 0x20000. Groups below
    // kAllGroups are raised to it before the shift.
    position = static_cast<Position>(std::max(group, R2Torv::kAllGroups)) << kGroupShift;
    return FindNextDevice(position, device);
}

bool R2DKLFile::FindNextDevice(Position& position, R2DKLDevice& device)
{
    const int group = static_cast<int>(position >> kGroupShift);
    while (const R2VZObjDevice* record = ElementAt(m_record->devices.items, static_cast<int>(position & kIndexBits))) {
        // Advanced before the group test, so that skipped records are passed over and the next
        // call resumes behind the one found. The position is an index: adding or deleting devices
        // between calls can make the walk skip or repeat one.
        ++position;
        if (group == R2Torv::kAllGroups || record->group == group)
            return BindFound(device, {this, record->id});
    }
    return false;
}

R2DKLDevice R2DKLFile::AddDevice(int group, const CString& name, int id)
{
    const R2VZObjDevice* record = m_record->devices.Add(group, name, id);
    if (!record)
        return {};
    const R2DKLDevice device(this, record->id);
    // The new device is tied to the first base station. In a file without one, its RF information
    // stays as Add left it.
    if (const R2DKLBaseStation station = GetBaseStations().GetBaseStationAt(0))
        device.SetRFInfo(
            {.irFlag = 1, .rfFlag = 1, .lineCode = kStationLineCode, .baseStationId = station.GetObjectID()});
    return device;
}

bool R2DKLFile::DeleteDevice(int id)
{
    return m_record->devices.Delete(id);
}

bool R2DKLFile::SwapDeviceID(const R2DKLDevice& a, const R2DKLDevice& b)
{
    // An id means something within its own file alone; a handle from another file could name an
    // unrelated device here.
    if (!w_Holds(a) || !w_Holds(b))
        return false;
    m_record->devices.SwapIds(a.DeviceID(), b.DeviceID());
    return true;
}

bool R2DKLFile::ChangeDeviceIDTo(const R2DKLDevice& device, int newId)
{
    // The new id must be free, so renumbering a device to its present id answers false as well.
    if (!w_Holds(device) || newId < 1 || newId > R2Torv::kLastDeviceID || IsExistingDevice(newId))
        return false;
    m_record->devices.Renumber(device.DeviceID(), newId);
    return true;
}

bool R2DKLFile::SwapButton(const R2DKLButton& a, const R2DKLButton& b)
{
    R2VZObjButton* first = R2DKLConnector::GetPtrVZObjButton(a);
    R2VZObjButton* second = R2DKLConnector::GetPtrVZObjButton(b);
    if (!first || !second || !w_Holds(a.GetParentDevice()) || !w_Holds(b.GetParentDevice()) ||
        first->IsLcd() != second->IsLcd())
        return false;

    // Aliases are redirected before the contents move. The copy below must be taken afterwards, or
    // the first button would receive aliases from before the redirection.
    m_record->devices.ButtonsSwapped(AliasWords(a.Address()), AliasWords(b.Address()));
    // The second button is overwritten before the first one reads from it, so its content has to
    // be kept aside.
    const R2VZObjButton kept = *second;
    second->CopyContentFrom(*first);
    first->CopyContentFrom(kept);
    return true;
}

R2DKLBaseStations R2DKLFile::GetBaseStations()
{
    return R2DKLBaseStations(*this);
}

R2DKLVariables R2DKLFile::GetVariables()
{
    return R2DKLVariables(*this);
}

R2DKLImageList R2DKLFile::GetImageList()
{
    return R2DKLImageList(*this);
}

int R2DKLFile::OptimizeImages(bool deleteUnused)
{
    // A statement of its own, because the operands of + have no fixed order of evaluation and
    // merging must precede deletion: images it leaves without references can then go in the same
    // call.
    const int moved = m_record->MergeDuplicateImages();
    return moved + (deleteUnused ? m_record->DeleteUnreferencedImages() : 0);
}

R2DKLFont R2DKLFile::AddFont(int fontId)
{
    // These limits match the 8-bit id member, so the cast below loses nothing.
    if (fontId < 0 || fontId > kLastFontId)
        return {};
    m_record->fonts.push_back({.id = static_cast<std::uint8_t>(fontId)});
    return {this, fontId};
}

R2DKLFont R2DKLFile::GetFont(int fontId)
{
    return IfExisting(R2DKLFont(this, fontId));
}

void R2DKLFile::DeleteAllFonts()
{
    m_record->fonts.clear();
}

// Takes the lowest free id from 1 to 512. When those are used up the answer is unbound, though
// AddIndicator(int) still accepts higher ids.
R2DKLIndicator R2DKLFile::AddIndicator()
{
    const auto id = LowestFreeId(m_record->indicators, 1, kLastAutomaticIndicatorId);
    return id ? AddIndicator(*id) : R2DKLIndicator();
}

R2DKLIndicator R2DKLFile::AddIndicator(int id)
{
    // Zero, ids beyond 16 bits and ids already in use are refused, which keeps ids unique and the
    // cast exact.
    if (id < 1 || id > kLastIndicatorId || GetIndicator(id))
        return {};
    m_record->indicators.push_back({.id = static_cast<std::uint16_t>(id)});
    return {this, id};
}

R2DKLIndicator R2DKLFile::GetIndicator(int id)
{
    return IfExisting(R2DKLIndicator(this, id));
}

void R2DKLFile::DeleteAllIndicators()
{
    m_record->indicators.clear();
}

int R2DKLFile::OptimizeIndicators()
{
    return m_record->MergeDuplicateIndicators();
}

// True when the device exists now and its handle is bound to this very file object, not to a copy
// with equal content.
bool R2DKLFile::w_Holds(const R2DKLDevice& device) const
{
    return device && device.GetPtrParentFile() == this;
}
