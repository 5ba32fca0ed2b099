// The sizing bar as a window: its creation, settings, edges and mouse. Its row is in sizing_bar_row.cpp.

#include "toolkit/ui/bars/sizing_bar.h"

#include "platform/ui/application.h"
#include "platform/ui/docking/floating_frame.h"
#include "platform/ui/docking/frame_wnd.h"
#include "platform/ui/drawing/dc.h"
#include "platform/ui/screen.h"

namespace {

using Bar = CTLSizingControlBar;

constexpr int kEdgeWidth = 5;
constexpr int kMargin = 5;
constexpr int kFloatingMargin = 3;

struct Edge {
    HitArea area;
    unsigned bit;
    DockSide facesClientAt;
    int CRect::*side;
    int CRect::*opposite;
    int inward;
};

constexpr std::array kEdges{
    Edge{HitArea::Left, Bar::kEdgeLeft, DockSide::Right, &CRect::left, &CRect::right, 1},
    Edge{HitArea::Top, Bar::kEdgeTop, DockSide::Bottom, &CRect::top, &CRect::bottom, 1},
    Edge{HitArea::Right, Bar::kEdgeRight, DockSide::Left, &CRect::right, &CRect::left, -1},
    Edge{HitArea::Bottom, Bar::kEdgeBottom, DockSide::Top, &CRect::bottom, &CRect::top, -1},
};

void ForEachSizingBar(CFrameWnd& frame, void (Bar::*operation)(const CString&), const CString& profile)
{
    for (CControlBar* const bar : frame.GetControlBars())
        if (auto* const sizing = dynamic_cast<Bar*>(bar))
            (sizing->*operation)(profile);
}

} // namespace

bool CTLSizingControlBar::Create(const CString& title, CWnd& parent, int id, unsigned style)
{
    return CreateBar(parent, id, title, style, SysColor::kButtonFace);
}

bool CTLSizingControlBar::Create(const CString& title, CWnd& parent, CSize size, int id, unsigned style)
{
    m_horz.size = m_vert.size = m_float.size = size;
    return Create(title, parent, id, style);
}

template <typename Visit>
void CTLSizingControlBar::ForEachSetting(const CString& profile, Visit visit)
{
    const CWinApp* const application = AfxGetApp();
    if (!application)
        return;
    const CString section = Format("%s-SCBar-%d", profile.c_str(), GetDlgCtrlID());
    visit(*application, section, "sizeHorzCX", m_horz.size.cx, m_horz.minimum.cx);
    visit(*application, section, "sizeHorzCY", m_horz.size.cy, m_horz.minimum.cy);
    visit(*application, section, "sizeVertCX", m_vert.size.cx, m_vert.minimum.cx);
    visit(*application, section, "sizeVertCY", m_vert.size.cy, m_vert.minimum.cy);
    visit(*application, section, "sizeFloatCX", m_float.size.cx, m_float.minimum.cx);
    visit(*application, section, "sizeFloatCY", m_float.size.cy, m_float.minimum.cy);
}

void CTLSizingControlBar::LoadState(const CString& profile)
{
    ForEachSetting(profile,
                   [](const CWinApp& application, const CString& section, const char* name, int& value, int minimum) {
                       value = std::clamp(application.GetProfileInt(section, name, value), minimum, kEndlessBar);
                   });
}

void CTLSizingControlBar::SaveState(const CString& profile)
{
    ForEachSetting(profile, [](const CWinApp& application, const CString& section, const char* name, int value, int) {
        application.WriteProfileInt(section, name, value);
    });
}

void CTLSizingControlBar::GlobalLoadState(CFrameWnd& frame, const CString& profile)
{
    ForEachSizingBar(frame, &Bar::LoadState, profile);
}

void CTLSizingControlBar::GlobalSaveState(CFrameWnd& frame, const CString& profile)
{
    ForEachSizingBar(frame, &Bar::SaveState, profile);
}

CSize CTLSizingControlBar::CalcDynamicLayout(int length, unsigned mode)
{
    if (mode & (LayoutMode::kHorzDock | LayoutMode::kVertDock)) {
        m_parentSizing |= length == -1;
        return CControlBar::CalcDynamicLayout(length, mode);
    }
    if (!(mode & (LayoutMode::kMruWidth | LayoutMode::kCommit)))
        SizeFloating(length, mode);
    return m_float.size;
}

void CTLSizingControlBar::SizeFloating(int length, unsigned mode)
{
    const CMiniDockFrameWnd* const floating = GetFloatingFrame();
    const auto [area, cursor] = floating ? floating->CurrentPull() : CMiniDockFrameWnd::Pull{};
    if (MovesSideways(area) && MovesUpright(area)) {
        const CRect frame = floating->GetWindowRect();
        const CSize bar = GetClientRect().Size();
        m_float.size = {bar.cx + (MovesLeft(area) ? frame.left - cursor.x : cursor.x - frame.right),
                        bar.cy + (MovesTop(area) ? frame.top - cursor.y : cursor.y - frame.bottom)};
    } else {
        (mode & LayoutMode::kLengthY ? m_float.size.cy : m_float.size.cx) = length;
    }
    m_float.size = m_float.Raised();
}

