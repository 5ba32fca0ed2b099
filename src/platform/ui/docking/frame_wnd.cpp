#include "platform/ui/docking/frame_wnd.h"

#include "platform/ui/docking/floating_frame.h"

#include <QPainter>
#include <QWidget>

namespace {

// In the order in which they take their room.
constexpr std::array kSides{DockSide::Top, DockSide::Bottom, DockSide::Left, DockSide::Right};
constexpr int kDockingReach = 16;

// Negative, to stay clear of a derived frame's timers.
constexpr int kIdleTimer = -1;
constexpr int kLayoutTimer = -2;
constexpr int kIdlePeriodMs = 100;

// Cuts a strip off that side of the room.
CRect TakeStrip(CRect& room, DockSide side, int thickness)
{
    CRect strip = room;
    if (side == DockSide::Top)
        room.top = strip.bottom = room.top + thickness;
    else if (side == DockSide::Bottom)
        room.bottom = strip.top = room.bottom - thickness;
    else if (side == DockSide::Left)
        room.left = strip.right = room.left + thickness;
    else
        room.right = strip.left = room.right - thickness;
    return strip;
}

} // namespace

class CFrameWnd::Tracker : public CWnd {
    class Shade : public QWidget {
        void paintEvent(QPaintEvent*) override
        {
            QPainter(this).fillRect(rect(), QBrush(Qt::darkGray, Qt::Dense4Pattern));
        }
    };

    std::unique_ptr<QWidget> MakeWidget() override { return std::make_unique<Shade>(); }
};

CFrameWnd::CFrameWnd() : m_tracker(std::make_unique<Tracker>()) {}

CFrameWnd::~CFrameWnd()
{
    DestroyWindow();
}

bool CFrameWnd::OnCreate()
{
    for (std::size_t i = 0; i < kSides.size(); ++i)
        m_dockBars[i].Create({.parent = this, .id = static_cast<int>(kSides[i])});
    SetTimer(kIdleTimer, kIdlePeriodMs);
    return m_tracker->Create({.parent = this, .style = Style::kHidden});
}

CDockBar* CFrameWnd::GetDockBar(DockSide side)
{
    const auto found = std::ranges::find(m_dockBars, side, &CDockBar::Side);
    return found != m_dockBars.end() && found->IsWindow() ? &*found : nullptr;
}

const CDockBar* CFrameWnd::DockBarNear(CPoint screenPoint, unsigned allowedSides) const
{
    for (const CDockBar& dockBar : m_dockBars)
        if ((allowedSides & BarStyle::AlignmentOf(dockBar.Side())) &&
            dockBar.GetWindowRect().Inflated(kDockingReach, kDockingReach).PtInRect(screenPoint))
            return &dockBar;
    return nullptr;
}

void CFrameWnd::DockControlBar(CControlBar& bar, DockSide side, std::optional<CPoint> screenPoint)
{
    if (bar.m_frame != this)
        return;
    if (!GetDockBar(side)) {
        const auto allowed = std::ranges::find_if(
            kSides, [&](DockSide other) { return bar.m_allowedSides & BarStyle::AlignmentOf(other); });
        side = allowed != kSides.end() ? *allowed : DockSide::Top;
    }
    GetDockBar(side)->Insert(bar, screenPoint);
    bar.m_barStyle = (bar.m_barStyle & ~BarStyle::kAlignAny) | BarStyle::AlignmentOf(side);
    Settle(bar, false);
}

void CFrameWnd::FloatControlBar(CControlBar& bar, CPoint screenPoint, unsigned alignment)
{
    if (bar.m_frame != this)
        return;
    if (bar.m_dockBar && !bar.GetFloatingFrame()) {
        bar.m_lastSide = bar.GetDockSide();
        bar.m_lastDockedAt = ScreenToClient(bar.GetWindowRect().CenterPoint());
    }
    if (!bar.m_floatingFrame)
        bar.m_floatingFrame = std::make_unique<CMiniDockFrameWnd>(bar);
    bar.m_barStyle = (bar.m_barStyle & ~BarStyle::kAlignAny) | (alignment & BarStyle::kAlignAny);
    bar.m_floatingFrame->Receive(screenPoint);
    Settle(bar, false);
}

void CFrameWnd::ShowControlBar(CControlBar& bar, bool show)
{
    const bool shown = show && !bar.IsShown();
    bar.ShowWindow(show ? ShowCommand::Show : ShowCommand::Hide);
    Settle(bar, shown);
}

void CFrameWnd::Settle(CControlBar& bar, bool shown)
{
    bar.OnPlaced(shown);
    if (CMiniDockFrameWnd* const floating = bar.m_floatingFrame.get()) {
        floating->ShowWindow(bar.GetFloatingFrame() && bar.IsShown() ? ShowCommand::Show : ShowCommand::Hide);
        if (floating->IsShown())
            floating->BringWindowToTop();
    }
    RecalcLayout();
}

void CFrameWnd::RecalcLayout()
{
    KillTimer(kLayoutTimer);
    m_remaining = GetClientRect();
    for (CDockBar& dockBar : m_dockBars) {
        // The bars measure their row by the dock bar, so it gets its length first.
        CRect trial = m_remaining;
        dockBar.MoveWindow(TakeStrip(trial, dockBar.Side(), dockBar.Axis().Across(dockBar.GetClientRect().Size())));
        dockBar.MoveWindow(TakeStrip(m_remaining, dockBar.Side(), dockBar.LayOutRows()));
    }
}

void CFrameWnd::DelayRecalcLayout()
{
    SetTimer(kLayoutTimer, 0);
}

void CFrameWnd::OnTimer(int id)
{
    if (id == kLayoutTimer)
        RecalcLayout();
    if (id == kIdleTimer)
        for (CControlBar* const bar : m_bars)
            if (bar->IsWindowVisible())
                bar->OnUpdateCmdUI(*this);
}

void CFrameWnd::InvertTracker(const CRect& screenRect)
{
    if (IsTrackerShown())
        return HideTracker();
    m_tracker->MoveWindow(CRect::At(ScreenToClient(screenRect.TopLeft()), screenRect.Size()));
    m_tracker->BringWindowToTop();
    m_tracker->ShowWindow();
}

void CFrameWnd::HideTracker()
{
    m_tracker->ShowWindow(ShowCommand::Hide);
}

bool CFrameWnd::IsTrackerShown() const
{
    return m_tracker->IsShown();
}
