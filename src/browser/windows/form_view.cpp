/*
 * Shows a loaded file of IR codes in three linked panes: a tree of groups, devices and panels, the
 * chosen panel, and the actions of a button. LoadFile replaces the model and refills the panes; a
 * click in the tree then sets the panel, and a click on an action sends its code to a hex editor.
 * The panes point into the view's model instead of copying from it. Codes can be dragged out of
 * the action list through the shared drag control. The path of the loaded file is stored when the
 * window is destroyed and read again by OpenLastDocument.
 */
#include "browser/windows/form_view.h"

#include "browser/import/format_converter.h"
#include "browser/windows/hex_editor.h"
#include "platform/trace.h"
#include "platform/ui/docking/frame_wnd.h"
#include "toolkit/ui/bars/control_wnd_ext.h"
#include "toolkit/ui/bars/form_bar.h"

namespace {

using enum ControlKind;
using enum TUBFormView::ControlId;

constexpr DialogItem kItems[] = {
    {kTreeLabel, Label, "Tree View:", {0, 0}, {90, 9}},
    {kPanelLabel, Label, "Panel View:", {0, 0}, {90, 9}},
    {kActionsLabel, Label, "Action List:", {0, 0}, {90, 9}},
};
constexpr DialogTemplate kLayout{31010, "", {300, 250}, kItems, 0};

struct LabelText {
    int id;
    const char* plain;
    const char* imported;
};
constexpr std::array kLabels{
    LabelText{kTreeLabel, "Tree View:", "Imported Tree View:"},
    LabelText{kPanelLabel, "Panel View:", "Imported Panel View:"},
    LabelText{kActionsLabel, "Action List:", "Imported Action List:"},
};

constexpr int kPaneTop = 18;
constexpr int kGap = 3;
constexpr int kTallSplit = 248;
constexpr int kHexBarId = 2003;
constexpr int kHexBarHeight = 200;
constexpr int kHexBarAbove = 280;

} // namespace

void TUBWndActionList::ShowItem(const UBItemButton* button)
{
    // A bare pointer into the model, read again at each click and drag. Null empties the list.
    m_button = button;
    m_selectedRow = -1;
    ResetContent();
    if (button)
        button->actions.FillListControl(*this);
}

bool TUBWndActionList::OnCreate()
{
    InsertColumn("Description", HorzAlign::Left, 220);
    return true;
}

const UBAction* TUBWndActionList::ActionAt(int row) const
{
    // The row's item data, not the row number, is the position in the button's actions. Null comes
    // back without a button or for a position out of range, and the callers' dynamic_cast lets
    // that null through.
    const int position = GetItemData(row);
    if (!m_button || position < 0 || position >= static_cast<int>(m_button->actions.Items().size()))
        return nullptr;
    return m_button->actions.Items()[position].get();
}

void TUBWndActionList::OnLButtonDown(const MouseEvent& mouse)
{
    // Below the last row there is nothing to take.
    const int row = HitTest(mouse.point);
    if (row < 0)
        return;
    m_selectedRow = row;
    // Other kinds of action leave the hex editor as it is, but the mouse-down is still recorded
    // for them.
    if (const auto* const code = dynamic_cast<const UBActionIRCode*>(ActionAt(row)))
        m_view.ShowInHexEditor(*code);
    if (m_drag)
        m_drag->SmOnMouseDown(mouse.point);
}

void TUBWndActionList::OnOwnNotification(const Notification& notification)
{
    if (notification.code == Notice::BeginDrag)
        BeginDrag(notification.item, notification.point);
}

void TUBWndActionList::BeginDrag(int row, CPoint point)
{
    const auto* const code = dynamic_cast<const UBActionIRCode*>(ActionAt(row));
    // Past this test m_button is not null, since ActionAt found an action through it.
    if (!m_drag || !code || !code->IsConvertible())
        return;
    // The payload of the previous drag lives until here. If the conversion below fails, the
    // control stays empty.
    m_drag->EmptyDraggingData();
    auto item = std::make_unique<CUBDragItem>();
    CUBDragItemAction action;
    if (!code->ToDragAction(action, m_target))
        return;
    item->actions.push_back(std::move(action));
    item->name = m_button->panel.name;
    m_drag->Append(std::move(item));
    // Has to come before BeginDrag, which puts the picture at the recorded mouse-down point.
    m_drag->SmOnMouseDown(point);
    if (!TUBDragSupport(m_target, *m_drag, *this).BeginDrag(point))
        m_drag->ReleaseAllStatus();
}

