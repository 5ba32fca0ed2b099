/*
 * Builds a dialog's window and controls from a template and runs it, if asked to, in a message
 * loop of its own. Create makes the window hidden, then the controls, and calls OnInitDialog and
 * OnSize only when all of them exist. DoModal then shows the window and waits until EndDialog sets
 * a result or the window is gone. Commands from buttons and from the keyboard meet in OnCommand.
 */
#include "platform/ui/dialog.h"

#include "platform/ui/application.h"
#include "platform/ui/controls/factory.h"

#include <QScopedValueRollback>
#include <QWidget>

namespace {

// Pixels to four dialog units across, and to eight down.
constexpr CSize kBaseUnits{7, 15};

// Dialogs can nest: DoModal puts itself here and restores the one before on return.
CDialog* g_innermostModal = nullptr;

CRect MapDialogRect(const CRect& units)
{
    // Maps edges rather than sizes, so controls that touch in the template also touch in pixels
    // after rounding. A corner at 40, 16 lands at 70, 30.
    return {units.left * kBaseUnits.cx / 4, units.top * kBaseUnits.cy / 8, units.right * kBaseUnits.cx / 4,
            units.bottom * kBaseUnits.cy / 8};
}

} // namespace

CDialog::~CDialog()
{
    // Done here, while the controls and other members are still alive.
    DestroyWindow();
}

CWnd* CDialog::ActiveOwner()
{
    CWnd* const owner = g_innermostModal ? g_innermostModal : AfxGetMainWnd();
    return owner && owner->IsWindow() ? owner : nullptr;
}

bool CDialog::Create(const DialogTemplate& layout, CWnd* parent)
{
    // Only the address is kept, so the template must outlive its use by the dialog.
    m_layout = &layout;
    return Create(parent);
}

bool CDialog::Create(CWnd* parent)
{
    const bool popup = m_layout->style & Style::kPopup;
    // A popup with neither parent nor owner gets the active window; an embedded dialog gets none.
    if (!parent)
        parent = m_owner || !popup ? m_owner : ActiveOwner();
    if (!CWnd::Create({.parent = parent,
                       .text = m_layout->caption,
                       .rect = MapDialogRect(CRect::At({}, m_layout->size)),
                       .style = m_layout->style | Style::kHidden}))
        return false;

    // Clears what an earlier run left, so the same object can be created again.
    m_result.reset();
    m_ownControls.clear();
    DoDataExchange();
    if (!std::ranges::all_of(m_layout->items, [this](const DialogItem& item) { return CreateItem(item); })) {
        DestroyWindow();
        return false;
    }
    if (popup)
        CenterWindow();
    OnInitDialog();
    // Comes after OnInitDialog, so that the layout sees what was set up there.
    OnSize(GetClientRect().Size());
    return true;
}

bool CDialog::CreateItem(const DialogItem& item)
{
    const auto bound = m_bound.find(item.id);
    // A control bound to the id is used as it is; for the others one is made and kept by the
    // dialog.
    CWnd& control = bound != m_bound.end() ? *bound->second : *m_ownControls.emplace_back(MakeControl(item.kind));
    return control.Create({this, item.id, item.text, MapDialogRect(CRect::At(item.at, item.size)), item.style});
}

int CDialog::DoModal()
{
    if (!Create())
        return -1;
    // The window that had the keyboard before, also where this has no parent.
    CWnd* const owner = GetParent() ? GetParent() : ActiveOwner();
    // Set after ActiveOwner was asked, which would otherwise answer this dialog itself.
    const QScopedValueRollback<CDialog*> innermost(g_innermostModal, this);
    // OnInitDialog may already have ended the dialog, which is then never shown.
    if (IsWindow() && !m_result) {
        // The main dialog has nobody to block, and must leave the program's other windows usable.
        Widget()->setWindowModality(GetParent() ? Qt::ApplicationModal : Qt::NonModal);
        ShowWindow();
    }
    RunMessageLoop([this] { return !IsWindow() || m_result; });
    DestroyWindow();
    // Without a window manager nobody else gives the keyboard back.
    if (owner && owner != this && owner->IsWindowVisible())
        owner->SetActiveWindow();
    // A window destroyed without a result counts as cancelled.
    return m_result.value_or(IDCANCEL);
}

void CDialog::EndDialog(int result)
{
    // Only hides the window; DoModal destroys it after the loop, so the calling handler still has
    // a live window.
    m_result = result;
    ShowWindow(ShowCommand::Hide);
}

void CDialog::OnCommand(const Notification& notification)
{
    if (notification.code == Notice::Clicked && notification.id == IDOK)
        OnOK();
    else if (notification.code == Notice::Clicked && notification.id == IDCANCEL)
        OnCancel();
}

bool CDialog::OnKeyDown(const KeyPress& key)
{
    // An embedded dialog leaves both keys unhandled.
    if (!(GetStyle() & Style::kPopup) || (key.code != Key::kEnter && key.code != Key::kEscape))
        return false;
    const int id = key.code == Key::kEnter ? IDOK : IDCANCEL;
    const CWnd* const button = GetDlgItem(id);
    // A disabled button swallows its key, while a missing one still gives the command, so Escape
    // works without a Cancel button.
    if (!button || button->IsWindowEnabled())
        OnCommand({id});
    return true;
}

CString CDialog::GetDlgItemText(int id) const
{
    const CWnd* const item = GetDlgItem(id);
    return item ? item->GetWindowText() : CString();
}

void CDialog::SetDlgItemText(int id, const CString& text)
{
    if (CWnd* const item = GetDlgItem(id))
        item->SetWindowText(text);
}

void CDialog::EnableDlgItem(int id, bool enable)
{
    if (CWnd* const item = GetDlgItem(id))
        item->EnableWindow(enable);
}
