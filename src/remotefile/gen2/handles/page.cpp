#include "remotefile/gen2/handles/page.h"

#include "platform/prompts.h"
#include "platform/ui/drawing/dc.h"
#include "remotefile/gen2/handles/connector.h"
#include "remotefile/gen2/records/table.h"

using Page = R2VZObjPage;

namespace {

R2DKLPage::Indicator Exposed(const Page::Indicator& indicator)
{
    return {indicator.id, indicator.rect.Rect()};
}

Page::Indicator Stored(int id, const CRect& rect)
{
    return {static_cast<std::uint16_t>(id), R2StoredRect(rect)};
}

bool HoldsCornerOf(const CRect& rect, const CRect& other)
{
    return rect.PtInRect(other.TopLeft()) || rect.PtInRect({other.right, other.bottom});
}

} // namespace

R2VZObjPage* R2DKLPage::Record() const
{
    return R2DKLConnector::GetPtrVZObjPage(GetParentDevice(), m_pageId);
}

int R2DKLPage::PageID() const
{
    return field::GetOrMinusOne(Record(), &Page::id);
}

bool R2DKLPage::IsHardbuttonPage() const
{
    return PageID() == R2Torv::kHardButtonPage;
}

R2DKLDevice R2DKLPage::GetParentDevice() const
{
    return {m_file, m_deviceId};
}

int R2DKLPage::GetPageIndexNumber(bool withHardPage, bool withHiddenPages) const
{
    if (!Record())
        return 0;
    return R2DKLConnector::GetPtrVZObjDevice(GetParentDevice())->pages.Count(withHardPage, withHiddenPages, m_pageId);
}

bool R2DKLPage::FindNextPage(R2DKLPage& page) const
{
    int position = GetPageIndexNumber(true, true) + 1;
    return Record() && GetParentDevice().FindNextPage(position, page, true);
}

bool R2DKLPage::FindPreviousPage(R2DKLPage& page) const
{
    int position = GetPageIndexNumber(true, true) - 1;
    R2DKLPage previous;
    return GetParentDevice().FindNextPage(position, previous, true) && !previous.IsHardbuttonPage() &&
           BindFound(page, previous);
}

bool R2DKLPage::IsHidden() const
{
    return field::Get(Record(), &Page::hidden) != 0;
}

void R2DKLPage::SetHidden(bool hidden) const
{
    field::Set(Record(), &Page::hidden, hidden);
}

CString R2DKLPage::PageName() const
{
    return field::Get(Record(), &Page::name);
}

void R2DKLPage::SetPageName(const CString& name) const
{
    field::Set(Record(), &Page::name, name.Left(Page::kLongestName));
}

R2DKLPage::Backlight R2DKLPage::BacklightColor() const
{
    const auto [red, green, blue] = field::Get(Record(), &Page::backlightColor);
    return {red, green, blue, field::HasBits(Record(), &Page::flags, Page::kBacklight)};
}

void R2DKLPage::SetBacklightColor(const Backlight& backlight) const
{
    if (Page* page = Record())
        std::ranges::copy(std::array{backlight.red, backlight.green, backlight.blue}, page->backlightColor.begin());
    field::SetBits(Record(), &Page::flags, Page::kBacklight, backlight.flag);
}

void R2DKLPage::SetButtonLightBright(int level, bool flag) const
{
    field::Set(Record(), &Page::buttonLightBrightness, level);
    field::SetBits(Record(), &Page::flags, Page::kButtonLight, flag);
}

R2DKLPage::Indicator R2DKLPage::GetBatteryIndicator() const
{
    return Exposed(field::Get(Record(), &Page::battery));
}

void R2DKLPage::SetBatteryIndicator(int id, const CRect& rect) const
{
    field::Set(Record(), &Page::battery, Stored(id, rect));
}

R2DKLPage::Indicator R2DKLPage::GetTransmitIndicator() const
{
    return Exposed(field::Get(Record(), &Page::transmit));
}

void R2DKLPage::SetTransmitIndicator(int id, const CRect& rect) const
{
    field::Set(Record(), &Page::transmit, Stored(id, rect));
}

