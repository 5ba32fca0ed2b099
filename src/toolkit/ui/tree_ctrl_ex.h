#pragma once

#include "platform/ui/controls/tree_ctrl.h"

// A tree whose items are addressed by a path: their ancestors' item data from the top down, then their own.
class TLTreeCtrlEx : public CTreeCtrl {
public:
    using Path = std::vector<int>;

    struct Selection {
        HTREEITEM item = nullptr;
        int level = 0; // the number of its ancestors
    };

    // An empty path adds at the top. A parent that is not there is no failure, but nothing is added.
    bool AddItemParmRef(const Path& parent, const CString& text, int ref, TreePosition position = {});
    HTREEITEM FindHandleParamRef(const Path& path) const;
    void DeleteAllChild(HTREEITEM item);

    // These address a top-level item.
    void ExpandParamRef(int ref) const { Expand(FindHandleParamRef({ref})); }
    bool SelectItemParamRef(int ref);

    std::optional<Selection> GetSelectedItemAndLevel() const;
    // The selected item's path, provided that it is on that level.
    std::optional<Path> GetSelectedItemData(int level) const;
    // Answers the selection, which stays when no item is under the mouse.
    HTREEITEM SetSelectItemFromCursorPos();

private:
    static Path PathOf(HTREEITEM item);
};
