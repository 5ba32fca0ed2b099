#include "toolkit/ui/bars/control_wnd.h"

#include "platform/trace.h"
#include "platform/ui/docking/frame_wnd.h"
#include "platform/ui/drawing/dc.h"

namespace {

constexpr int kEdgeWidth = 6;
constexpr int kMinimumSide = 32;
constexpr int kSmallestStoredSide = 20;
constexpr int kTrackerShortening = 4;

constexpr const char* kDockedValue = "PLDockState";
constexpr const char* kSideValue = "PLSDock";
constexpr const char* kFloatStyleValue = "PLSFloat";
constexpr const char* kFloatRectValue = "FlatRect";
constexpr const char* kHorzSizeValue = "DSHorz";
constexpr const char* kVertSizeValue = "DSVert";

// How a bar at some side of the frame is divided.
struct Division {
    CRect client;
    CRect edge;
    unsigned edgeBorder = 0;
};

Division Divide(const CRect& window, DockSide side)
{
    const auto [left, top, right, bottom] = window;
    switch (side) {
    case DockSide::Top:
        return {{left, top, right, bottom - kEdgeWidth},
                {left, bottom - kEdgeWidth, right, bottom},
                BarStyle::kBorderBottom};
    case DockSide::Left:
        return {
            {left, top, right - kEdgeWidth, bottom}, {right - kEdgeWidth, top, right, bottom}, BarStyle::kBorderRight};
    case DockSide::Right:
        return {{left + kEdgeWidth, top, right, bottom}, {left, top, left + kEdgeWidth, bottom}, BarStyle::kBorderLeft};
    case DockSide::Bottom:
        return {{left, top + kEdgeWidth, right, bottom}, {left, top, right, top + kEdgeWidth}, BarStyle::kBorderTop};
    default:
        return {window, {}};
    }
}

CSize UsableDockSize(CSize size)
{
    size = {std::max(size.cx, kSmallestStoredSide), std::max(size.cy, kSmallestStoredSide)};
    TLRegistryManager::MakeScreenCompatiable(size);
    return size;
}

CFrameWnd* MainFrame()
{
    return dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
}

} // namespace

int DraggedThickness(int current, int outward, int frameExtent)
{
    return std::max(current + std::min(outward, frameExtent), kMinimumSide);
}

TLControlWnd::~TLControlWnd()
{
    DestroyWindow();
}

bool TLControlWnd::Create(CWnd& parent, CSize dockSize, const CRect& floatRect, unsigned style)
{
    return CreateEx(parent, dockSize, floatRect, SysColor::kButtonFace, style);
}

bool TLControlWnd::CreateEx(CWnd& parent, CSize dockSize, const CRect& floatRect, COLORREF background, unsigned style)
{
    if (!m_registry.IsUsable() || !CreateBar(parent, m_controlId, GetWindowText(), style, background)) {
        Trace("ER-TLCW-CE1");
        return false;
    }
    m_horzSize = UsableDockSize(m_registry.GetSize(m_barName, kHorzSizeValue, dockSize));
    m_vertSize = UsableDockSize(m_registry.GetSize(m_barName, kVertSizeValue, dockSize));
    CRect floating = m_registry.GetRect(m_barName, kFloatRectValue, floatRect);
    TLRegistryManager::MakeScreenCompatiable(floating);
    m_floatCorner = floating.TopLeft();
    m_floatSize = floating.Size();
    m_record = style & BarStyle::kVisible;
    return true;
}

void TLControlWnd::OnDestroy()
{
    w_RecordWindowPos();
    ORSDialogBar::OnDestroy();
}

void TLControlWnd::w_RecordWindowPos()
{
    if (!m_record || !GetDockBar())
        return;
    const bool docked = !GetFloatingFrame();
    m_registry.WriteBool(m_barName, kDockedValue, docked);
    if (docked) {
        m_registry.WriteDWord(m_barName, kSideValue, static_cast<int>(GetDockSide()));
        // A hidden bar is not laid out, so its window may not have its size yet.
        m_registry.WriteSize(m_barName, IsHorz() ? kHorzSizeValue : kVertSizeValue, CalcFixedLayout(false, IsHorz()));
        return;
    }
    const CPoint toFrameCorner{-GetSystemMetrics(SystemMetric::EdgeWidth),
                               -GetSystemMetrics(SystemMetric::EdgeHeight) -
                                   GetSystemMetrics(SystemMetric::SmallCaptionHeight)};
    m_registry.WriteDWord(m_barName, kFloatStyleValue, BarStyle::kAlignTop);
    m_registry.WriteRect(m_barName, kFloatRectValue, GetWindowRect().Offset(toFrameCorner));
}

void TLControlWnd::DoDockControlBar(CFrameWnd& frame, DockSide side)
{
    frame.DockControlBar(*this, side);
}

void TLControlWnd::DoFloatControlBar(CFrameWnd& frame, unsigned style)
{
    frame.FloatControlBar(*this, m_floatCorner, style);
}

void TLControlWnd::DoPlaceControlBar(CFrameWnd& frame, bool docked, DockSide side, unsigned floatStyle)
{
    if (m_registry.GetBool(m_barName, kDockedValue, docked))
        DoDockControlBar(frame,
                         static_cast<DockSide>(m_registry.GetInt(m_barName, kSideValue, static_cast<int>(side))));
    else
        DoFloatControlBar(frame, m_registry.GetInt(m_barName, kFloatStyleValue, static_cast<int>(floatStyle)));
}

