/*
 * Lays out the universal browser dialog and its delay dialog, and edits the action list of the
 * button on show. CDlgBrowser mostly connects the parts: it creates the browser and the preview in
 * the places of hidden frame controls and passes commands on to them. The action list changes the
 * setup's own actions first and then rebuilds its rows, because a row knows its action by index
 * and an insertion, deletion or move shifts those indexes.
 */
#include "wizard/dialogs/browser_dialog.h"

#include "builder/action_list.h"
#include "platform/ui/controls/buttons.h"
#include "platform/ui/drawing/dc.h"
#include "wizard/dialogs/dropped_code.h"

#include <cmath>

using R2Torv::ActionType;

namespace {

using enum ControlKind;
using enum CDlgBrowser::ControlId;

constexpr DialogItem kBrowserItems[] = {
    {kBrowserFrame, Custom, "", {7, 7}, {300, 268}, Style::kHidden},
    {IDC_STATIC, Label, "Hex Editor:", {7, 280}, {100, 9}},
    {kHexEditorFrame, Custom, "", {7, 291}, {300, 64}, Style::kHidden},
    {kBrowseButton, Button, "Browse", {7, 362}, {50, 14}},
    {kTransferButton, Button, "Transfer >>", {62, 362}, {50, 14}, Style::kHidden},
    {IDC_STATIC, Label, "QZ-520 Panel View:", {318, 7}, {104, 9}},
    {kPreviewFrame, Custom, "", {318, 18}, {102, 119}, Style::kHidden},
    {kPreviousButton, Button, "<", {318, 141}, {49, 14}},
    {kNextButton, Button, ">", {371, 141}, {49, 14}},
    {kDevicesButton, Button, "Devices", {318, 158}, {49, 14}},
    {kActivitiesButton, Button, "Activities", {371, 158}, {49, 14}},
    {IDC_STATIC, Label, "Hard Buttons:", {428, 7}, {88, 9}},
    {kHardButtonList, ListBox, "", {428, 18}, {88, 154}},
    {10010, Label, "Button Caption:", {318, 178}, {100, 9}},
    {kCaptionEdit, Edit, "", {318, 189}, {198, 14}},
    {10008, Label, "QZ-520 Action List:", {318, 208}, {100, 9}},
    {kActionList, List, "", {318, 219}, {198, 117}},
    {kAddDelayButton, Button, "Add Delay", {318, 341}, {50, 14}},
    {kDeleteButton, Button, "Delete", {372, 341}, {50, 14}},
    {kHelpButton, Button, "Help", {412, 362}, {50, 14}},
    {IDOK, Button, "Close", {466, 362}, {50, 14}, Style::kDefault},
};
constexpr DialogTemplate kBrowserLayout{10004, "Universal Browser", {523, 383}, kBrowserItems};

struct QuickDelay {
    int id;
    const char* text;
    int milliseconds;
};
constexpr std::array kQuickDelays{
    QuickDelay{2382, "0.&1 sec", 100}, QuickDelay{2379, "0.&2 sec", 200}, QuickDelay{2378, "0.&3 sec", 300},
    QuickDelay{2376, "0.&5 sec", 500}, QuickDelay{2375, "0.&7 sec", 700}, QuickDelay{2381, "1.0 sec", 1000},
    QuickDelay{2380, "1.5 sec", 1500}, QuickDelay{2377, "3.0 sec", 3000},
};

constexpr DialogItem QuickRadio(int index)
{
    // The choices stand 11 units apart: index 7 starts at 19 + 77 = 96 and ends at 106, still
    // inside the group box, which ends at 111.
    return {kQuickDelays[index].id, ControlKind::Radio, kQuickDelays[index].text, {16, 19 + 11 * index}, {60, 10}};
}

constexpr DialogItem kDelayItems[] = {
    {IDC_STATIC, Group, "Quick Select", {7, 7}, {110, 104}},
    QuickRadio(0),
    QuickRadio(1),
    QuickRadio(2),
    QuickRadio(3),
    QuickRadio(4),
    QuickRadio(5),
    QuickRadio(6),
    QuickRadio(7),
    {IDC_STATIC, Group, "Customize", {124, 7}, {92, 40}},
    {CDlgBrowserDelay::kSecondsEdit, Edit, "", {132, 22}, {48, 14}},
    {IDC_STATIC, Label, "sec", {185, 25}, {24, 9}},
    {IDOK, Button, "OK", {112, 116}, {50, 14}, Style::kDefault},
    {IDCANCEL, Button, "Cancel", {166, 116}, {50, 14}},
};
constexpr DialogTemplate kDelayLayout{10100, "Delay", {223, 137}, kDelayItems};

// In milliseconds. A typed 70 seconds is cut to 65.535.
constexpr int kLongestDelay = 65535;
constexpr CPoint kRowDragHotspot{8, 8};
// The row that a dragged row lands before lies this far below the cursor.
constexpr int kDropRowOffset = 10;

CString SecondsText(int milliseconds)
{
    // Shows one decimal, padded on the left to five characters: 1500 gives 1.5 after two spaces.
    return Format("%5.1f", milliseconds / 1000.0);
}

} // namespace

