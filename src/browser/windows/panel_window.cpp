/*
 * Paints a panel and turns mouse input on it into selections, jumps to other panels, and drags. A
 * press selects an item and records where the drag may start; a move that goes far enough fills
 * the drag control and calls OnBeginDrag; further moves are passed to the drag control, and the
 * release asks the window under the mouse whether it accepts before OnDrop is called. UBWndPanel
 * runs this sequence, and TUBWndPanel fills in the hooks that start the drag, deliver the drop and
 * show the selected item's actions.
 */
#include "browser/windows/panel_window.h"

#include "browser/model/file.h"
#include "browser/windows/form_view.h"
#include "platform/ui/drawing/dc.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kSelection = RGB(255, 0, 0);
constexpr COLORREF kButtonOutline = RGB(0x80, 0x80, 0x80);
constexpr int kCaptionInset = 5;
// A drag begins once the mouse has gone this far with the button held.
constexpr int kDragDistance = 4;

// The caption's alignment bits of a button's attribute word.
constexpr unsigned kAlignCentre = 6;
// This bit is also part of kAlignCentre, so the centre test has to compare the whole mask and come
// first: a word of 6 is centred, 2 is right and 4 falls through to left.
constexpr unsigned kAlignRight = 2;
constexpr unsigned kAlignBottom = 8;

CFont CaptionFont(int height)
{
    return {.face = "Arial", .height = height, .bold = true};
}

void DrawCaption(CDC& dc, const UBItemButton& button, const CRect& rect)
{
    const int height = button.CaptionFontHeight();
    if (button.caption.IsEmpty() || height == 0)
        return;
    const unsigned word = button.attributeWord;
    const bool centred = (word & kAlignCentre) == kAlignCentre;
    const bool right = !centred && (word & kAlignRight);
    const int x = centred ? rect.CenterPoint().x : right ? rect.right - kCaptionInset : rect.left + kCaptionInset;
    const int y = rect.CenterPoint().y + height / 2;
    dc.SelectObject(CaptionFont(height));
    dc.SetTextColor(button.Foreground(UBItemButton::kReleased));
    dc.TextOut({x, y}, button.caption,
               centred ? HorzAlign::Center
               : right ? HorzAlign::Right
                       : HorzAlign::Left,
               word & kAlignBottom ? VertAlign::Bottom : VertAlign::Top);
}

bool IsFarEnough(CPoint from, CPoint to)
{
    // Adds the two distances instead of measuring the diagonal: 2 across and 2 down is enough, 3
    // across alone is not.
    return std::abs(to.x - from.x) + std::abs(to.y - from.y) >= kDragDistance;
}

} // namespace

void TUBMGdiDraw::DrawPanel(CDC& dc, const UBItemList& items, CPoint origin) const
{
    if (CBitmap* const target = dc.GetCurrentBitmap())
        dc.FillSolidRect(target->Bounds(), kWhite);
    // The first pass draws pictures, buttons and selection frames. The second draws the selection
    // frames once more, so that an item drawn later in the first pass cannot cover them.
    DrawList(dc, items, origin, 0);
    DrawList(dc, items, origin, 1);
}

void TUBMGdiDraw::DrawList(CDC& dc, const UBItemList& items, CPoint origin, int pass) const
{
    for (const auto& item : items.Items()) {
        // Positions are relative to the enclosing frame, or to the origin at the top level:
        // position (10, 5) with origin (20, 30) is drawn at (30, 35). This has to be stored before
        // DrawnRect is asked for.
        item->drawnAt = item->position + origin;
        const CRect rect = item->DrawnRect();
        if (UBItemFrame* const frame = item->AsFrame()) {
            if (pass == 0 && frame->bitmap.HasData())
                frame->bitmap.Draw(dc, rect.TopLeft());
            DrawList(dc, frame->children, rect.TopLeft(), pass);
        } else if (UBItemButton* const button = item->AsButton(); button && pass == 0) {
            const UBItemBitmap& face = button->bitmaps[UBItemButton::kReleased];
            if (face.HasData()) {
                face.Draw(dc, rect.TopLeft());
            } else {
                // A button without a released picture is still shown, as a filled rectangle with
                // an outline.
                dc.FillSolidRect(rect, button->Background(UBItemButton::kReleased));
                dc.FrameRect(rect, kButtonOutline);
            }
            DrawCaption(dc, *button, rect);
        }
        if (item->selected)
            dc.FrameRect(rect, kSelection);
    }
}