void TLControlWnd::DoToggleDocking()
{
    w_RecordWindowPos();
    ToggleDocking();
}

void TLControlWnd::SmShow()
{
    m_record |= AfxGetMainWnd() != nullptr;
    if (CFrameWnd* const frame = MainFrame())
        frame->ShowControlBar(*this, true);
}

void TLControlWnd::SmHide()
{
    if (CFrameWnd* const frame = MainFrame())
        frame->ShowControlBar(*this, false);
}

void TLControlWnd::SetFrameWindowText(const CString& text, bool keep)
{
    SetWindowText(text);
    if (keep)
        m_baseTitle = text;
}

void TLControlWnd::SetFrameWindowTextExt(const CString& text)
{
    SetWindowText(text.IsEmpty() ? m_baseTitle : m_baseTitle + " - " + text);
}

CSize TLControlWnd::CalcFixedLayout(bool stretch, bool horz)
{
    const RowAxis axis{horz};
    int length = kEndlessBar;
    if (CFrameWnd* const frame = GetDockingFrame(); frame && !stretch)
        length = axis.Along(frame->GetDockBar(horz ? DockSide::Top : DockSide::Left)->GetClientRect().Size()) +
                 2 * kBarOverlap;
    return axis.Size(length, axis.Across(horz ? m_horzSize : m_vertSize));
}

CSize TLControlWnd::CalcDynamicLayout(int length, unsigned mode)
{
    if (mode & (LayoutMode::kHorzDock | LayoutMode::kVertDock))
        return ORSDialogBar::CalcDynamicLayout(length, mode);
    if (mode & LayoutMode::kMruWidth)
        return m_floatSize;
    if (mode & LayoutMode::kCommit)
        m_floatSize.cx = length;
    else if (mode & LayoutMode::kLengthY)
        m_floatSize.cy = std::max(length, kMinimumSide);
    else
        return {std::max(length, kMinimumSide), m_floatSize.cy};
    return m_floatSize;
}

CRect TLControlWnd::GetEdgeRect() const
{
    return Divide(GetClientRect(), GetDockSide()).edge;
}

CRect TLControlWnd::GetClientArea() const
{
    return Divide(GetClientRect(), GetDockSide()).client;
}

// At another side the edge moves, also when the size stays.
void TLControlWnd::OnPlaced(bool)
{
    SetBarStyle((GetBarStyle() | BarStyle::kBorderAny) & ~Divide({}, GetDockSide()).edgeBorder);
    OnSize(GetClientRect().Size());
    Invalidate();
}

void TLControlWnd::OnPaint(CDC& dc)
{
    if (m_drawEdge)
        dc.Draw3dRect(GetEdgeRect(), SysColor::kButtonHighlight, SysColor::kButtonShadow);
}

bool TLControlWnd::PreTranslateMessage(const InputMessage& message)
{
    if (message.kind == InputMessage::Kind::LButtonDown && message.target != this && GetFloatingFrame())
        SmShow();
    return false;
}

void TLControlWnd::OnLButtonDown(const MouseEvent& mouse)
{
    if (m_tracker || !GetEdgeRect().PtInRect(mouse.point))
        return;
    SetCapture();
    m_tracker = GetEdgeRect();
    if (!IsHorz())
        m_tracker->bottom -= kTrackerShortening;
    InvertTracker();
}

void TLControlWnd::OnLButtonDblClk(const MouseEvent& mouse)
{
    if (GetEdgeRect().PtInRect(mouse.point))
        return OnLButtonDown(mouse);
    w_RecordWindowPos();
    if (m_toggleOnDoubleClick)
        ToggleDocking();
}

void TLControlWnd::OnMouseMove(const MouseEvent& mouse)
{
    if (!m_tracker) {
        const Cursor sizing = IsHorz() ? Cursor::SizeNS : Cursor::SizeWE;
        return SetCursor(GetEdgeRect().PtInRect(mouse.point) ? sizing : Cursor::Arrow);
    }
    const RowAxis axis{IsHorz()};
    InvertTracker();
    m_tracker = m_tracker->Offset(axis.Point(0, axis.Across(mouse.point - m_tracker->CenterPoint())));
    InvertTracker();
}

void TLControlWnd::InvertTracker()
{
    GetDockingFrame()->InvertTracker(m_tracker->Offset(ClientToScreen({})).Inflated(-1, -1));
}

void TLControlWnd::StopTracking(bool accept)
{
    const std::optional<CRect> tracker = std::exchange(m_tracker, std::nullopt);
    CFrameWnd* const frame = GetDockingFrame();
    if (!tracker || !frame)
        return;
    frame->HideTracker();
    ReleaseCapture();
    if (!accept)
        return;

    const RowAxis axis{IsHorz()};
    const int moved = axis.Across(tracker->CenterPoint() - GetEdgeRect().CenterPoint());
    const bool growsWithMove = GetDockSide() == DockSide::Top || GetDockSide() == DockSide::Left;
    int& thickness = IsHorz() ? m_horzSize.cy : m_vertSize.cx;
    thickness = DraggedThickness(thickness, growsWithMove ? moved : -moved, axis.Across(frame->GetClientRect().Size()));
    frame->DelayRecalcLayout();
}