void TUBWndActionList::OnMouseMove(const MouseEvent& mouse)
{
    // The order of the tests matters: Over runs only during a drag, and the mark goes off when the
    // window below refuses the payload.
    if (m_drag && m_drag->IsDragging() && !m_drag->Over(*this, mouse.screenPoint, m_browserMessage, m_target))
        m_drag->SetInsertMark(false);
}

void TUBWndActionList::OnLButtonUp(const MouseEvent& mouse)
{
    if (!m_drag)
        return;
    if (m_drag->IsDragging())
        m_drag->Drop(mouse.screenPoint, m_browserMessage, m_target);
    // Also covers a plain click, where there was no drag but the mouse-down must be forgotten.
    // After Drop it finds nothing left to release.
    m_drag->ReleaseAllStatus();
}

void TUBWndTreeCtrl::Fill(const UBObjFile& model)
{
    m_view.PanelWindow().ClearPanel();
    DeleteAllItems();
    for (int groupIndex = 0; groupIndex < UBObjFile::kGroups; ++groupIndex) {
        const UBObjDeviceList& group = model.Groups()[groupIndex];
        const int g = group.id;
        // The first group's one device may stand in for the group.
        const bool flat = groupIndex == 0 && !model.listsFirstGroupByDevice;
        if (!flat)
            AddItemParmRef({}, group.name, g);
        for (int j = 0; j < static_cast<int>(group.devices.size()); ++j) {
            const UBObjDevice& device = *group.devices[j];
            const Path devicePath = flat ? Path{g} : Path{g, j};
            if (flat)
                AddItemParmRef({}, device.Name(), g);
            else
                AddItemParmRef({g}, device.Name(), j);
            HTREEITEM remembered = nullptr;
            for (int k = 0; k < static_cast<int>(device.panels.size()); ++k) {
                UBObjPanel& panel = *device.panels[k];
                AddItemParmRef(devicePath, panel.name, k, {.first = panel.added});
                // Added panels get a row, but are neither handed to the panel window nor selected.
                if (panel.added)
                    continue;
                Path panelPath = devicePath;
                panelPath.push_back(k);
                m_view.PanelWindow().SetPanel(&panel);
                // Ends as the last panel of the device that was not added. The selection is made
                // once per device, so a later device with such a panel has the final word.
                remembered = FindHandleParamRef(panelPath);
            }
            if (remembered)
                SelectItem(remembered);
        }
        ExpandParamRef(g);
    }
}

void TUBWndTreeCtrl::OnLButtonDown(const MouseEvent& mouse)
{
    const HTREEITEM item = HitTest(mouse.point);
    if (!item)
        return;
    SelectItem(item);
    // Walks from the clicked row up to the root and inserts each key in front, so the path reads
    // from the group down.
    Path path;
    for (HTREEITEM at = item; at; at = GetParentItem(at))
        path.insert(path.begin(), GetItemData(at));
    const UBObjFile& model = m_view.Model();
    const bool firstGroupFlat = !model.listsFirstGroupByDevice && !model.Groups().empty();
    std::optional<std::array<int, 3>> address;
    // Two keys mean a panel only in the flat first group, where the device index is put in as 0:
    // {g, 2} becomes {g, 0, 2}. In other groups two keys name a device, and the click does nothing
    // but select the row.
    if (path.size() == 2 && firstGroupFlat && path[0] == model.Groups()[0].id)
        address = std::array{path[0], 0, path[1]};
    else if (path.size() == 3)
        address = std::array{path[0], path[1], path[2]};
    if (!address)
        return;
    if (UBObjPanel* const panel = UBManagerNav(model).FindPanel((*address)[0], (*address)[1], (*address)[2]))
        m_view.PanelWindow().SetPanel(panel);
}