bool UBWndPanel::Create(CWnd& parent)
{
    return CWnd::Create(
        {.parent = &parent, .id = 0xFFFF, .text = "PanelWnd", .style = Style::kBorder, .background = kWhite});
}

void UBWndPanel::SetPanel(UBObjPanel* panel)
{
    // Null is allowed and leaves the window blank. Only the new panel's selection is cleared here;
    // OnLButtonDblClk clears the old panel's itself before it switches.
    m_panel = panel;
    if (m_panel)
        m_panel->items.SetSelectionAll(false);
    Invalidate();
}

void UBWndPanel::OnPaint(CDC& dc)
{
    if (m_panel)
        TUBMGdiDraw().DrawPanel(dc, m_panel->items, {});
}

void UBWndPanel::OnLButtonDown(const MouseEvent& mouse)
{
    if (!m_panel)
        return;
    // Has to be read before the selection is cleared, since it is compared with the new hit below.
    UBItem* const former = m_panel->items.FindSelected();
    UBItem* const hit = m_panel->items.HitTest(mouse.point);
    m_panel->items.SetSelectionAll(false);
    if (hit)
        OnSelectItem(*hit);
    if (hit != former)
        Invalidate();
    // Set after the OnSelectItem hook, so the hook runs while no item is marked as selected and
    // must rely on its argument.
    if (hit)
        hit->selected = true;
    // The press is recorded even when it hits nothing; OnMouseMove then starts no drag, because no
    // item is selected.
    if (m_drag)
        m_drag->SmOnMouseDown(mouse.point);
}

void UBWndPanel::OnLButtonDblClk(const MouseEvent&)
{
    if (!m_panel)
        return;
    const UBItemButton* const button =
        m_panel->items.FindSelected() ? m_panel->items.FindSelected()->AsButton() : nullptr;
    const UBActionGeneral* const jump = button ? button->actions.LastJump() : nullptr;
    if (!jump || jump->type != UBAction::Type::Jump || !jump->NamesPanel())
        return;
    // The device is looked up through the file, so a jump may lead to a panel of another device.
    // If the device or panel is not found, the current panel stays.
    const UBObjDevice* const device = m_panel->device.file->FindDevice(jump->deviceId);
    UBObjPanel* const target = device ? device->FindPanelById(jump->value) : nullptr;
    if (!target)
        return;
    m_panel->items.SetSelectionAll(false);
    SetPanel(target);
}

bool UBWndPanel::OnKeyDown(const KeyPress& key)
{
    if (!m_panel || key.code != 'A' || !key.control)
        return false;
    m_panel->items.ForEach([](UBItem& item) { item.selected = true; });
    Invalidate();
    return true;
}