int R2DKLPage::GetCount() const
{
    const Page* page = Record();
    return page ? static_cast<int>(page->buttons.items.size()) : -1;
}

R2DKLButton R2DKLPage::AddButton(int id, const CString& name) const
{
    Page* page = Record();
    R2VZObjButton* button = page ? page->buttons.Add(!page->IsHardButtonPage(), id) : nullptr;
    if (!button)
        return {};
    button->graphics[0].text = name;
    return HandleOf(button);
}

R2DKLButton R2DKLPage::AddSlaveButton(int id, int masterId) const
{
    const R2DKLButton button = AddButton(id);
    button.SetMasterButtonID(masterId);
    return button;
}

bool R2DKLPage::IsExistingButton(int id) const
{
    return GetButton(id).IsValid();
}

R2DKLButton R2DKLPage::GetButton(int id) const
{
    return R2DKLConnector::GetMLButton(*this, id);
}

R2DKLButton R2DKLPage::GetAtIndex(int index) const
{
    const Page* page = Record();
    return HandleOf(page ? ElementAt(page->buttons.items, index) : nullptr);
}

std::vector<R2DKLButton> R2DKLPage::GetButtons() const
{
    std::vector<R2DKLButton> buttons;
    if (const Page* page = Record()) {
        for (const R2VZObjButton& button : page->buttons.items)
            buttons.push_back(HandleOf(&button));
    }
    return buttons;
}

bool R2DKLPage::FindButton(R2DKLButton& button, int id) const
{
    return BindFound(button, GetButton(id));
}

bool R2DKLPage::FindButton(R2DKLButton& button, CPoint point) const
{
    Page* page = Record();
    return page && BindFound(button, HandleOf(page->buttons.AtPoint(point)));
}

bool R2DKLPage::FindFirstButton(int& position, R2DKLButton& button) const
{
    position = 0;
    return FindNextButton(position, button);
}

bool R2DKLPage::FindNextButton(int& position, R2DKLButton& button) const
{
    const bool found = BindFound(button, GetAtIndex(position));
    position += found;
    return found;
}

bool R2DKLPage::DeleteButton(int id) const
{
    if (!IsExistingButton(id))
        return false;
    FileRecord()->devices.ButtonsDeleted(m_deviceId, m_pageId, Record()->buttons.Delete(id));
    return true;
}

bool R2DKLPage::DeleteAll() const
{
    Page* page = Record();
    if (!page)
        return false;
    std::vector<int> ids;
    for (const R2VZObjButton& button : std::exchange(page->buttons.items, {}))
        ids.push_back(button.id);
    FileRecord()->devices.ButtonsDeleted(m_deviceId, m_pageId, ids);
    return true;
}

bool R2DKLPage::DeleteContents() const
{
    MessageBox("The Torv has to be updated (R2DKLPage::DeletePage)");
    return false;
}

bool R2DKLPage::CopyTo(const R2DKLPage& other) const
{
    const Page* source = Record();
    Page* target = other.Record();
    if (!source || !target)
        return false;
    auto copy = CopyThroughMemory(*source, target->id, FileRecord()->header.EffectiveProductModel());
    if (copy)
        *target = std::move(*copy);
    return copy.has_value();
}

void R2DKLPage::Erase(CDC& dc) const
{
    dc.FillSolidRect({0, 0, R2Torv::kScreenWidth, R2Torv::kScreenHeight}, RGB(255, 255, 255));
}

void R2DKLPage::Draw(CDC& dc, int graphicIndex, const std::optional<CRect>& clip) const
{
    Erase(dc);
    for (const R2DKLButton& button : GetButtons()) {
        const CRect rect = button.GetPosition();
        if (!clip || HoldsCornerOf(*clip, rect) || HoldsCornerOf(rect, *clip))
            button.Draw(dc, graphicIndex);
    }
}

R2DKLButton R2DKLPage::HandleOf(const R2VZObjButton* button) const
{
    return button ? R2DKLButton(m_file, {m_deviceId, m_pageId, button->id}) : R2DKLButton();
}
