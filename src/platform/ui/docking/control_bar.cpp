#include "platform/ui/docking/control_bar.h"

#include "platform/ui/controls/tool_bar_ctrl.h"
#include "platform/ui/docking/floating_frame.h"
#include "platform/ui/docking/frame_wnd.h"

#include <utility>

namespace {

constexpr int kDragThreshold = 4;
constexpr int kDropMarkThickness = 6;

} // namespace

CControlBar::CControlBar() = default;

CControlBar::~CControlBar()
{
    DestroyWindow();
}

bool CControlBar::CreateBar(CWnd& parent, int id, const CString& title, unsigned style,
                            std::optional<COLORREF> background)
{
    if (IsWindow() || !parent.IsWindow())
        return false;
    m_barStyle = style & ~BarStyle::kVisible;
    m_frame = dynamic_cast<CFrameWnd*>(&parent);
    if (m_frame)
        m_frame->m_bars.push_back(this);
    return Create({&parent, id, title, {}, style & BarStyle::kVisible ? 0 : Style::kHidden, background});
}

void CControlBar::OnDestroy()
{
    if (!m_frame)
        return;
    if (m_dockBar)
        m_dockBar->Remove(*this);
    if (m_floatingFrame)
        m_floatingFrame->ShowWindow(ShowCommand::Hide);
    m_frame->HideTracker();
    m_frame->DelayRecalcLayout();
    std::erase(std::exchange(m_frame, nullptr)->m_bars, this);
}

DockSide CControlBar::GetDockSide() const
{
    return m_dockBar ? m_dockBar->Side() : DockSide::None;
}

CMiniDockFrameWnd* CControlBar::GetFloatingFrame() const
{
    return GetDockSide() == DockSide::Floating ? m_floatingFrame.get() : nullptr;
}

void CControlBar::SetWindowText(const CString& text)
{
    CWnd::SetWindowText(text);
    if (m_floatingFrame)
        m_floatingFrame->SetWindowText(text);
}

CSize CControlBar::CalcDynamicLayout(int, unsigned mode)
{
    return CalcFixedLayout(mode & LayoutMode::kStretch, mode & LayoutMode::kHorz);
}

void CControlBar::OnCommand(const Notification& notification)
{
    if (m_frame)
        m_frame->SendCommand(notification);
}

void CControlBar::UpdateDialogControls(CWnd& target)
{
    for (CWnd* const child : GetChildren()) {
        auto* const toolBar = dynamic_cast<CToolBarCtrl*>(child);
        if (!toolBar)
            continue;
        for (const ToolBarButton& button : toolBar->GetButtons()) {
            CCmdUI state{button.command};
            OnUpdateCommand(state);
            target.OnUpdateCommand(state);
            if (state.enabled)
                toolBar->EnableButton(button.command, *state.enabled);
            if (state.checked)
                toolBar->CheckButton(button.command, *state.checked);
        }
    }
}

void CControlBar::ToggleDocking()
{
    m_drag.reset();
    if (!m_frame || !m_dockBar)
        return;
    if (!GetFloatingFrame()) {
        const CWnd& former = m_floatingFrame ? *m_floatingFrame : static_cast<CWnd&>(*this);
        m_frame->FloatControlBar(*this, former.GetWindowRect().TopLeft());
    } else if (m_allowedSides & BarStyle::kAlignAny) {
        m_frame->DockControlBar(
            *this, m_lastSide, m_lastDockedAt ? std::optional(m_frame->ClientToScreen(*m_lastDockedAt)) : std::nullopt);
    }
}

void CControlBar::StartDrag(CPoint screenPoint)
{
    const CWnd& carried = GetFloatingFrame() ? *m_floatingFrame : static_cast<CWnd&>(*this);
    if (m_dockBar)
        m_drag = Drag{screenPoint, carried.GetWindowRect().TopLeft()};
}

// The bar changes its parent only on the drop: doing so sooner would take the mouse away from it.
void CControlBar::ContinueDrag(CPoint screenPoint)
{
    if (!m_drag || !m_frame)
        return;
    const CPoint shift = screenPoint - m_drag->start;
    m_drag->moved |= std::abs(shift.x) + std::abs(shift.y) >= kDragThreshold;
    if (!m_drag->moved)
        return;

    const CPoint corner = m_drag->corner + shift;
    if (GetFloatingFrame())
        m_floatingFrame->MoveWindow(CRect::At(corner, m_floatingFrame->GetWindowRect().Size()));
    m_frame->HideTracker();
    if (const CDockBar* const target = m_frame->DockBarNear(screenPoint, m_allowedSides))
        m_frame->InvertTracker(target->GetWindowRect().Inflated(kDropMarkThickness, kDropMarkThickness));
    else if (!GetFloatingFrame())
        m_frame->InvertTracker(CRect::At(corner, CalcDynamicLayout(0, LayoutMode::kMruWidth)));
}

void CControlBar::EndDrag(CPoint screenPoint)
{
    const std::optional<Drag> drag = std::exchange(m_drag, std::nullopt);
    if (!drag || !drag->moved || !m_frame)
        return;
    m_frame->HideTracker();
    if (const CDockBar* const target = m_frame->DockBarNear(screenPoint, m_allowedSides))
        m_frame->DockControlBar(*this, target->Side(), screenPoint);
    else
        m_frame->FloatControlBar(*this, drag->corner + (screenPoint - drag->start));
}
