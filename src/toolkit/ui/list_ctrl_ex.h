#pragma once

#include "platform/ui/controls/list_ctrl.h"

// A list whose rows are found and selected by their item data. Rows and data are -1 where there is none.
class TLListCtrlEx : public CListCtrl {
public:
    // Answers the new row.
    int AddStringEx(const CString& text, int data);
    // Answers how many rows are left.
    int DeleteItemIfData(int data);

    // "The selected item" is the first of them.
    int GetCurSel() const { return GetNextSelectedItem(-1); }
    int GetSelectedItemCount() const;
    int GetSelectedItemData() const { return GetItemData(GetCurSel()); }
    CString GetSelectedItemText(int column) const { return GetItemText(GetCurSel(), column); }
    std::optional<int> FindSelectedItemFirst();
    std::optional<int> FindSelectedItemNext();

    int FindFocusedItem() const { return GetFocusedItem(); }
    int FindString(int start, const CString& text) const { return FindStringExact(start, text); }
    int FindItemDataAndSelect(int start, int data, bool select);
    bool SelectItem(int row, bool select) { return SetItemSelected(row, select); }
    bool SelectFocusedItem() { return SelectItem(FindFocusedItem(), true); }
    // False clears the first selected item only.
    void SelectAll(bool select);

    bool SetItemTextParm(int data, int column, const CString& text);
    // Answers the number of rows.
    int SetItemDataAll(int data);
    // Only when exactly one row is selected.
    bool SetSelectedItemData(int data);

private:
    int m_nextSelected = -1;
};
