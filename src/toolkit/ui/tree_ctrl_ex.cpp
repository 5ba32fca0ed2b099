/*
 * Finds, adds and selects tree items by following their item data down from the top, and reads the
 * selection back as the same kind of path. A path leads back to its item only while siblings carry
 * different data; among equal siblings the first one is found.
 */
#include "toolkit/ui/tree_ctrl_ex.h"

#include "platform/ui/screen.h"

bool TLTreeCtrlEx::AddItemParmRef(const Path& parent, const CString& text, int ref, TreePosition position)
{
    const HTREEITEM parentItem = FindHandleParamRef(parent);
    // A null handle stands both for the root and for a path that was not found; only the empty
    // path means the root.
    if (!parentItem && !parent.empty())
        return true;
    return InsertItem(parentItem, text, ref, position) != nullptr;
}

HTREEITEM TLTreeCtrlEx::FindHandleParamRef(const Path& path) const
{
    HTREEITEM item = nullptr;
    for (const int ref : path) {
        const std::vector<HTREEITEM> children = GetChildItems(item);
        const auto found = std::ranges::find(children, ref, GetItemData);
        if (found == children.end())
            return nullptr;
        item = *found;
    }
    return item;
}

void TLTreeCtrlEx::DeleteAllChild(HTREEITEM item)
{
    for (const HTREEITEM child : GetChildItems(item))
        DeleteItem(child);
}

bool TLTreeCtrlEx::SelectItemParamRef(int ref)
{
    const HTREEITEM item = FindHandleParamRef({ref});
    if (item)
        SelectItem(item);
    return item != nullptr;
}

TLTreeCtrlEx::Path TLTreeCtrlEx::PathOf(HTREEITEM item)
{
    Path path;
    for (; item; item = GetParentItem(item))
        path.insert(path.begin(), GetItemData(item));
    return path;
}

std::optional<TLTreeCtrlEx::Selection> TLTreeCtrlEx::GetSelectedItemAndLevel() const
{
    const HTREEITEM item = GetSelectedItem();
    if (!item)
        return std::nullopt;
    // A top-level item has a path of one entry and so level 0; an item with two ancestors has
    // three entries and level 2.
    return Selection{item, static_cast<int>(PathOf(item).size()) - 1};
}

std::optional<TLTreeCtrlEx::Path> TLTreeCtrlEx::GetSelectedItemData(int level) const
{
    const std::optional<Selection> selection = GetSelectedItemAndLevel();
    return selection && selection->level == level ? std::optional(PathOf(selection->item)) : std::nullopt;
}

HTREEITEM TLTreeCtrlEx::SetSelectItemFromCursorPos()
{
    if (const HTREEITEM item = HitTest(ScreenToClient(GetCursorPos())))
        SelectItem(item);
    return GetSelectedItem();
}
