/*
 * Edits a report's cell by laying a drop-down list over it. EditCellWithCombo creates the editor;
 * a pick, Enter, Esc, a scroll or the loss of focus ends in Finish, which notifies the list and
 * destroys the window. The list repeats that notification as its own and writes the text into the
 * cell, unless the edit was cancelled.
 */
#include "wizard/dialogs/list_controls.h"

namespace {

constexpr int kRowMargin = 2;

} // namespace

bool TListItemComboBox::OnCreate()
{
    for (const CString& option : m_options)
        AddString(option);
    SetCurSel(0);
    return true;
}

// The dialog must not take these two keys for its OK and Cancel.
bool TListItemComboBox::PreTranslateMessage(const InputMessage& message)
{
    if (message.key.code != Key::kEnter && message.key.code != Key::kEscape)
        return false;
    // Set before the focus moves, as the loss of focus already calls Finish, which reads it.
    m_cancelled = message.key.code == Key::kEscape;
    GetParent()->SetFocus();
    Finish();
    return true;
}

void TListItemComboBox::OnOwnNotification(const Notification& notification)
{
    if (notification.code == Notice::SelectionConfirmed)
        GetParent()->SendCommand({kChosenCommand});
}

void TListItemComboBox::Finish()
{
    // Moving the focus away gets here through OnKillFocus, and the code that moved it then calls
    // Finish itself; only the first call counts.
    if (std::exchange(m_finished, true))
        return;
    if (GetCurSel() >= 0)
        Notify({.code = Notice::EndLabelEdit,
                .item = m_item,
                .subItem = m_subItem,
                .text = m_cancelled ? std::nullopt : std::optional(GetWindowText()),
                .data = GetCurSel()});
    DestroyWindow();
}

int TListCtrlUniversal::GetComboRowHeight()
{
    return CComboBox::NaturalHeight() + kRowMargin;
}

bool TListCtrlUniversal::EditCellWithCombo(int item, int subItem, const CStringArray& options)
{
    EndEdit();
    EnsureVisible(item);
    if (GetItemText(item, subItem).IsEmpty())
        return false;
    m_editor = std::make_unique<TListItemComboBox>(item, subItem, options);
    m_editor->Create({.parent = this, .rect = GetSubItemRect(item, subItem)});
    // Replaces the first option, which OnCreate selected. For a text not among the options this is
    // -1, and closing without a pick then leaves the cell as it is.
    m_editor->SetCurSel(FindCellOption(item, subItem, options));
    m_editor->SetFocus();
    m_editor->ShowDropDown();
    return true;
}

int TListCtrlUniversal::FindCellOption(int item, int subItem, const CStringArray& options) const
{
    const auto found = std::ranges::find(options, GetItemText(item, subItem));
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

void TListCtrlUniversal::EndEdit()
{
    if (!m_editor || !m_editor->IsWindow())
        return;
    SetFocus();
    m_editor->Finish();
}

void TListCtrlUniversal::OnCommand(const Notification& notification)
{
    if (notification.code == Notice::EndLabelEdit) {
        Notify(notification);
    } else if (notification.id == TListItemComboBox::kChosenCommand) {
        EndEdit();
        GetParent()->SendCommand(notification);
    }
}

void TListCtrlUniversal::OnOwnNotification(const Notification& notification)
{
    if (notification.code == Notice::EndLabelEdit && notification.text)
        SetItemText(notification.item, notification.subItem, *notification.text);
}