CDlgBrowserDelay::CDlgBrowserDelay(int milliseconds) : CDialog(kDelayLayout), m_milliseconds(milliseconds) {}

void CDlgBrowserDelay::OnInitDialog()
{
    // A delay that is none of the eight leaves every radio button clear, and only the edit field
    // shows it.
    for (const QuickDelay& delay : kQuickDelays)
        if (auto* const radio = dynamic_cast<CRadioButton*>(GetDlgItem(delay.id)))
            radio->SetCheck(delay.milliseconds == m_milliseconds);
    SetDlgItemText(kSecondsEdit, SecondsText(m_milliseconds));
}

void CDlgBrowserDelay::OnCommand(const Notification& notification)
{
    const auto quick = std::ranges::find(kQuickDelays, notification.id, &QuickDelay::id);
    if (quick == kQuickDelays.end() || notification.code != Notice::Clicked) {
        CDialog::OnCommand(notification);
        return;
    }
    // A quick choice needs no OK: it sets the delay and closes the dialog. EndDialog is called
    // directly because OnOK would read the delay back from the text.
    m_milliseconds = quick->milliseconds;
    SetDlgItemText(kSecondsEdit, SecondsText(m_milliseconds));
    EndDialog(IDOK);
}

void CDlgBrowserDelay::OnOK()
{
    // The product can fall a hair below a whole number, which the cast alone would cut to one
    // less, hence the rounding. The clamp has to come before the cast, since converting a double
    // outside the range of int is undefined.
    const double milliseconds = std::round(ToDouble(GetDlgItemText(kSecondsEdit)) * 1000.0);
    m_milliseconds = static_cast<int>(std::clamp(milliseconds, 0.0, static_cast<double>(kLongestDelay)));
    EndDialog(IDOK);
}

bool CDlgBrowserActionList::OnCreate()
{
    InsertColumn("Step", HorzAlign::Left, 40);
    InsertColumn("Action", HorzAlign::Left, 250);
    return true;
}

void CDlgBrowserActionList::ShowActions(const R2DKLButton& button)
{
    ResetContent();
    m_button = button;
    const R2DKLActionList actions = m_button ? m_button.GetBeforeActionList(false) : R2DKLActionList();
    if (!actions)
        return;
    for (int index = 0; index < actions.GetCount(); ++index) {
        const R2DKLAction action = actions.GetActionAt(index);
        if (!action) {
            SetItemText(InsertString(-1, Format("%d", GetCount() + 1)), 1, "Error Found!");
            continue;
        }
        // The index counts the actions without a row too, so row and index can differ: with a
        // switch at index 1, the action at index 2 stands in row 1.
        AddRow(action, -1, index);
    }
}

void CDlgBrowserActionList::AddRow(const R2DKLAction& action, int row, int index)
{
    if (action.GetType() == ActionType::Switch)
        return;
    const CString text = CWActionList::GetActionText(action);
    // An action that has no text gets no row, just like a switch.
    if (text.IsEmpty())
        return;
    // The number is worked out before the row goes in, so for an appended row GetCount() + 1 is
    // its own number.
    const int at = InsertString(row, Format("%d", (row < 0 ? GetCount() : row) + 1));
    SetItemData(at, index);
    SetItemText(at, 1, text);
}

void CDlgBrowserActionList::Renumber()
{
    for (int row = 0; row < GetCount(); ++row)
        SetItemText(row, 0, Format("%d", row + 1));
}

std::optional<int> CDlgBrowserActionList::SelectedAction() const
{
    const int row = GetCurSel();
    // Negative item data marks a row that stands for no action.
    return row >= 0 && GetItemData(row) >= 0 ? std::optional(GetItemData(row)) : std::nullopt;
}

