#include "remotefile/gen2/handles/device.h"

#include "remotefile/gen2/handles/connector.h"
#include "remotefile/gen2/handles/variables.h"
#include "remotefile/gen2/records/table.h"

using Device = R2VZObjDevice;

R2VZObjDevice* R2DKLDevice::Record() const
{
    return m_file ? FindById(FileRecord()->devices.items, m_deviceId) : nullptr;
}

int R2DKLDevice::DeviceID() const
{
    return field::Get(Record(), &Device::id);
}

int R2DKLDevice::DeviceGroup() const
{
    return field::Get(Record(), &Device::group);
}

bool R2DKLDevice::IsDeviceMain() const
{
    return DeviceID() == R2Torv::kDeviceMain || DeviceID() == R2Torv::kDeviceActivities;
}

CString R2DKLDevice::DeviceName() const
{
    return field::Get(Record(), &Device::name);
}

void R2DKLDevice::SetDeviceName(const CString& name) const
{
    field::Set(Record(), &Device::name, name);
}

int R2DKLDevice::GetCount(bool withHardPage, bool withHiddenPages) const
{
    const Device* device = Record();
    return device ? device->pages.Count(withHardPage, withHiddenPages) : 0;
}

R2DKLPage R2DKLDevice::AddPage(int id) const
{
    Device* device = Record();
    const R2VZObjPage* page = device ? device->pages.Add(id) : nullptr;
    return page ? R2DKLPage(m_file, m_deviceId, page->id) : R2DKLPage();
}

R2DKLPage R2DKLDevice::AddHardbuttonPage() const
{
    return AddPage(R2Torv::kHardButtonPage);
}

bool R2DKLDevice::IsExistingPage(int id) const
{
    return GetPage(id).IsValid();
}

R2DKLPage R2DKLDevice::GetPage(int id) const
{
    return IfExisting(R2DKLPage(m_file, m_deviceId, id));
}

R2DKLPage R2DKLDevice::GetHardbuttonPage() const
{
    return GetPage(R2Torv::kHardButtonPage);
}

R2DKLPage R2DKLDevice::GetLCDPageByIndex(int index) const
{
    const auto pages = GetPages(false);
    const R2DKLPage* page = ElementAt(pages, index);
    return page ? *page : R2DKLPage();
}

std::vector<R2DKLPage> R2DKLDevice::GetPages(bool withHardPage) const
{
    std::vector<R2DKLPage> pages;
    R2DKLPage page;
    for (int position = 0; FindNextPage(position, page, withHardPage);)
        pages.push_back(page);
    return pages;
}

bool R2DKLDevice::FindPage(R2DKLPage& page, int id) const
{
    return BindFound(page, GetPage(id));
}

bool R2DKLDevice::FindLCDPageByIndex(R2DKLPage& page, int index) const
{
    return BindFound(page, GetLCDPageByIndex(index));
}

bool R2DKLDevice::FindFirstPage(int& position, R2DKLPage& page, bool withHardPage) const
{
    position = 0;
    return FindNextPage(position, page, withHardPage);
}

bool R2DKLDevice::FindNextPage(int& position, R2DKLPage& page, bool withHardPage) const
{
    const Device* device = Record();
    while (const R2VZObjPage* record = device ? ElementAt(device->pages.items, position) : nullptr) {
        ++position;
        if (withHardPage || !record->IsHardButtonPage())
            return BindFound(page, {m_file, m_deviceId, record->id});
    }
    return false;
}

R2DKLButton R2DKLDevice::GetButton(int pageId, int buttonId) const
{
    return GetPage(pageId).GetButton(buttonId);
}

bool R2DKLDevice::DeletePage(int id) const
{
    Device* device = Record();
    if (!device || !EraseById(device->pages.items, id))
        return false;
    FileRecord()->devices.PageDeleted(m_deviceId, id);
    return true;
}

void R2DKLDevice::DeletePages(bool hardPage, bool lcdPages) const
{
    for (const R2DKLPage& page : GetPages(true)) {
        if (page.IsHardbuttonPage() ? hardPage : lcdPages)
            DeletePage(page.PageID());
    }
}

void R2DKLDevice::DeleteAll() const
{
    if (Device* device = Record())
        device->Reset();
}

bool R2DKLDevice::CopyTo(const R2DKLDevice& other) const
{
    const Device* source = Record();
    Device* target = other.Record();
    if (!source || !target)
        return false;
    auto copy = CopyThroughMemory(*source, target->id, FileRecord()->header.EffectiveProductModel());
    if (!copy)
        return false;
    copy->group = target->group;
    copy->MapDeviceReferences([&](int id) { return id == source->id ? target->id : id; });
    *target = std::move(*copy);
    return true;
}

void R2DKLDevice::DropOtherDeviceReferences() const
{
    if (Device* device = Record())
        device->MapDeviceReferences([own = device->id](int id) { return id == own ? id : 0; });
}

bool R2DKLDevice::TakeVariablesFrom(const R2DKLDevice& source) const
{
    Device* device = Record();
    if (!device || !source || !source.GetPtrParentFile())
        return false;
    const R2DKLVariables from(*source.GetPtrParentFile());
    const R2DKLVariables to(*GetPtrParentFile());
    const auto take = [&](const CString& name) {
        if (!to.IsExistingVariable(name))
            to.AddVariable(name, std::max(0, from.GetCurrentValue(name)));
        return to.GetVariableID(name);
    };
    device->MapVariableReferences(
        [&](int id) {
            const auto name = id == 0 ? std::nullopt : from.GetVariableName(id);
            return name ? take(*name) : 0;
        },
        [&](const CString& name) { take(name); });
    return true;
}

void R2DKLDevice::SetPunchThrough(int slot, bool enable, int deviceId) const
{
    Device* device = Record();
    if (std::uint16_t* target = device ? ElementAt(device->punchThrough, slot) : nullptr)
        *target = enable ? deviceId : 0;
}

int R2DKLDevice::GetPunchThrough(int slot) const
{
    const Device* device = Record();
    const std::uint16_t* target = device ? ElementAt(device->punchThrough, slot) : nullptr;
    return target ? *target : -1;
}

void R2DKLDevice::SetRFInfo(const RFInfo& info) const
{
    Device* device = Record();
    if (!device)
        return;
    device->irFlag = info.irFlag;
    device->rfFlag = info.rfFlag;
    device->lineCode = info.lineCode;
    device->baseStationId = info.baseStationId;
}

std::optional<R2DKLDevice::RFInfo> R2DKLDevice::GetRFInfo() const
{
    const Device* device = Record();
    if (!device)
        return std::nullopt;
    return RFInfo{device->irFlag, device->rfFlag, device->lineCode, device->baseStationId};
}

bool R2DKLDevice::SetPreProgramInfo(int classId, int setupNumber) const
{
    return field::Set(Record(), &Device::classId, classId) && field::Set(Record(), &Device::setupNumber, setupNumber);
}

std::optional<R2DKLDevice::PreProgramInfo> R2DKLDevice::GetPreProgramInfo() const
{
    const Device* device = Record();
    return device ? std::optional(PreProgramInfo{device->classId, device->setupNumber}) : std::nullopt;
}

int R2DKLDevice::GetPreProgramedDeviceID() const
{
    return field::GetOrMinusOne(Record(), &Device::classId);
}
