#include "toolkit/ui/bars/control_wnd_ext.h"

#include "platform/ui/docking/frame_wnd.h"
#include "platform/ui/drawing/dc.h"

namespace {

constexpr int kControlId = 10;
constexpr CSize kFirstDockSize{50, 50};
constexpr CSize kToolImageSize{19, 18};
constexpr CSize kToolButtonSize{23, 22};
constexpr int kToolIndent = 4;
constexpr int kViewMargin = 2;
constexpr int kGapBelowToolBar = 2;
constexpr int kGapWithSeparator = 5;
constexpr int kSeparatorThickness = 2;

} // namespace

std::vector<CRect> StackViews(const std::vector<int>& heights, const CRect& area)
{
    std::vector<CRect> rects;
    int top = area.top;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const int next = i + 1 < heights.size() ? heights[i + 1] : 0;
        const int bottom = heights[i] < 0 ? area.bottom - next : top + heights[i];
        rects.push_back({area.left + kViewMargin, std::exchange(top, bottom), area.right - kViewMargin, bottom});
    }
    return rects;
}

TLControlWndExt::TLControlWndExt()
{
    SetBarName("CW_EXT");
}

bool TLControlWndExt::DoCreate(CFrameWnd& frame, const CRect& floatRect, bool visible, unsigned style)
{
    return DoCreateEx(frame, floatRect, SysColor::kButtonFace,
                      visible ? style | BarStyle::kVisible : style & ~BarStyle::kVisible);
}

bool TLControlWndExt::DoCreateEx(CWnd& parent, const CRect& floatRect, COLORREF background, unsigned style)
{
    m_controlId = kControlId;
    if (!CreateEx(parent, kFirstDockSize, floatRect, background, style))
        return false;
    SetBarStyle(GetBarStyle() | BarStyle::kSizeDynamic | BarStyle::kToolTips | BarStyle::kFlyBy);
    if (GetDockingFrame())
        EnableDocking(BarStyle::kAlignAny);
    return true;
}

bool TLControlWndExt::AddToolBar(int toolBarId, int hotBitmapId, bool separator)
{
    m_separator = separator;
    m_toolBar.Create({.parent = this, .id = toolBarId});
    m_toolBar.SetSizes(kToolButtonSize, kToolImageSize);
    m_toolBar.SetIndent(kToolIndent);
    const bool loaded = m_toolBar.LoadToolBar(toolBarId, hotBitmapId);
    m_toolBar.AutoSize();
    return loaded;
}

CWnd* TLControlWndExt::AdoptView(std::unique_ptr<CWnd> view, int height)
{
    auto* const form = dynamic_cast<CDialog*>(view.get());
    if (!(form ? form->Create(this) : view->Create({.parent = this, .style = Style::kBorder})))
        return nullptr;
    view->ShowWindow();
    m_views.push_back({std::move(view), height});
    OnSize(GetClientRect().Size());
    return m_views.back().view.get();
}

CWnd* TLControlWndExt::GetView(int index) const
{
    return index >= 0 && index < std::ssize(m_views) ? m_views[index].view.get() : nullptr;
}

void TLControlWndExt::OnSize(CSize)
{
    CRect area = GetClientArea();
    if (m_toolBar.IsWindow()) {
        m_toolBar.MoveWindow(CRect::At(area.TopLeft(), m_toolBar.GetClientRect().Size()));
        area.top += m_toolBar.GetClientRect().Height() + (m_separator ? kGapWithSeparator : kGapBelowToolBar);
    }
    std::vector<int> heights;
    for (const VIEW_ITEM& item : m_views)
        heights.push_back(item.height);
    const std::vector<CRect> rects = StackViews(heights, area);
    for (std::size_t i = 0; i < rects.size(); ++i)
        m_views[i].view->MoveWindow(rects[i]);
}

void TLControlWndExt::OnPaint(CDC& dc)
{
    TLControlWnd::OnPaint(dc);
    if (!m_separator || !m_toolBar.IsWindow())
        return;
    const CRect client = GetClientArea();
    const int top = m_toolBar.GetPlacement().bottom + kGapBelowToolBar;
    dc.Draw3dRect({client.left, top, client.right, top + kSeparatorThickness}, SysColor::kButtonShadow,
                  SysColor::kButtonHighlight);
}

void TLControlWndExt::OnCommand(const Notification& notification)
{
    if (m_commandTarget)
        m_commandTarget->SendCommand(notification);
    TLControlWnd::OnCommand(notification);
}

void TLControlWndExt::OnUpdateCommand(CCmdUI& state)
{
    if (m_commandTarget)
        m_commandTarget->OnUpdateCommand(state);
}
