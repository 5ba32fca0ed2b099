#pragma once

#include "platform/ui/controls/choice_lists.h"
#include "toolkit/ui/list_ctrl_ex.h"

// The wizard's lists find and select their rows just as the toolkit's do.
class TListCtrlEx : public TLListCtrlEx {};

// A drop-down list that lies over one cell of its parent for as long as the cell is edited.
class TListItemComboBox : public CComboBox {
public:
    // Sent to the parent when the user has picked an option.
    static constexpr int kChosenCommand = 9;

    TListItemComboBox(int item, int subItem, CStringArray options)
        : m_item(item), m_subItem(subItem), m_options(std::move(options))
    {
    }

    // Closes the editor. With an option selected, the parent gets EndLabelEdit: the option's index as its data and,
    // unless the edit was cancelled, its text.
    void Finish();

private:
    bool OnCreate() override;
    bool PreTranslateMessage(const InputMessage& message) override;
    void OnOwnNotification(const Notification& notification) override;
    void OnKillFocus() override { Finish(); }

    int m_item;
    int m_subItem;
    CStringArray m_options;
    bool m_cancelled = false;
    bool m_finished = false;
};

// A report whose cells are edited in place by choosing among fixed texts. It notifies EndLabelEdit once a cell has
// its new text.
class TListCtrlUniversal : public TListCtrlEx {
public:
    // Of a row that the editor fits into.
    static int GetComboRowHeight();
    // False for an empty cell, which cannot be edited.
    bool EditCellWithCombo(int item, int subItem, const CStringArray& options);
    // By exact comparison; -1 when the cell's text is not among them.
    int FindCellOption(int item, int subItem, const CStringArray& options) const;

private:
    void OnCommand(const Notification& notification) override;
    void OnOwnNotification(const Notification& notification) override;
    void OnScroll() override { EndEdit(); }
    void EndEdit();

    std::unique_ptr<TListItemComboBox> m_editor;
};
