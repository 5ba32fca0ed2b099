#include "platform/ui/docking/floating_frame.h"

#include "platform/ui/docking/frame_wnd.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/screen.h"

namespace {

constexpr COLORREF kCaptionColor = RGB(214, 222, 233);
constexpr int kCaptionIndent = 6;
constexpr int kCornerReach = 14;
constexpr int kCrossRadius = 3;

// Where the bar lies in its frame.
CPoint BarCorner()
{
    return {GetSystemMetrics(SystemMetric::EdgeWidth),
            GetSystemMetrics(SystemMetric::EdgeHeight) + GetSystemMetrics(SystemMetric::SmallCaptionHeight)};
}

CSize FrameSizeFor(CSize bar)
{
    return {bar.cx + 2 * BarCorner().x, bar.cy + BarCorner().y + GetSystemMetrics(SystemMetric::EdgeHeight)};
}

// 0 near the start of the length, 2 near its end, else 1.
int Zone(int position, int length)
{
    return position < kCornerReach ? 0 : position < length - kCornerReach ? 1 : 2;
}

} // namespace

void DrawCloseCross(CDC& dc, const CRect& button)
{
    for (const int slope : {-1, 1}) {
        const CPoint arm{kCrossRadius, slope * kCrossRadius};
        dc.DrawLine(button.CenterPoint() - arm, button.CenterPoint() + arm, SysColor::kText);
    }
}

void CMiniDockFrameWnd::Receive(CPoint screenCorner)
{
    if (!IsWindow()) {
        Create({.parent = m_bar.GetDockingFrame(),
                .text = m_bar.GetWindowText(),
                .style = Style::kPopup | Style::kToolWindow | Style::kFrameless | Style::kBorder | Style::kHidden,
                .background = kCaptionColor});
        m_dockBar.Create(
            {.parent = this, .id = static_cast<int>(DockSide::Floating), .background = SysColor::kButtonFace});
    }
    if (m_bar.GetDockBar() != &m_dockBar)
        m_dockBar.Insert(m_bar);
    Wrap(screenCorner, m_bar.CalcDynamicLayout(0, LayoutMode::kMruWidth));
}

void CMiniDockFrameWnd::Wrap(CPoint screenCorner, CSize barSize)
{
    MoveWindow(CRect::At(screenCorner, FrameSizeFor(barSize)));
    m_dockBar.MoveWindow(CRect::At(BarCorner(), barSize));
    m_bar.MoveWindow(CRect::At({}, barSize));
}

void CMiniDockFrameWnd::SetWindowText(const CString& text)
{
    CWnd::SetWindowText(text);
    Invalidate();
}

CRect CMiniDockFrameWnd::CloseButtonRect() const
{
    const int side = GetSystemMetrics(SystemMetric::SmallCaptionHeight);
    return CRect::At({GetClientRect().right - BarCorner().x - side, BarCorner().y - side}, {side, side});
}

void CMiniDockFrameWnd::OnPaint(CDC& dc)
{
    const CRect close = CloseButtonRect();
    dc.SetTextColor(SysColor::kText);
    dc.TextOut({kCaptionIndent, close.CenterPoint().y}, GetWindowText(), HorzAlign::Left, VertAlign::Center);
    dc.FillSolidRect(close, kCaptionColor);
    DrawCloseCross(dc, close);
}

HitArea CMiniDockFrameWnd::HitTest(CPoint point) const
{
    using enum HitArea;
    constexpr HitArea kBorder[3][3] = {
        {TopLeft, Top, TopRight}, {Left, Caption, Right}, {BottomLeft, Bottom, BottomRight}};
    const CRect client = GetClientRect();
    if (client.Inflated(-BarCorner().x, -BarCorner().x).PtInRect(point))
        return CloseButtonRect().PtInRect(point) ? Close : Caption;
    return kBorder[Zone(point.y, client.bottom)][Zone(point.x, client.right)];
}

void CMiniDockFrameWnd::OnClose()
{
    if (CFrameWnd* const frame = m_bar.GetDockingFrame())
        frame->ShowControlBar(m_bar, false);
}

void CMiniDockFrameWnd::OnLButtonDown(const MouseEvent& mouse)
{
    m_pull = {HitTest(mouse.point), mouse.screenPoint};
    if (m_pull.area == HitArea::Caption)
        m_bar.StartDrag(mouse.screenPoint);
}

void CMiniDockFrameWnd::OnLButtonDblClk(const MouseEvent& mouse)
{
    m_pull = {};
    if (HitTest(mouse.point) == HitArea::Caption)
        m_bar.ToggleDocking();
}

void CMiniDockFrameWnd::OnMouseMove(const MouseEvent& mouse)
{
    m_pull.cursor = mouse.screenPoint;
    if (MovesSideways(m_pull.area) || MovesUpright(m_pull.area))
        return FollowPull();
    const HitArea area = HitTest(mouse.point);
    SetCursor(MovesSideways(area) ? Cursor::SizeWE : MovesUpright(area) ? Cursor::SizeNS : Cursor::Arrow);
    m_bar.ContinueDrag(mouse.screenPoint);
}

// The bar decides which size it takes; the edges that are not pulled stay where they are.
void CMiniDockFrameWnd::FollowPull()
{
    const auto [area, cursor] = m_pull;
    const CRect frame = GetWindowRect();
    CSize size = m_bar.GetClientRect().Size();
    if (MovesUpright(area)) {
        const int growth = MovesTop(area) ? frame.top - cursor.y : cursor.y - frame.bottom;
        m_bar.CalcDynamicLayout(size.cy + growth, LayoutMode::kLengthY);
    }
    if (MovesSideways(area)) {
        const int growth = MovesLeft(area) ? frame.left - cursor.x : cursor.x - frame.right;
        size.cx = m_bar.CalcDynamicLayout(size.cx + growth, LayoutMode::kHorz).cx;
    }
    size = m_bar.CalcDynamicLayout(size.cx, LayoutMode::kCommit);
    Wrap({MovesLeft(area) ? frame.right - FrameSizeFor(size).cx : frame.left,
          MovesTop(area) ? frame.bottom - FrameSizeFor(size).cy : frame.top},
         size);
}

void CMiniDockFrameWnd::OnLButtonUp(const MouseEvent& mouse)
{
    if (std::exchange(m_pull, {}).area == HitArea::Close && HitTest(mouse.point) == HitArea::Close)
        OnClose();
    m_bar.EndDrag(mouse.screenPoint);
}
