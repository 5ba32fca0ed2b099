/*
 * Takes a strip off one side of a docked sizing bar for two ridges and a close button, and hides
 * the bar when a press that began on the button is let go there. NcCalcClient sets the button's
 * place, which painting and hit testing both read, so layout has to come before either. The mouse
 * handlers turn each event into a button look, and the release goes by that look alone.
 */
#include "platform/ui/docking/floating_frame.h"
#include "platform/ui/docking/frame_wnd.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/screen.h"
#include "toolkit/ui/bars/sizing_bar.h"

namespace {

constexpr int kGripperSize = 12;
constexpr int kRidgeWidth = 3;
constexpr int kButtonSide = 11;
constexpr int kButtonGap = 3;

} // namespace

CRect CTLSizingControlBarG::CloseButtonRect() const
{
    return CRect::At(m_closeButton, {kButtonSide, kButtonSide});
}

void CTLSizingControlBarG::NcCalcClient(CRect& rect, DockSide side)
{
    CTLSizingControlBar::NcCalcClient(rect, side);
    if (!HasGripper())
        return;
    if (IsHorzSide(side)) {
        // Taken before the strip is cut off: with rect.left at 5 the button spans 4 to 15, and the
        // client area then begins at 17.
        m_closeButton = {rect.left - 1, rect.top};
        rect.left += kGripperSize;
    } else {
        m_closeButton = {rect.right - kGripperSize, rect.top - 1};
        rect.top += kGripperSize;
    }
}

void CTLSizingControlBarG::NcPaintGripper(CDC& dc, const CRect& client)
{
    if (!HasGripper())
        return;
    const CRect button = CloseButtonRect();
    CRect ridge = client.Inflated(-1, -1);
    // The ridge lies in the strip, outside the client area, and stops short of the button: with
    // client.left at 17 it spans 6 to 9.
    if (IsHorzDocked())
        ridge = {ridge.left - kGripperSize, button.bottom + kButtonGap, ridge.left - kGripperSize + kRidgeWidth,
                 ridge.bottom};
    else
        ridge = {ridge.left, ridge.top - kGripperSize, button.left - kButtonGap,
                 ridge.top - kGripperSize + kRidgeWidth};
    // The second ridge touches the first along its long side: right of it in a horizontally docked
    // bar, below it otherwise.
    for (const CRect& rect : {ridge, ridge.Offset(RowAxis{IsHorzDocked()}.Point(kRidgeWidth, 0))})
        dc.Draw3dRect(rect, SysColor::kButtonHighlight, SysColor::kButtonShadow);

    // Swapping the two colours makes the button look sunken. A flat button gets no border, only
    // the cross.
    if (m_buttonLook == ButtonLook::Pushed)
        dc.Draw3dRect(button, SysColor::kButtonShadow, SysColor::kButtonHighlight);
    else if (m_buttonLook == ButtonLook::Raised)
        dc.Draw3dRect(button, SysColor::kButtonHighlight, SysColor::kButtonShadow);
    DrawCloseCross(dc, button);
}

HitArea CTLSizingControlBarG::OnNcHitTest(CPoint point) const
{
    const HitArea area = CTLSizingControlBar::OnNcHitTest(point);
    // Any answer of the base class other than Client stands, even over the button.
    return area == HitArea::Client && HasGripper() && CloseButtonRect().PtInRect(point) ? HitArea::Close : area;
}

void CTLSizingControlBarG::SetButtonLook(ButtonLook look)
{
    if (std::exchange(m_buttonLook, look) != look)
        Invalidate();
}

// Only a press that began on the button pushes it: a drag may end anywhere.
void CTLSizingControlBarG::OnLButtonDown(const MouseEvent& mouse)
{
    // Stored before FollowMouse runs, because that reads it to choose between Pushed and Raised.
    m_pressedOnButton = OnNcHitTest(mouse.point) == HitArea::Close;
    FollowMouse(mouse);
    CTLSizingControlBar::OnLButtonDown(mouse);
}

void CTLSizingControlBarG::FollowMouse(const MouseEvent& mouse)
{
    // A press dragged off the button turns it flat, and pushed again on return; a drag begun
    // elsewhere only raises it.
    const ButtonLook over = mouse.leftButton && m_pressedOnButton ? ButtonLook::Pushed : ButtonLook::Raised;
    SetButtonLook(OnNcHitTest(mouse.point) == HitArea::Close ? over : ButtonLook::Flat);
}

void CTLSizingControlBarG::OnMouseMove(const MouseEvent& mouse)
{
    FollowMouse(mouse);
    CTLSizingControlBar::OnMouseMove(mouse);
}

void CTLSizingControlBarG::OnLButtonUp(const MouseEvent& mouse)
{
    // Read before the reset on the next line, which would otherwise lose the answer.
    const bool pushed = m_buttonLook == ButtonLook::Pushed;
    SetButtonLook(ButtonLook::Flat);
    if (pushed)
        GetDockingFrame()->ShowControlBar(*this, false);
    CTLSizingControlBar::OnLButtonUp(mouse);
}
