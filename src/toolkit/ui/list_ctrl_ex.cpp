/*
 * Adds, deletes, finds and selects rows by their item data, and walks through a multiple
 * selection. A walk begins with FindSelectedItemFirst, which sets m_nextSelected, and goes on with
 * FindSelectedItemNext until that gives nothing.
 */
#include "toolkit/ui/list_ctrl_ex.h"

int TLListCtrlEx::AddStringEx(const CString& text, int data)
{
    const int row = AddString(text);
    return SetItemData(row, data) ? row : -1;
}

int TLListCtrlEx::DeleteItemIfData(int data)
{
    // Goes from the bottom up, so that a deletion does not shift the rows still to be checked.
    for (int row = GetCount() - 1; row >= 0; --row)
        if (GetItemData(row) == data)
            DeleteString(row);
    return GetCount();
}

int TLListCtrlEx::GetSelectedItemCount() const
{
    int count = 0;
    for (int row = GetCurSel(); row >= 0; row = GetNextSelectedItem(row))
        ++count;
    return count;
}

std::optional<int> TLListCtrlEx::FindSelectedItemFirst()
{
    m_nextSelected = GetCurSel();
    return FindSelectedItemNext();
}

std::optional<int> TLListCtrlEx::FindSelectedItemNext()
{
    if (m_nextSelected < 0)
        return std::nullopt;
    // The following row is looked up before this one is handed out, so the caller may deselect it
    // without ending the walk. Rows must not be added or deleted meanwhile.
    return std::exchange(m_nextSelected, GetNextSelectedItem(m_nextSelected));
}

int TLListCtrlEx::FindItemDataAndSelect(int start, int data, bool select)
{
    const int row = FindItemData(start, data);
    SelectItem(row, select);
    return row;
}

void TLListCtrlEx::SelectAll(bool select)
{
    if (!select) {
        SelectItem(GetCurSel(), false);
        return;
    }
    for (int row = 0; row < GetCount(); ++row)
        SelectItem(row, true);
}

bool TLListCtrlEx::SetItemTextParm(int data, int column, const CString& text)
{
    return SetItemText(FindItemData(-1, data), column, text);
}

int TLListCtrlEx::SetItemDataAll(int data)
{
    for (int row = 0; row < GetCount(); ++row)
        SetItemData(row, data);
    return GetCount();
}

bool TLListCtrlEx::SetSelectedItemData(int data)
{
    return GetSelectedItemCount() == 1 && SetItemData(GetCurSel(), data);
}
