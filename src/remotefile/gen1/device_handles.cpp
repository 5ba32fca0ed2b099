/*
 * Device and page handles keep a file pointer and ids, and look their record up again through
 * RecordOf on each access. A page handle contains its device handle, so a lookup that fails at one
 * level fails at the levels below it. Finders build a handle from an id and pass it through
 * IfExisting, and the walks and LCD page calls are built on those finders. Pages are known by
 * their index in the device, whereas buttons carry stored ids and are kept sorted by them.
 */
#include "platform/prompts.h"
#include "remotefile/gen1/connector.h"

using Device = R1VZObjDevice;
using Page = R1VZObjPage;

namespace {

// LCD pages start at index 1; index 0 is left out of every LCD page call below.
constexpr int kFirstLCDPage = 1;
// A button's id is stored in 16 bits, so this is the largest one that survives the cast in
// AddButton.
constexpr int kLastButtonId = 0xFFFF;

} // namespace

R1DKLDevice::operator bool() const
{
    return RecordOf(*this) != nullptr;
}

bool R1DKLDevice::IsDeviceMain() const
{
    // The id alone is not enough, because a handle can hold one of these two ids while its file
    // has no such device.
    return *this && (m_id == R1Torv::kDeviceWatch || m_id == R1Torv::kDeviceListen);
}

int R1DKLDevice::GetDeviceID() const
{
    return field::Get(RecordOf(*this), &Device::id);
}

int R1DKLDevice::GetDeviceGroup() const
{
    return field::Get(RecordOf(*this), &Device::group);
}

CString R1DKLDevice::GetDeviceName() const
{
    return field::Get(RecordOf(*this), &Device::name);
}

void R1DKLDevice::SetDeviceName(const CString& name) const
{
    field::Set(RecordOf(*this), &Device::name, name.Left(Device::kLongestName));
}

void R1DKLDevice::DeleteAll() const
{
    // The new value is built in full before it is assigned, so the old name can still be read
    // here. Fields not listed, the pages among them, fall back to their defaults.
    if (Device* device = RecordOf(*this))
        *device = {.id = device->id, .group = device->group, .name = device->name};
}

bool R1DKLDevice::CopyFrom(const R1DKLDevice&) const
{
    MessageBox("The Torv has to be updated (R1DKLDevice::CopyFrom)");
    return false;
}

int R1DKLDevice::GetCount() const
{
    const Device* device = RecordOf(*this);
    // This counts slots, including those that hold no page, so it is an upper bound for page ids
    // and may exceed the number of pages that exist.
    return device ? static_cast<int>(device->pages.size()) : 0;
}

R1DKLPage R1DKLDevice::AddPage(int id) const
{
    // A device with 3 slots accepts id 3 and nothing else. The handle has to be tested first:
    // GetCount answers 0 for a missing device, so id 0 would pass the second test and the lookup
    // below would give null.
    if (!*this || id != GetCount() || id >= R1Torv::kMostMembers)
        return {};
    // The slots are optionals, so the Page() argument matters: without it the new slot would be
    // empty and the returned handle would test false.
    RecordOf(*this)->pages.emplace_back(Page());
    return {*this, id};
}

bool R1DKLDevice::DeletePage(int id) const
{
    // Removing the last slot leaves the index, and therefore the id, of each other page unchanged.
    return *this && id == GetCount() - 1 && EraseAt(RecordOf(*this)->pages, id);
}

R1DKLPage R1DKLDevice::FindPage(int id) const
{
    return IfExisting(R1DKLPage(*this, id));
}

R1DKLPage R1DKLDevice::FindHardButtonPage() const
{
    return FindPage(R1Torv::kHardButtonPage);
}

R1DKLPage R1DKLDevice::FindFirstPage(int& cursor) const
{
    cursor = 0;
    return FindNextPage(cursor);
}

R1DKLPage R1DKLDevice::FindNextPage(int& cursor) const
{
    // The cursor moves before it is known whether the slot holds a page. A loop that must reach
    // every page should compare the cursor with GetCount, since stopping at the first unbound
    // handle can end at an empty slot.
    return cursor < GetCount() ? FindPage(cursor++) : R1DKLPage();
}

R1DKLPage R1DKLDevice::GetFirstLCDPage() const
{
    return FindPage(kFirstLCDPage);
}