void CDlgBrowserActionList::AddDelay()
{
    if (!m_button)
        return;
    CDlgBrowserDelay delay(CDlgBrowserDelay::kNewDelay);
    if (delay.DoModal() != IDOK)
        return;
    const R2DKLActionList actions = m_button.GetBeforeActionList(true);
    // The delay goes in at the index of the selected action, or at the end when none is selected.
    const int position = SelectedAction().value_or(R2Torv::kAppend);
    actions.AddActionGeneric(position).SetAction_Delay(delay.GetMilliseconds(), 0);
    // Rows know their actions by index, and those after the new one have moved.
    ShowActions(m_button);
    // An appended delay is the last action: with four actions after the insertion its index is 3.
    // An inserted one has taken over the index of the selected action.
    const int index = position == R2Torv::kAppend ? actions.GetCount() - 1 : position;
    // The row is looked up by its item data, because switches make rows and indexes differ.
    SelectItem(FindItemDataAndSelect(-1, index, true), true);
}

void CDlgBrowserActionList::DeleteSelected()
{
    const R2DKLActionList actions = m_button ? m_button.GetBeforeActionList(false) : R2DKLActionList();
    if (!actions)
        return;
    std::vector<int> doomed;
    for (int row = GetNextSelectedItem(-1); row >= 0; row = GetNextSelectedItem(row)) {
        const int index = GetItemData(row);
        // A page jump ends the collecting: it stays, and so do the selected rows after it, while
        // those before it are still deleted.
        if (actions.GetActionTypeAt(index) == ActionType::PageJump)
            break;
        doomed.push_back(index);
    }
    // The highest index goes first. Deleting index 1 would turn index 3 into 2, and the next
    // deletion would hit the wrong action.
    std::ranges::sort(doomed, std::greater<>());
    for (const int index : doomed)
        actions.DeleteAt(index);
    ShowActions(m_button);
}

void CDlgBrowserActionList::MoveRow(int row, int beforeRow)
{
    const R2DKLActionList actions = m_button ? m_button.GetBeforeActionList(false) : R2DKLActionList();
    const int moved = GetItemData(row);
    if (!actions || moved < 0 || row == beforeRow)
        return;
    // From here on positions are action indexes, not rows; the action count stands for the end.
    const int before = beforeRow >= 0 ? GetItemData(beforeRow) : actions.GetCount();
    // Lists the old indexes in their new order. With four actions, moving index 3 before index 1
    // gives 0, 3, 1, 2.
    std::vector<int> order;
    for (int index = 0; index < actions.GetCount(); ++index) {
        if (index == before)
            order.push_back(moved);
        if (index != moved)
            order.push_back(index);
    }
    // The loop stops short of the count, so a move to the end has to be added here.
    if (before >= actions.GetCount())
        order.push_back(moved);
    CWActionList::Rearrange(actions, order);
    ShowActions(m_button);
    // The moved action's place in the new order is its new index, 1 in the case of 0, 3, 1, 2.
    const int landed = static_cast<int>(std::ranges::find(order, moved) - order.begin());
    SelectItem(FindItemDataAndSelect(-1, landed, true), true);
}

LRESULT CDlgBrowserActionList::WindowProc(unsigned message, WPARAM wParam, LPARAM lParam)
{
    if (message != kBrowserMessage || wParam == drag_query::kNavigator)
        return TLListCtrlEx::WindowProc(message, wParam, lParam);
    // Drop uses m_button without testing it, so an unbound list has to leave here.
    if (!m_button)
        return 0;
    return AnswerBrowserMessage(
        wParam, lParam, [this](CUBDragControl& drag) { Drop(drag); },
        [](CUBDragControl& drag) {
            drag.SetInsertMark(true);
            drag.DragShowNolock(true);
        });
}

void CDlgBrowserActionList::Drop(const CUBDragControl& drag)
{
    const std::optional<DroppedCode> code = DroppedCode::From(drag);
    // The order of the two tests matters: a drag that carries no code leaves before
    // AddActionIRCode has added an action to the setup.
    if (!code || !code->StoreIn(m_button.GetBeforeActionList(true).AddActionIRCode(R2Torv::kAppend)))
        return;
    ShowActions(m_button);
}

void CDlgBrowserActionList::OnOwnNotification(const Notification& notification)
{
    if (notification.code == Notice::BeginDrag)
        BeginRowDrag(notification.item, notification.point);
}