TUBFormView::TUBFormView() : CFormView(kLayout)
{
    m_panel.SetActionList(&m_actions);
}

TUBFormView::~TUBFormView() = default;

const DialogTemplate& TUBFormView::Layout()
{
    return kLayout;
}

TUBFormView::Panes TUBFormView::LayOut(CSize client)
{
    const int h = client.cy;
    const int w = client.cx;
    const CSize preferred = UBWndPanel::kPreferredSize;
    // The panel gets the fixed split only if the client is higher than its preferred height plus a
    // third; otherwise the height is halved.
    const int split = preferred.cy + preferred.cy / 3 < h ? kTallSplit : h / 2;
    // The left edge of the right column. With a width of 500 and a preferred panel width of 200 it
    // is 300, and the tree gets 297. In a narrow client it falls to the gap of 3, which leaves the
    // tree no width.
    const int c = std::max(w - preferred.cx - kGap, 0) + kGap;
    return {
        .tree = CRect::At({0, kPaneTop}, {c - kGap, h - kGap - kPaneTop}),
        .panel = CRect::At({c, kPaneTop}, {w - c - 1, split - kPaneTop}),
        .actions = CRect::At({c, split + kPaneTop}, {w - c - 1, h - kGap - split - kPaneTop}),
        .treeLabel = {2, 3},
        .panelLabel = {c + 2, 3},
        .actionsLabel = {c + 2, split + 3},
    };
}

void TUBFormView::OnInitDialog()
{
    m_tree.Create({.parent = this, .style = Style::kBorder});
    m_actions.Create({.parent = this, .style = Style::kBorder});
    m_panel.Create(*this);
    if (m_imported)
        for (const LabelText& label : kLabels)
            SetDlgItemText(label.id, label.imported);
    // The panes have just been made, so they get their first places here.
    OnSize(GetClientRect().Size());
}

void TUBFormView::OnSize(CSize size)
{
    // The panel is created last, so a size message that arrives while the panes are being made is
    // ignored.
    if (!m_panel.IsWindow())
        return;
    const Panes panes = LayOut(size);
    const auto fit = [](CWnd& pane, CRect rect) {
        // In a small client LayOut gives negative sizes: a height of 10 makes the tree 10 - 3 - 18
        // = -11 high. Such a pane gets size 0.
        rect.right = std::max(rect.right, rect.left);
        rect.bottom = std::max(rect.bottom, rect.top);
        pane.MoveWindow(rect);
    };
    fit(m_tree, panes.tree);
    fit(m_panel, panes.panel);
    fit(m_actions, panes.actions);
    const auto place = [&](int id, CPoint at) {
        if (CWnd* const label = GetDlgItem(id))
            label->MoveWindow(CRect::At(at, label->GetPlacement().Size()));
    };
    place(kTreeLabel, panes.treeLabel);
    place(kPanelLabel, panes.panelLabel);
    place(kActionsLabel, panes.actionsLabel);
}

void TUBFormView::OnDestroy()
{
    // The opened flag is set by a successful load, so a session without one leaves the stored path
    // as it was.
    if (m_fileInfo.IsOpened())
        m_registry.SetFilePathLastDocument(m_fileInfo.GetFilePathName(), kLastDocument);
}

void TUBFormView::SetBrowserMessage(unsigned message)
{
    m_browserMessage = message;
    m_panel.SetBrowserMessage(message);
    m_actions.SetBrowserMessage(message);
}

void TUBFormView::SetTargetModuleID(TargetModule target)
{
    m_target = target;
    m_panel.SetTargetModuleID(target);
    m_actions.SetTargetModuleID(target);
    // A hex bar that already exists is updated here; one made later takes both values in
    // MakeHexBar.
    if (m_hexBar)
        if (auto* const editor = static_cast<TUBFormViewHexEdit*>(m_hexBar->GetDialog())) {
            editor->SetTargetModuleID(target);
            editor->SetBrowserMessage(m_browserMessage);
        }
}

void TUBFormView::SetDragControl(TLDragControlEx* drag)
{
    m_panel.SetDragControl(drag);
    m_actions.SetDragControl(drag);
}

