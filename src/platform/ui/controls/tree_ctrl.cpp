/*
 * Keeps a tree of texts in a QTreeWidget and hands out its items as handles. The tree owns the
 * items, and the number of each lies under UserRole in column 0. A null parent stands for Qt's
 * invisible root item, so top-level items are inserted and listed like any others.
 */
#include "platform/ui/controls/tree_ctrl.h"

#include "platform/ui/qt/widget_of.h"

#include <QTreeWidget>

std::unique_ptr<QWidget> CTreeCtrl::MakeWidget()
{
    auto tree = std::make_unique<QTreeWidget>();
    tree->setHeaderHidden(true);
    QObject::connect(tree.get(), &QTreeWidget::itemClicked, [this] { Notify({}); });
    QObject::connect(tree.get(), &QTreeWidget::itemSelectionChanged,
                     [this] { Notify({.code = Notice::SelectionChanged}); });
    return tree;
}

HTREEITEM CTreeCtrl::InsertItem(HTREEITEM parent, const CString& text, int data, TreePosition position)
{
    if (!IsWindow())
        return nullptr;
    if (!parent)
        parent = WidgetOf<QTreeWidget>(*this)->invisibleRootItem();
    // Is -1 when after is null or not a child of this parent, and the item then goes last. Among
    // three children, following the one at 0 gives index 1, first gives 0, and neither gives 3.
    const int previous = parent->indexOfChild(position.after);
    const int index = position.first ? 0 : previous >= 0 ? previous + 1 : parent->childCount();

    auto item = std::make_unique<QTreeWidgetItem>(QStringList{ToQt(text)});
    item->setData(0, Qt::UserRole, data);
    // The parent takes ownership; the handle is then read back from it.
    parent->insertChild(index, item.release());
    return parent->child(index);
}

// Deletes the whole branch, so handles to items below it end too. Null does nothing.
void CTreeCtrl::DeleteItem(HTREEITEM item)
{
    // An item leaves its tree as it goes.
    const std::unique_ptr<QTreeWidgetItem> doomed(item);
}

void CTreeCtrl::DeleteAllItems()
{
    if (auto* tree = WidgetOf<QTreeWidget>(*this))
        tree->clear();
}

std::vector<HTREEITEM> CTreeCtrl::GetChildItems(HTREEITEM parent) const
{
    if (!parent && IsWindow())
        parent = WidgetOf<QTreeWidget>(*this)->invisibleRootItem();
    std::vector<HTREEITEM> children;
    // Without a window a null parent stays null, and the list is empty.
    for (int i = 0; parent && i < parent->childCount(); ++i)
        children.push_back(parent->child(i));
    return children;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item)
{
    // Qt answers null for a top-level item, not the invisible root.
    return item ? item->parent() : nullptr;
}

CString CTreeCtrl::GetItemText(HTREEITEM item)
{
    return item ? TextFromQt(item->text(0)) : CString();
}

int CTreeCtrl::GetItemData(HTREEITEM item)
{
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    return IsWindow() ? WidgetOf<QTreeWidget>(*this)->selectedItems().value(0) : nullptr;
}

void CTreeCtrl::SelectItem(HTREEITEM item)
{
    // Signals stay on, so unlike in a list box a change made by the program is notified too.
    if (auto* tree = WidgetOf<QTreeWidget>(*this))
        tree->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
}

void CTreeCtrl::Expand(HTREEITEM item)
{
    if (item)
        item->setExpanded(true);
}

HTREEITEM CTreeCtrl::HitTest(CPoint point) const
{
    const auto* tree = WidgetOf<QTreeWidget>(*this);
    // The point is in the window and Qt wants it in the viewport.
    return tree ? tree->itemAt(ToQt(point) - tree->viewport()->pos()) : nullptr;
}
