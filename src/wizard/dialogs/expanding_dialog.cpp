/*
 * Measures the dialog once at its start, at full size, and from then on switches between that size
 * and one cut off at a hidden divider control. A click on the expand button asks CanExpand or
 * CanCollapse and then calls Expand, which also shows or hides the controls under the divider.
 */
#include "wizard/dialogs/expanding_dialog.h"

#include <stdexcept>

void TDialogExpanding::OnInitDialog()
{
    // Without a divider both sizes stay equal, and Expand returns at once.
    m_fullSize = m_reducedSize = GetClientRect().Size();
    if (CWnd* const divider = GetDlgItem(m_dividerId)) {
        divider->ShowWindow(ShowCommand::Hide);
        if (m_growsSideways)
            m_reducedSize.cx = divider->GetPlacement().right;
        else
            m_reducedSize.cy = divider->GetPlacement().top;
    }
    Expand(false);
}

void TDialogExpanding::Expand(bool expand)
{
    const CWnd* const divider = GetDlgItem(m_dividerId);
    if (!divider)
        return;
    const std::vector<CWnd*> children = GetChildren();
    if (children.empty())
        throw std::logic_error("System error LDE:DE1");
    // Controls that do not overlap the divider keep their state, even where the reduced window
    // cuts them off.
    for (CWnd* const child : children)
        if (child != divider && !child->GetPlacement().Intersected(divider->GetPlacement()).IsRectEmpty())
            child->ShowWindow(expand ? ShowCommand::Show : ShowCommand::Hide);

    CWnd* const button = GetDlgItem(m_expandButtonId);
    if (!button)
        throw std::logic_error("System error LDE:DE2");

    MoveWindow(CRect::At(GetPlacement().TopLeft(), expand ? m_fullSize : m_reducedSize));
    if (expand)
        KeepOnScreen();
    button->SetWindowText(expand ? m_textWhenExpanded : m_textWhenReduced);
    m_expanded = expand;
}

void TDialogExpanding::OnCommand(const Notification& notification)
{
    if (notification.code == Notice::Clicked && notification.id == m_expandButtonId) {
        const bool expand = !m_expanded;
        // The question may itself have changed the state.
        if ((expand ? CanExpand() : CanCollapse()) && m_expanded != expand)
            Expand(expand);
    }
    CDialog::OnCommand(notification);
}
