#include "launcher/lwnd.h"

#include "launcher/lwin_app.h"
#include "platform/ui/resources.h"
#include "platform/ui/screen.h"

namespace {

constexpr LRect kFirstFrameRect{0, 0, 100, 100};

int CentredStart(int middle, int length, int lowest, int highest)
{
    return std::max(std::min(middle - length / 2, highest - length), lowest);
}

} // namespace

void LDC::CreateCompatible()
{
    *this = LDC();
}

// The platform's window behind an LWnd.
class LWnd::Router : public CWnd {
public:
    explicit Router(LWnd& window) : m_window(window) {}

private:
    void PreCreateWindow(WindowSpec& spec) override { m_window.PreCreateWindow(spec); }
    void OnDestroy() override { m_window.OnDestroy(); }
    void OnCommand(const Notification& notification) override { SendMessage(kCommandMessage, notification.id); }
    void OnTimer(int id) override { m_window.OnTimer(id); }
    void OnLButtonDown(const MouseEvent& mouse) override { m_window.OnLButtonDown(mouse.point.x, mouse.point.y); }
    void OnLButtonUp(const MouseEvent& mouse) override { m_window.OnLButtonUp(mouse.point.x, mouse.point.y); }
    void OnMouseMove(const MouseEvent& mouse) override { m_window.OnMouseMove(mouse.point.x, mouse.point.y); }

    bool OnCreate() override
    {
        m_window.OnCreate();
        return true;
    }

    void OnPaint(CDC& target) override
    {
        LDC dc(target);
        if (!m_window.OnEraseBkgnd(dc))
            target.FillSolidRect(GetClientRect(), SysColor::kWindow);
        m_window.OnPaint(dc);
    }

    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override
    {
        return m_window.WindowProc(message, wParam) ? 0 : CWnd::WindowProc(message, wParam, lParam);
    }

    LWnd& m_window;
};

LWnd::LWnd() : m_router(std::make_unique<Router>(*this)) {}

LWnd::~LWnd() = default;

CWnd& LWnd::Handle() const
{
    return *m_router;
}

bool LWnd::Create(const CString& text, unsigned style, const LRect& rect, LWnd* parent, int id)
{
    return CreateEx(0, text, style, rect, parent, id);
}

bool LWnd::CreateEx(unsigned extendedStyle, const CString& text, unsigned style, const LRect& rect, LWnd* parent,
                    int id)
{
    return Handle().Create({parent ? &parent->Handle() : nullptr, id, text, rect, style | extendedStyle});
}

bool LWnd::WindowProc(unsigned message, WPARAM wParam)
{
    if (message == kInitDialogMessage)
        OnInitDialog();
    else if (message == kCommandMessage)
        OnCommand(static_cast<int>(wParam));
    return message == kInitDialogMessage || message == kCommandMessage;
}

void LWnd::SetWindowText(const CString& text)
{
    Handle().SetWindowText(text);
    // At once, because the work that the text announces keeps the message loop waiting.
    UpdateWindow();
}

void LWnd::CenterWindow(const LWnd* reference)
{
    const CWnd* const parent = Handle().GetParent();
    const CWnd* const over = reference ? &reference->Handle() : parent;
    const bool child = parent && !(GetStyle() & Style::kPopup);
    const LRect bounds = child ? parent->GetWindowRect() : LRect::At({}, Desktop::Get().ScreenSize());
    const bool showing = over && over->IsWindowVisible() && !over->IsIconic();
    const CPoint middle = (child || showing ? over->GetWindowRect() : bounds).CenterPoint();

    const CSize size = Handle().GetClientRect().Size();
    const CPoint corner{CentredStart(middle.x, size.cx, bounds.left, bounds.right),
                        CentredStart(middle.y, size.cy, bounds.top, bounds.bottom)};
    Handle().MoveWindow(LRect::At(corner - bounds.TopLeft(), size));
}

bool LFrameWnd::CreateFrame(int iconId, unsigned extendedStyle, unsigned style)
{
    if (!CreateEx(extendedStyle, "APP NAME", style, kFirstFrameRect, nullptr, 0))
        return false;
    Handle().SetIcon(ResourceModule::LoadBitmap(iconId));
    return true;
}

void LFrameWnd::OnDestroy()
{
    if (LWinApp* const application = LWinApp::Current())
        application->PostQuitMessage();
}

void LStatic::OnPaint(LDC& dc)
{
    const CString text = Handle().GetWindowText();
    const CSize extent = dc.Get().GetTextExtent(text);
    const CPoint middle = Handle().GetClientRect().CenterPoint();
    dc.Get().SetTextColor(SysColor::kText);
    dc.TextOut(middle.x - extent.cx / 2, middle.y - extent.cy / 2, text);
}