HitArea CTLSizingControlBar::GetEdgeHTCode(int index)
{
    return index >= 0 && index < std::ssize(kEdges) ? kEdges[index].area : HitArea::Nowhere;
}

std::optional<CRect> CTLSizingControlBar::GetEdgeRect(CRect window, HitArea area) const
{
    CRect rect = m_sizingStyle & kShowEdges ? window.Inflated(-1, -1) : window;
    const auto edge = std::ranges::find(kEdges, area, &Edge::area);
    if (edge == kEdges.end())
        return rect;
    if (!(m_sizingStyle & edge->bit))
        return std::nullopt;

    rect.*edge->opposite = rect.*edge->side + edge->inward * kEdgeWidth;
    // A border between neighbours leaves the corners to the row's own edge.
    if (MovesSideways(area) != IsHorzDocked())
        return rect;
    return IsHorzDocked() ? rect.Inflated(0, -kEdgeWidth) : rect.Inflated(-kEdgeWidth, 0);
}

void CTLSizingControlBar::NcCalcClient(CRect& rect, DockSide side)
{
    const int margin = side == DockSide::Floating ? kFloatingMargin : kMargin;
    rect = {rect.left + margin, rect.top + kMargin, rect.right - margin, rect.bottom - margin};
    for (const Edge& edge : kEdges) {
        if (edge.facesClientAt == side)
            m_sizingStyle |= edge.bit;
        if ((m_sizingStyle & kShowEdges) && (m_sizingStyle & edge.bit))
            rect.*edge.side += edge.inward * kEdgeWidth;
    }
}

void CTLSizingControlBar::RecalcClientArea()
{
    m_sizingStyle &= ~kEdgeAll;
    if (!IsFloating() && IsShown()) {
        const auto row = GetRowSizingBars();
        if (row.front() != this)
            m_sizingStyle |= IsHorzDocked() ? kEdgeLeft : kEdgeTop;
        if (row.back() != this)
            m_sizingStyle |= IsHorzDocked() ? kEdgeRight : kEdgeBottom;
    }
    m_clientArea = GetClientRect();
    NcCalcClient(m_clientArea, GetDockSide());
    Invalidate();
}

// The edges depend on the neighbours, so they can change while the size does not.
void CTLSizingControlBar::OnPlaced(bool shown)
{
    m_keepSize |= shown && !IsFloating();
    OnSize(GetClientRect().Size());
}

void CTLSizingControlBar::OnSize(CSize)
{
    RecalcClientArea();
    if (const std::vector<CWnd*> children = GetChildren(); (m_sizingStyle & kSizeChild) && !children.empty())
        children.front()->MoveWindow(m_clientArea);
}

void CTLSizingControlBar::OnPaint(CDC& dc)
{
    for (const Edge& edge : kEdges)
        if (const auto rect = GetEdgeRect(GetClientRect(), edge.area); rect && (m_sizingStyle & kShowEdges))
            dc.Draw3dRect(*rect, SysColor::kButtonHighlight, SysColor::kButtonShadow);
    NcPaintGripper(dc, m_clientArea);
}

HitArea CTLSizingControlBar::OnNcHitTest(CPoint point) const
{
    for (const Edge& edge : kEdges)
        if (const auto rect = GetEdgeRect(GetClientRect(), edge.area); rect && rect->PtInRect(point))
            return edge.area;
    return HitArea::Client;
}

void CTLSizingControlBar::OnLButtonDown(const MouseEvent& mouse)
{
    const HitArea area = OnNcHitTest(mouse.point);
    if (area == HitArea::Client)
        StartDrag(mouse.screenPoint);
    else if (area != HitArea::Close && !m_track)
        StartTracking(area, mouse.screenPoint);
}

void CTLSizingControlBar::OnLButtonDblClk(const MouseEvent& mouse)
{
    if (OnNcHitTest(mouse.point) == HitArea::Client)
        ToggleDocking();
    else
        OnLButtonDown(mouse);
}

void CTLSizingControlBar::OnMouseMove(const MouseEvent& mouse)
{
    if (m_track)
        return OnTrackUpdateSize(mouse.screenPoint);
    const HitArea area = OnNcHitTest(mouse.point);
    SetCursor(MovesSideways(area) ? Cursor::SizeWE : MovesUpright(area) ? Cursor::SizeNS : Cursor::Arrow);
    CControlBar::OnMouseMove(mouse);
}

void CTLSizingControlBar::OnLButtonUp(const MouseEvent& mouse)
{
    StopTracking();
    CControlBar::OnLButtonUp(mouse);
}
