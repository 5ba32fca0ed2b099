#pragma once

#include "platform/ui/controls/item_rows.h"
#include "platform/ui/drawing/dc.h"

// A report: rows under column headings, selected whole. Notifies Clicked and DoubleClicked with the cell,
// SelectionChanged, and BeginDrag with the row and the point. Points and rectangles are in the control's window.
class CListCtrl : public CItemRows {
public:
    // Columns are appended.
    void InsertColumn(const CString& heading, HorzAlign align, int width);
    void ShowGridLines();
    void SetRowHeight(int height);

    bool SetItemSelected(int row, bool selected);
    // The first selected row after `start`, or -1.
    int GetNextSelectedItem(int start) const;
    int GetFocusedItem() const;

    void EnsureVisible(int row);
    CRect GetSubItemRect(int row, int column) const;
    // The row at the point, or -1.
    int HitTest(CPoint point) const;

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
    // The rows have moved under whatever lies on them.
    virtual void OnScroll() {}

private:
    class Table;

    bool IsItemSelected(int row) const;
};
