/*
 * Decodes font words, searches the item tree of a panel and picks button colours. FindIf is the
 * one walk through the tree: the other searches and ForEach only hand it a different test, so they
 * share its order and its way into frames.
 */
#include "browser/model/item.h"

#include "remotefile/record_search.h"

namespace {

// By size code; the last is for all larger codes too.
constexpr std::array<std::uint8_t, 7> kPixelHeights{0, 8, 10, 11, 14, 16, 18};
constexpr COLORREF kNoSuchState = 255;

} // namespace

// The high byte is the size code, the low four bits are the alignments. 0x0906 gives size code 9,
// which is past the table and so takes the last height, 18; the horizontal alignment is 2 and the
// vertical one 1.
UBFont UBFont::FromWord(std::uint16_t word)
{
    UBFont font;
    font.sizeCode = word >> 8;
    font.pixelHeight = kPixelHeights[std::min<std::size_t>(font.sizeCode, kPixelHeights.size() - 1)];
    font.horizontalAlign = word & 3;
    font.verticalAlign = word >> 2 & 3;
    return font;
}

UBItemFrame* UBItem::AsFrame()
{
    return dynamic_cast<UBItemFrame*>(this);
}

UBItemButton* UBItem::AsButton()
{
    return dynamic_cast<UBItemButton*>(this);
}

UBItem* UBItemList::At(int index) const
{
    const auto* item = ElementAt(m_items, index);
    return item ? item->get() : nullptr;
}

UBItem* UBItemList::FindIf(const std::function<bool(UBItem&)>& matches) const
{
    for (const auto& item : m_items) {
        if (matches(*item))
            return item.get();
        const UBItemFrame* frame = item->AsFrame();
        if (UBItem* child = frame ? frame->children.FindIf(matches) : nullptr)
            return child;
    }
    return nullptr;
}

// The visitor's wrapper answers false each time, so the search never stops early.
void UBItemList::ForEach(const std::function<void(UBItem&)>& visit) const
{
    FindIf([&](UBItem& item) {
        visit(item);
        return false;
    });
}

// The button test belongs to the match: it makes the cast valid and passes over a frame with the
// same id.
UBItemButton* UBItemList::FindItemById(std::uint32_t id) const
{
    return static_cast<UBItemButton*>(FindIf([id](UBItem& item) { return item.id == id && item.AsButton(); }));
}

UBItem* UBItemList::FindSelected() const
{
    return FindIf(&UBItem::selected);
}

UBItemButton* UBItemList::HitTest(CPoint point) const
{
    // PtInRect leaves out the right and bottom edges, so one more pixel each way brings them in.
    const auto isHit = [point](UBItem& item) {
        return item.AsButton() && CRect::At(item.drawnAt, {item.size.cx + 1, item.size.cy + 1}).PtInRect(point);
    };
    return static_cast<UBItemButton*>(FindIf(isHit));
}

void UBItemList::SetSelectionAll(bool selected) const
{
    ForEach([selected](UBItem& item) { item.selected = selected; });
}

// The stored pairs begin with state 2, so the state is rotated first. The background of state 1 is
// at (1 + 4 - 2) % 4 * 2 + 1 = 7.
COLORREF UBItemButton::ColorOf(int state, int layer) const
{
    if (state < 0 || state >= kStates)
        return kNoSuchState;
    return UBPaletteColor(colors[(state + kStates - kReleased) % kStates * 2 + layer]);
}
