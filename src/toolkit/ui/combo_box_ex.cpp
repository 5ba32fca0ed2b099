/*
 * Inserts rows together with their item data, finds and selects them by it, and draws a row as an
 * icon with one line of text. Changing a row's text depends on an earlier successful Create, which
 * sets the flag that SetItemText tests. Icons and their size come from virtual methods, which give
 * none unless a subclass overrides them.
 */
#include "toolkit/ui/combo_box_ex.h"

#include "platform/ui/drawing/dc.h"
#include "platform/ui/screen.h"

namespace {

constexpr int kLongestItemText = 63;
constexpr int kItemHeight = 10;
constexpr int kIconIndent = 3;
constexpr int kTextIndent = 4;
constexpr COLORREF kSelectedText = RGB(255, 255, 255);
constexpr COLORREF kSelectedBackground = RGB(0, 0, 128);

} // namespace

bool TLComboBoxEx::Create(const WindowSpec& spec)
{
    m_extended = CComboBox::Create(spec);
    return m_extended;
}

int TLComboBoxEx::InsertStringExt(int row, const CString& text, int data)
{
    const int inserted = InsertString(row, text);
    SetItemData(inserted, data);
    return inserted;
}

bool TLComboBoxEx::InsertStringIfNotExistingItemData(int row, const CString& text, int data)
{
    // Data that some row already has blocks the insertion, whatever the text.
    return FindItemData(-1, data) < 0 && InsertStringExt(row, text, data) >= 0;
}

bool TLComboBoxEx::SetItemText(int row, const CString& text)
{
    return m_extended && CComboBox::SetItemText(row, 0, text.Left(kLongestItemText));
}

int TLComboBoxEx::FindItemDataAndSelect(int start, int data)
{
    const int row = FindItemData(start, data);
    // A miss leaves the selection as it was.
    if (row >= 0)
        SetCurSel(row);
    return row;
}

int TLComboBoxEx::MeasureItem() const
{
    return kItemHeight;
}

void TLComboBoxEx::OnDrawItem(CDC& dc, const ItemToDraw& item)
{
    const CSize iconSize = v_GetIconSize();
    const int middle = item.rect.CenterPoint().y;
    // The background goes first, since icon and text are drawn over it.
    dc.FillSolidRect(item.rect, item.selected ? kSelectedBackground : SysColor::kWindow);
    dc.DrawBitmap(CPoint{item.rect.left + kIconIndent, middle - iconSize.cy / 2},
                  v_GetItemIcon(item.row, GetItemData(item.row)));
    dc.SelectObject(CFont{.height = item.rect.Height()});
    dc.SetTextColor(item.selected ? kSelectedText : SysColor::kText);
    dc.TextOut({item.rect.left + iconSize.cx + kTextIndent, middle}, GetItemText(item.row), HorzAlign::Left,
               VertAlign::Center);
}