R1DKLPage R1DKLDevice::GetLastLCDPage() const
{
    // With a single slot there is just page 0, which is not an LCD page. When the last slot is
    // empty the answer is unbound, even if earlier LCD pages exist.
    return GetCount() > kFirstLCDPage ? FindPage(GetCount() - 1) : R1DKLPage();
}

R1DKLPage R1DKLDevice::GetNextLCDPage(const R1DKLPage& from) const
{
    // Only the id of `from` is used, and the result belongs to this device. A missing page has id
    // -1 and fails the test; after the last page, FindPage finds nothing.
    return from.GetPageID() >= kFirstLCDPage ? FindPage(from.GetPageID() + 1) : R1DKLPage();
}

R1DKLPage R1DKLDevice::GetPrevLCDPage(const R1DKLPage& from) const
{
    // The comparison is strict so that stepping back from page 1 does not land on page 0.
    return from.GetPageID() > kFirstLCDPage ? FindPage(from.GetPageID() - 1) : R1DKLPage();
}

std::vector<R1DKLPage> R1DKLDevice::GetLCDPages() const
{
    std::vector<R1DKLPage> pages;
    for (int id = kFirstLCDPage; id < GetCount(); ++id) {
        // Empty slots are skipped, so a page's place in the result need not match its id.
        if (const R1DKLPage page = FindPage(id))
            pages.push_back(page);
    }
    return pages;
}

void R1DKLDevice::SetPunchThrough(int slot, bool enabled, int value) const
{
    // The flag and the value share one 16-bit entry. The flag's bits in `value` are overwritten by
    // `enabled`, so a value cannot switch the entry on by itself.
    if (std::uint16_t* entry = *this ? ElementAt(RecordOf(*this)->punchThrough, slot) : nullptr)
        *entry = field::WithBits(value, Device::kPunchThroughEnabled, enabled);
}

std::optional<R1DKLDevice::PunchThrough> R1DKLDevice::GetPunchThrough(int slot) const
{
    const std::uint16_t* entry = *this ? ElementAt(RecordOf(*this)->punchThrough, slot) : nullptr;
    if (!entry)
        return std::nullopt;
    // The flag is taken out of the value, so passing both parts back to SetPunchThrough stores the
    // same entry.
    return PunchThrough{(*entry & Device::kPunchThroughEnabled) != 0,
                        field::WithBits(*entry, Device::kPunchThroughEnabled, false)};
}

void R1DKLDevice::SetRFInfo(const RFInfo& info) const
{
    Device* device = RecordOf(*this);
    if (!device)
        return;
    // All five fields are overwritten. To change one, start from what GetRFInfo answers.
    device->enableIR = info.enableIR;
    device->enableRF = info.enableRF;
    device->emitterOption = info.emitterOption;
    device->rfFlag = info.twoWay;
    device->baseStationIndex = info.baseStationIndex;
}

std::optional<R1DKLDevice::RFInfo> R1DKLDevice::GetRFInfo() const
{
    const Device* device = RecordOf(*this);
    if (!device)
        return std::nullopt;
    return RFInfo{device->enableIR, device->enableRF, device->emitterOption, device->rfFlag, device->baseStationIndex};
}

bool R1DKLDevice::SetPreProgramInfo(int classId, int setupNumber) const
{
    Device* device = RecordOf(*this);
    // The setup number is not written when setting the class fails, as it does for a missing
    // device.
    return field::Set(device, &Device::classId, classId) && field::Set(device, &Device::setupNumber, setupNumber);
}

std::optional<R1DKLDevice::PreProgramInfo> R1DKLDevice::GetPreProgramInfo() const
{
    const Device* device = RecordOf(*this);
    return device ? std::optional(PreProgramInfo{device->classId, device->setupNumber}) : std::nullopt;
}

R1DKLPage::operator bool() const
{
    return RecordOf(*this) != nullptr;
}

int R1DKLPage::GetVisiblePageNumber() const
{
    // This covers both a missing page, whose id is -1, and page 0.
    if (GetPageID() < kFirstLCDPage)
        return 0;
    // The page's own hidden flag plays no part. If page 2 of pages 1 to 3 is hidden, page 3 gets 1
    // + 1 = 2, and page 2 itself also gets 2.
    const auto isShownBefore = [this](const R1DKLPage& page) { return page.m_id < m_id && !page.IsHidden(); };
    return 1 + static_cast<int>(std::ranges::count_if(m_device.GetLCDPages(), isShownBefore));
}

