/*
 * Looks up and builds the pages, items and texts of one device. The lookups walk lists by id or
 * kind and answer null when nothing matches. The Add methods construct a child in place at the end
 * of its list, with a reference to its parent, and the parent getters climb these references from
 * item to page to device.
 */
#include "editordoc/device.h"

#include "remotefile/fields.h"
#include "remotefile/record_search.h"

namespace {

constexpr std::size_t kMostTexts = 0xFFFF;

// Takes its constness from the list, so the const lookups and the text setters can share it.
template <typename Items>
auto* ItemWithMapId(Items& items, int mapId)
{
    return FindRecord(items, [mapId](const ObjItem& item) { return item.mapId == mapId; });
}

} // namespace

const KeyOwnerPage* ObjItem::GetParentPage() const
{
    return &m_page;
}

const KeyOwnerDevice* ObjItem::GetParentDevice() const
{
    return m_page.GetParentDevice();
}

const KeyOwnerDevice* QZObjPage::GetParentDevice() const
{
    return &m_device;
}

const ObjItem* QZObjPage::FindObjItemFirst(ItemPosition& position) const
{
    position = m_items.begin();
    return FindObjItemNext(position);
}

// Answers the item at the position and then moves past it; at the end it answers null and stays
// there.
const ObjItem* QZObjPage::FindObjItemNext(ItemPosition& position) const
{
    return position != m_items.end() ? &*position++ : nullptr;
}

const ObjItem* QZObjPage::GetObjItemWithMapID(int mapId) const
{
    // Follows one link only: if item 5 extends item 3, asking for 5 answers 3, or null when there
    // is no item 3.
    const ObjItem* item = GetPtrItemWithMapIDAbs(mapId);
    return item && item->IsExtended() ? GetPtrItemWithMapIDAbs(item->extendedMapId) : item;
}

const ObjItem* QZObjPage::GetPtrItemWithMapIDAbs(int mapId) const
{
    return ItemWithMapId(m_items, mapId);
}

ObjItem& QZObjPage::AddNewItem(int mapId)
{
    ObjItem& item = m_items.emplace_back(*this);
    item.mapId = mapId;
    return item;
}

bool QZObjPage::SetItemTextCaption(int mapId, const CString& caption)
{
    return field::Set(ItemWithMapId(m_items, mapId), &ObjItem::caption, caption);
}

bool QZObjPage::SetItemTextFunction(int mapId, const CString& function)
{
    return field::Set(ItemWithMapId(m_items, mapId), &ObjItem::function, function);
}

CString QZDirText::GetText(int id) const
{
    const CString* text = ElementAt(items, id - 1);
    return text ? *text : CString();
}

std::uint16_t QZDirText::AddText(const CString& text)
{
    // The id is the new count, so the last text gets 65535. One more would wrap to 0, which means
    // the empty text.
    if (items.size() >= kMostTexts)
        return 0;
    items.push_back(text);
    return items.size();
}

const QZObjPage* QZDevice::GetPageHardButton() const
{
    return FindRecord(m_pages, [](const QZObjPage& page) { return !page.IsPageLCD(); });
}

int QZDevice::CountPagesLCD() const
{
    return static_cast<int>(std::ranges::count_if(m_pages, &QZObjPage::IsPageLCD));
}

const QZObjPage* QZDevice::GetPageWithID(int id) const
{
    return FindRecord(m_pages, [id](const QZObjPage& page) { return page.GetPageID() == id; });
}

std::vector<const QZObjPage*> QZDevice::GetLCDPages() const
{
    std::vector<const QZObjPage*> pages;
    // Keeps the ids below 255, which belongs to the hard buttons.
    const int count = std::min(CountPagesLCD(), QZObjPage::kHardButtonPageId);
    for (int id = 0; id < count; ++id) {
        if (const QZObjPage* page = GetPageWithID(id))
            pages.push_back(page);
    }
    return pages;
}

QZObjPage& QZDevice::AddNewPage(QZObjPage::Kind kind)
{
    // Counted before the page is added: a new page starts as LCD and would count itself, giving
    // the third page id 3 instead of 2.
    const int id = kind == QZObjPage::Kind::LCD ? CountPagesLCD() : QZObjPage::kHardButtonPageId;
    QZObjPage& page = m_pages.emplace_back(*this);
    page.SetPageID(id);
    if (kind == QZObjPage::Kind::HardButtons)
        page.SetPageTypeHardButton();
    return page;
}