// Returns true even if no selected item yielded anything to drag. The drag control's list is then
// empty, which TUBWndPanel::OnBeginDrag refuses.
bool UBWndPanel::FillDragPayload()
{
    UBItem* const first = m_panel ? m_panel->items.FindSelected() : nullptr;
    if (!first || !m_drag)
        return false;
    const TUBDragSupport support(m_target, *m_drag, *this);
    const auto take = [&](UBItem& item) {
        auto dragged = std::make_unique<CUBDragItem>();
        bool taken = false;
        if (const UBItemButton* const button = item.AsButton()) {
            const COLORREF color = button->Foreground(UBItemButton::kReleased);
            for (CUBDragItemButton& look : dragged->looks)
                look.SetText(button->caption, "Arial", button->CaptionFontHeight(), color);
            taken = support.AddActions(*dragged, button->actions);
            // Pictures go along for Long3000 only. Other targets get the caption and the actions.
            if (m_target == TargetModule::Long3000) {
                for (int look = 0; look < 2; ++look) {
                    CBitmap face =
                        button->bitmaps[look == 0 ? UBItemButton::kReleased : UBItemButton::kPressed].Render();
                    if (face.IsEmpty())
                        continue;
                    dragged->looks[look].GetPtrBitmap() = std::move(face);
                    dragged->looks[look].SetBitmap(true);
                    // A released picture makes a button without actions worth dragging; a pressed
                    // picture alone does not.
                    taken = taken || look == 0;
                }
            }
        } else if (const UBItemFrame* const frame = item.AsFrame(); frame && m_target == TargetModule::Long3000) {
            // A frame has no actions, so it is taken only if its bitmap renders to something.
            dragged->looks[0].SetText(frame->caption, "Arial", frame->CaptionFontHeight(), frame->Color());
            if (CBitmap face = frame->bitmap.Render(); !face.IsEmpty()) {
                dragged->looks[0].GetPtrBitmap() = std::move(face);
                dragged->looks[0].SetBitmap(true);
                taken = true;
            }
        }
        dragged->rect = item.DrawnRect();
        if (!taken)
            return;
        dragged->name = first->panel.name;
        m_drag->Append(std::move(dragged));
    };
    // Short gets one button or nothing: the first selected item, however many are selected.
    if (m_target == TargetModule::Short)
        take(*first);
    else
        m_panel->items.ForEach([&](UBItem& item) {
            if (item.selected)
                take(item);
        });
    return true;
}

void UBWndPanel::OnMouseMove(const MouseEvent& mouse)
{
    if (!m_drag || !m_panel)
        return;
    if (m_drag->IsDragging()) {
        m_drag->Over(*this, mouse.screenPoint, m_browserMessage, m_target);
        return;
    }
    const auto down = m_drag->IsMouseDown();
    UBItem* const selected = m_panel->items.FindSelected();
    if (!mouse.leftButton || !down || !IsFarEnough(*down, mouse.point) || !selected)
        return;
    // FillDragPayload appends, so what an earlier drag left behind has to go first.
    m_drag->EmptyDraggingData();
    if (!FillDragPayload())
        return;
    if (!OnBeginDrag(*selected, *m_drag))
        m_drag->ReleaseAllStatus();
}

void UBWndPanel::OnLButtonUp(const MouseEvent& mouse)
{
    if (!m_drag)
        return;
    UBItem* const selected = m_panel ? m_panel->items.FindSelected() : nullptr;
    if (m_drag->IsDragging() && selected) {
        CWnd* const target = m_drag->CandidateAt(mouse.screenPoint, m_browserMessage);
        // Converted to the base class before it becomes a number, because the receiver can only
        // cast it back to the type that went in. OnDrop has to do the same.
        const auto payload = reinterpret_cast<LPARAM>(static_cast<CUBDragControl*>(m_drag));
        if (target && target->SendMessage(m_browserMessage, drag_query::kDropQuery, payload) == AsAnswer(m_target)) {
            m_drag->ReleaseAllStatus();
            OnDrop(*selected, *m_drag, *target);
        }
    }
    // Reached by a plain click and a refused drop too, so that the recorded press does not start a
    // drag later.
    m_drag->ReleaseAllStatus();
}

bool TUBWndPanel::OnBeginDrag(UBItem&, TLDragControlEx& drag)
{
    if (drag.Items().empty() || !IsKnownTarget(m_target))
        return false;
    const auto down = drag.IsMouseDown();
    return TUBDragSupport(m_target, drag, *this).BeginDrag(down.value_or(CPoint{}));
}

void TUBWndPanel::OnDrop(UBItem&, TLDragControlEx& drag, CWnd& target)
{
    target.SendMessage(m_browserMessage, drag_query::kDrop,
                       reinterpret_cast<LPARAM>(static_cast<CUBDragControl*>(&drag)));
}

void TUBWndPanel::OnSelectItem(UBItem& item)
{
    // AsButton gives null for an item that is not a button, and the list is told of that as well.
    if (m_actionList)
        m_actionList->ShowItem(item.AsButton());
}