void TUBFormView::OpenFileDialog()
{
    if (const std::optional<CString> path = TUBFormatConverter::OpenFileDialog(this))
        LoadFile(*path);
}

bool TUBFormView::LoadFile(const CString& path)
{
    if (!TUBFormatConverter::Load(m_model, path))
        return false;
    m_fileInfo.SetFilePathName(path);
    m_fileInfo.SetOpened(true);
    // The panel and the action list are emptied before the tree is filled, because Fill hands
    // panels of the new model to the panel window.
    m_panel.ClearPanel();
    m_actions.ShowItem(nullptr);
    m_tree.Fill(m_model);
    UpdateCaption();
    return true;
}

void TUBFormView::OpenLastDocument()
{
    // The registry has to be set before this call. A missing or empty path leaves the view empty.
    const std::optional<CString> path = m_registry.GetFilePathLastDocument(kLastDocument, true);
    if (path && !path->IsEmpty())
        LoadFile(*path);
}

void TUBFormView::UpdateCaption()
{
    // The caption belongs to a control bar. Inside any other parent, such as a plain dialog, there
    // is just the trace line.
    auto* const bar = dynamic_cast<TLControlWndExt*>(GetParent());
    if (!bar) {
        Trace("Notice: No parent window find (TUBFormView::UpdateCaption)\n");
        return;
    }
    bar->SetFrameWindowTextExt(m_fileInfo.GetFileName());
}

void TUBFormView::ShowInHexEditor(const UBActionIRCode& code)
{
    // The view's own bar goes before the host's editor, even while the bar is hidden. With
    // neither, the click shows nothing.
    if (m_hexBar && m_hexBar->GetDialog())
        static_cast<TUBFormViewHexEdit*>(m_hexBar->GetDialog())->ShowAction(code);
    else if (m_hostHexEditor)
        m_hostHexEditor->ShowAction(code);
}

void TUBFormView::MakeHexBar()
{
    CFrameWnd* const frame = m_parentBar ? m_parentBar->GetDockingFrame() : nullptr;
    // Makes the bar once, on first use, and needs the docking frame of the parent bar. Without a
    // frame nothing is made, and ShowHexBar returns quietly.
    if (m_hexBar || !frame)
        return;
    auto editor = std::make_unique<TUBFormViewHexEdit>();
    editor->SetTargetModuleID(m_target);
    editor->SetBrowserMessage(m_browserMessage);
    m_hexBar = std::make_unique<CTLFormBarG>();
    m_hexBar->SetDialog(std::move(editor), "Hex Editor", TUBFormViewHexEdit::Layout());
    const CRect view = GetWindowRect();
    if (!m_hexBar->Create("SizeBar", *frame, {view.Width(), kHexBarHeight}, kHexBarId, 0)) {
        // Dropped after a failure, so that the next command tries again.
        m_hexBar.reset();
        return;
    }
    m_hexBar->EnableDocking(0);
    // The bar floats 280 pixels above the view if that stays on the screen, else below it: a view
    // top of 300 gives 20, while a top of 100 would give -180, so the view's bottom is used.
    const CPoint corner{view.left, view.top - kHexBarAbove >= 0 ? view.top - kHexBarAbove : view.bottom};
    frame->FloatControlBar(*m_hexBar, corner);
    // Starts hidden; ShowHexBar then sets the state that was asked for.
    frame->ShowControlBar(*m_hexBar, false);
}

void TUBFormView::ShowHexBar(bool show)
{
    MakeHexBar();
    if (!m_hexBar)
        return;
    if (CFrameWnd* const frame = m_hexBar->GetDockingFrame())
        frame->ShowControlBar(*m_hexBar, show);
}

void TUBFormView::OnCommand(const Notification& notification)
{
    if (notification.id == kOpenCommand) {
        OpenFileDialog();
    } else if (notification.id == kHexEditorCommand) {
        m_hexBarVisible = !m_hexBarVisible;
        ShowHexBar(m_hexBarVisible);
    } else {
        CFormView::OnCommand(notification);
    }
}

void TUBFormView::OnUpdateCommand(CCmdUI& state)
{
    if (state.id == kHexEditorCommand)
        state.checked = m_hexBar && m_hexBar->IsWindowVisible();
}