void CDlgBrowserActionList::BeginRowDrag(int row, CPoint point)
{
    if (row < 0 || GetItemData(row) < 0)
        return;
    m_draggedRow = row;
    const CRect cell = GetSubItemRect(row, 1);
    // The lower bounds of 40 by 16 give even a narrow or empty cell a picture that can be seen and
    // dragged.
    CBitmap picture(CSize{std::max(cell.Width(), 40), std::max(cell.Height(), 16)}, RGB(255, 255, 224));
    CDC dc(picture);
    dc.FrameRect(picture.Bounds(), RGB(0x80, 0x80, 0x80));
    dc.TextOut({4, 1}, GetItemText(row, 1));
    m_rowDrag.SmOnMouseDown(point);
    const CPoint screen = ClientToScreen(point);
    // The image is placed in screen coordinates, with its corner up and left of the cursor by the
    // hotspot: a cursor at 100, 50 puts the corner at 92, 42. DoBeginDrag gets the same hotspot,
    // so the two must stay equal.
    m_rowDrag.CreateDragImage(CRect::At(screen - kRowDragHotspot, picture.GetSize()), screen, picture, {});
    m_rowDrag.DoBeginDrag(*this, kRowDragHotspot);
}

void CDlgBrowserActionList::OnMouseMove(const MouseEvent& mouse)
{
    if (!m_rowDrag.IsDragging())
        return;
    m_rowDrag.SmOnMouseMove(mouse.point, mouse.screenPoint);
    m_rowDrag.DragMove();
}

void CDlgBrowserActionList::OnLButtonUp(const MouseEvent& mouse)
{
    if (!m_rowDrag.IsDragging())
        return;
    // The window is looked up while the drag is still on, before ReleaseAllStatus ends it.
    const bool overThis = m_rowDrag.WindowUnder(mouse.screenPoint) == this;
    m_rowDrag.ReleaseAllStatus();
    // Cleared before the test below, so that a drop outside the list leaves no dragged row behind
    // either.
    const int row = std::exchange(m_draggedRow, -1);
    if (!overThis)
        return;
    // A negative row from HitTest makes MoveRow put the action at the end.
    MoveRow(row, HitTest(mouse.point + CPoint{0, kDropRowOffset}));
}

CDlgBrowser::CDlgBrowser(R2DKLFile& file) : CDialog(kBrowserLayout), m_preview(file) {}

void CDlgBrowser::DoDataExchange()
{
    DDX_Control(kActionList, m_actions);
    DDX_Control(kHardButtonList, m_hardButtons);
    DDX_Control(kCaptionEdit, m_caption);
}

CRect CDlgBrowser::FramePlace(int id) const
{
    const CWnd* const frame = GetDlgItem(id);
    // A missing frame gives an empty rectangle, so its child window is placed without size instead
    // of failing here.
    return frame ? frame->GetPlacement() : CRect{};
}

void CDlgBrowser::OnInitDialog()
{
    m_browser.DoCreate(*this, kBrowserMessage, FramePlace(kBrowserFrame), FramePlace(kHexEditorFrame));
    // The preview gets the addresses of this dialog's own members, which DoDataExchange ties to
    // their controls.
    m_preview.SetControls(&m_hardButtons, &m_caption, &m_actions);
    // The frame gives only the corner; the size is the fixed kScreenSize, whatever the frame
    // measures.
    m_preview.Create(*this, CRect::At(FramePlace(kPreviewFrame).TopLeft(), CDlgBrowserLCDWnd::kScreenSize));
}

void CDlgBrowser::ShowHardButton()
{
    // The hard buttons are reached through the device, not the page: from the current page up to
    // its device, then to that device's page of hard buttons. The item data of the selected list
    // row says which button to take there.
    const R2DKLPage keys = m_preview.CurrentPage().GetParentDevice().GetHardbuttonPage();
    m_actions.ShowActions(keys.GetButton(m_hardButtons.GetItemData(m_hardButtons.GetCurSel())));
}

void CDlgBrowser::OnCommand(const Notification& notification)
{
    // The selection and caption notices carry codes other than Clicked, so they have to be handled
    // before the test that sends such codes to the base class.
    if (notification.id == kHardButtonList && notification.code == Notice::SelectionChanged) {
        ShowHardButton();
        return;
    }
    if (notification.id == kCaptionEdit && notification.code == Notice::TextChanged) {
        m_preview.Rename();
        return;
    }
    if (notification.code != Notice::Clicked) {
        CDialog::OnCommand(notification);
        return;
    }
    switch (notification.id) {
    case kBrowseButton:
        m_browser.OpenFileDialog();
        break;
    case kDevicesButton:
        m_preview.ShowDevices();
        break;
    case kActivitiesButton:
        m_preview.ShowActivities();
        break;
    case kPreviousButton:
        m_preview.PreviousPage();
        break;
    case kNextButton:
        m_preview.NextPage();
        break;
    case kAddDelayButton:
        m_actions.AddDelay();
        break;
    case kDeleteButton:
        m_actions.DeleteSelected();
        break;
    default:
        // Clicks without a case of their own, such as Close with its IDOK, are left to the base
        // class.
        CDialog::OnCommand(notification);
    }
}