bool R1DKLPage::IsHidden() const
{
    return field::HasBits(RecordOf(*this), &Page::flags, Page::kHidden);
}

void R1DKLPage::SetHidden(bool hidden) const
{
    field::SetBits(RecordOf(*this), &Page::flags, Page::kHidden, hidden);
}

CString R1DKLPage::GetPageTitle() const
{
    return field::Get(RecordOf(*this), &Page::title);
}

void R1DKLPage::SetPageTitle(const CString& title) const
{
    field::Set(RecordOf(*this), &Page::title, title.Left(Page::kLongestText));
}

CString R1DKLPage::GetPageName() const
{
    return field::Get(RecordOf(*this), &Page::name);
}

void R1DKLPage::SetPageName(const CString& name) const
{
    field::Set(RecordOf(*this), &Page::name, name.Left(Page::kLongestText));
}

R1DKLPage::Backlight R1DKLPage::GetBacklightColor() const
{
    const Page* page = RecordOf(*this);
    return {field::Get(page, &Page::backlightColor), field::HasBits(page, &Page::backlightFlags, Page::kBacklightOn)};
}

void R1DKLPage::SetBacklightColor(const Backlight& backlight) const
{
    // The colour is stored even when the light is being switched off, so it is still there when
    // the light comes on again.
    field::Set(RecordOf(*this), &Page::backlightColor, backlight.color);
    field::SetBits(RecordOf(*this), &Page::backlightFlags, Page::kBacklightOn, backlight.on);
}

int R1DKLPage::GetCount() const
{
    const Page* page = RecordOf(*this);
    // Unlike a device's count, this tells a missing page (-1) from one without buttons (0).
    return page ? static_cast<int>(page->buttons.size()) : -1;
}

R1DKLButton R1DKLPage::AddButton(int id, const CString& name) const
{
    Page* page = RecordOf(*this);
    if (!page)
        return {};
    // A negative id asks for an automatic one. When that range is used up, id becomes -1 and the
    // next test refuses it.
    if (id < 0)
        id = LowestFreeId(page->buttons, R1Torv::kFirstAutomaticButton, R1Torv::kLastAutomaticButton).value_or(-1);
    // The size limit applies to new ids only: on a full page an existing id still passes, because
    // its button is replaced and the count stays the same.
    if (id < 0 || id > kLastButtonId || (GetCount() >= R1Torv::kMostMembers && !IsExistingButton(id)))
        return {};
    // A replaced button keeps nothing of its old record; it starts over with this id and name.
    PutInOrder(page->buttons, {.id = static_cast<std::uint16_t>(id), .name = name.Left(R1VZObjButton::kLongestName)});
    return {*this, id};
}

bool R1DKLPage::DeleteButton(int id) const
{
    return *this && EraseById(RecordOf(*this)->buttons, id);
}

bool R1DKLPage::IsExistingButton(int id) const
{
    return static_cast<bool>(FindButton(id));
}

R1DKLButton R1DKLPage::FindButton(int id) const
{
    return IfExisting(R1DKLButton(*this, id));
}

R1DKLButton R1DKLPage::FindFirstButton(R1DKLFile::Position& position) const
{
    position = 0;
    return FindNextButton(position);
}

R1DKLButton R1DKLPage::FindNextButton(R1DKLFile::Position& position) const
{
    // The position is an id, not an index. After button 5 it stands at 6, so a button added as 3
    // during the walk is missed and one added as 9 is met.
    return *this ? FindButton(WalkOn(RecordOf(*this)->buttons, position)) : R1DKLButton();
}

std::vector<R1DKLButton> R1DKLPage::GetButtons() const
{
    std::vector<R1DKLButton> buttons;
    // The walk ends at the first unbound handle. That is sound here because buttons, unlike pages,
    // have no empty slots.
    for (R1DKLFile::Position position = 0; const R1DKLButton button = FindNextButton(position);)
        buttons.push_back(button);
    return buttons;
}

bool R1DKLPage::DeleteContents() const
{
    MessageBox("The Torv has to be updated (R1DKLPage::DeletePage)");
    return false;
}
