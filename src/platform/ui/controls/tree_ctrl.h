#pragma once

#include "platform/ui/wnd.h"

class QTreeWidgetItem;

// Valid until the item is deleted. Where a parent is asked for, null is the tree itself.
using HTREEITEM = QTreeWidgetItem*;

// Where a new item goes among its siblings: last, unless it is to be first or follow another.
struct TreePosition {
    HTREEITEM after = nullptr;
    bool first = false;
};

// A tree of texts, each with a number of the owner's choosing. Notifies Clicked and SelectionChanged.
class CTreeCtrl : public CWnd {
public:
    HTREEITEM InsertItem(HTREEITEM parent, const CString& text, int data, TreePosition position = {});
    void DeleteItem(HTREEITEM item);
    void DeleteAllItems();

    std::vector<HTREEITEM> GetChildItems(HTREEITEM parent) const;
    static HTREEITEM GetParentItem(HTREEITEM item);
    static CString GetItemText(HTREEITEM item);
    static int GetItemData(HTREEITEM item);

    HTREEITEM GetSelectedItem() const;
    void SelectItem(HTREEITEM item);
    static void Expand(HTREEITEM item);
    // The point is in the control's window.
    HTREEITEM HitTest(CPoint point) const;

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
};
