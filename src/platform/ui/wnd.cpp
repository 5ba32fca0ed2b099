/*
 * Keeps a window's state and its place in the tree of windows, and passes its operations on to a
 * Qt widget. Create attaches the widget, links it to its parent, applies the spec and asks
 * OnCreate; DestroyWindow undoes this, dependants first. m_parent and m_dependants mirror each
 * other and must change together. While there is no widget, IsWindow is false and most operations
 * do nothing. Events come back through the peer.
 */
#include "platform/ui/wnd.h"

#include "platform/ui/qt/images.h"
#include "platform/ui/qt/look.h"
#include "platform/ui/qt/wnd_peer.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

namespace {

Qt::WindowFlags TopLevelFlags(unsigned style, bool owned)
{
    // Like the picture that Qt's own drags show, it is no window that the desktop manages.
    if (style & Style::kTransparentForMouse)
        return Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
               Qt::X11BypassWindowManagerHint;
    Qt::WindowFlags flags = style & Style::kToolWindow ? Qt::Tool : owned ? Qt::Dialog : Qt::Window;
    flags.setFlag(Qt::WindowStaysOnTopHint, style & Style::kTopMost);
    return flags.setFlag(Qt::FramelessWindowHint, style & Style::kFrameless);
}

} // namespace

CWnd::CWnd() : m_peer(std::make_unique<Peer>(*this)) {}

CWnd::~CWnd()
{
    DestroyWindow();
}

QWidget* CWnd::Widget() const
{
    return m_peer->Widget();
}

std::unique_ptr<QWidget> CWnd::MakeWidget()
{
    return Peer::MakeCanvas();
}

bool CWnd::Create(const WindowSpec& wanted)
{
    WindowSpec spec = wanted;
    PreCreateWindow(spec);
    if (IsWindow() || (spec.parent && !spec.parent->IsWindow()))
        return false;
    EnsureSuiteLook();
    m_id = spec.id;
    m_style = spec.style;
    // Noted as reported already, so that MoveWindow does not call OnSize before OnCreate unless
    // the size gets altered on the way. OnSize follows once OnCreate has succeeded.
    m_reportedSize = spec.rect.Size();
    m_peer->Attach(MakeWidget());
    Reparent(spec.parent);

    QWidget& widget = *Widget();
    // Hidden explicitly, or Qt would show a child with kHidden along with its parent.
    widget.hide();
    widget.setEnabled(!(m_style & Style::kDisabled));
    // WindowFromPoint looks through such a window to the one below.
    widget.setAttribute(Qt::WA_TransparentForMouseEvents, m_style & Style::kTransparentForMouse);
    widget.setAttribute(Qt::WA_ShowWithoutActivating, m_style & Style::kTransparentForMouse);
    // Otherwise it would show whatever cursor its parent chose last.
    if (!widget.testAttribute(Qt::WA_SetCursor))
        SetCursor(Cursor::Arrow);
    if (spec.background)
        SetBackground(widget, *spec.background);
    SetWindowText(spec.text);
    MoveWindow(spec.rect);
    if (!OnCreate()) {
        DestroyWindow();
        return false;
    }
    // OnCreate may have destroyed the window and still answered true.
    if (IsWindow())
        OnSize(GetClientRect().Size());
    if (!(m_style & Style::kHidden))
        ShowWindow();
    return true;
}

void CWnd::DestroyWindow()
{
    // The flag turns a call from OnDestroy or from a dependant's handler into nothing, instead of
    // destroying twice.
    if (!IsWindow() || std::exchange(m_destroying, true))
        return;
    OnDestroy();
    // Last one first, reading the list anew each time, since a dependant takes itself out and
    // handlers may change the list.
    while (!m_dependants.empty()) {
        CWnd* const dependant = m_dependants.back();
        dependant->DestroyWindow();
        // One that is itself being destroyed further up the stack has not left yet.
        if (std::erase(m_dependants, dependant) > 0)
            dependant->m_parent = nullptr;
    }
    if (m_parent)
        std::erase(std::exchange(m_parent, nullptr)->m_dependants, this);
    // Last, because OnDestroy and the dependants may still need the widget; from here on IsWindow
    // is false and the object can be created anew.
    m_peer->Detach();
    m_destroying = false;
}

void CWnd::Reparent(CWnd* parent)
{
    if (m_parent)
        std::erase(m_parent->m_dependants, this);
    m_parent = parent;
    if (parent)
        parent->m_dependants.push_back(this);
    // IsTopLevel reads m_parent, so that must be set by now. Qt hides a widget that gets a new
    // parent, which is why SetParent puts the visibility back.
    Widget()->setParent(parent ? parent->Widget() : nullptr,
                        IsTopLevel() ? TopLevelFlags(m_style, parent) : Qt::WindowFlags());
}

void CWnd::SetParent(CWnd& parent)
{
    if (!IsWindow() || !parent.IsWindow() || &parent == m_parent)
        return;
    const bool shown = IsShown();
    Reparent(&parent);
    Widget()->setVisible(shown);
}

std::vector<CWnd*> CWnd::GetChildren() const
{
    std::vector<CWnd*> children = m_dependants;
    std::erase_if(children, [](const CWnd* window) { return window->IsTopLevel(); });
    return children;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    const std::vector<CWnd*> children = GetChildren();
    const auto found = std::ranges::find(children, id, &CWnd::m_id);
    return found == children.end() ? nullptr : *found;
}

CWnd* CWnd::WindowFromPoint(CPoint screenPoint)
{
    EnsureQtApplication();
    return Peer::WindowOf(QApplication::widgetAt(ToQt(screenPoint)));
}

void CWnd::SetWindowText(const CString& text)
{
    m_text = text;
    if (IsWindow())
        Widget()->setWindowTitle(ToQt(text));
}

void CWnd::SetFont(const CFont& font)
{
    if (IsWindow())
        Widget()->setFont(ToQt(font));
}

void CWnd::SetIcon(const CBitmap& icon)
{
    if (IsWindow())
        Widget()->setWindowIcon(QPixmap::fromImage(QtViewOf(icon).copy()));
}

void CWnd::SetCursor(Cursor cursor)
{
    // In the order of the Cursor values, which serve as the index: SizeNS is 2 and gives
    // SizeVerCursor.
    constexpr Qt::CursorShape kShapes[] = {Qt::ArrowCursor, Qt::SizeHorCursor, Qt::SizeVerCursor, Qt::ForbiddenCursor};
    if (IsWindow())
        Widget()->setCursor(kShapes[static_cast<int>(cursor)]);
}

void CWnd::ShowWindow(ShowCommand command)
{
    if (!IsWindow())
        return;
    switch (command) {
    case ShowCommand::Hide:
        return Widget()->hide();
    case ShowCommand::Show:
        return Widget()->show();
    case ShowCommand::Minimize:
        return Widget()->showMinimized();
    case ShowCommand::Maximize:
        return m_peer->Maximize();
    case ShowCommand::Restore:
        return m_peer->Restore();
    }
}

bool CWnd::IsWindowVisible() const
{
    return IsWindow() && Widget()->isVisible();
}

bool CWnd::IsShown() const
{
    return IsWindow() && !Widget()->isHidden();
}

bool CWnd::IsIconic() const
{
    return IsWindow() && Widget()->isMinimized();
}

void CWnd::BringWindowToTop()
{
    if (IsWindow())
        Widget()->raise();
}

void CWnd::EnableWindow(bool enable)
{
    if (IsWindow())
        Widget()->setEnabled(enable);
}

bool CWnd::IsWindowEnabled() const
{
    return IsWindow() && Widget()->isEnabled();
}

void CWnd::SetFocus()
{
    if (IsWindow())
        Widget()->setFocus();
}

void CWnd::SetActiveWindow()
{
    if (!IsWindow())
        return;
    QWidget* const window = Widget()->window();
    window->raise();
    window->activateWindow();
}

bool CWnd::IsActiveWindow() const
{
    return IsWindow() && Widget()->isActiveWindow();
}

CRect CWnd::GetClientRect() const
{
    return CRect::At({}, GetPlacement().Size());
}

CRect CWnd::GetWindowRect() const
{
    // A child's placement is in its parent, so its client area is shifted by its own corner on the
    // screen: at (10, 20) in a parent that starts at (100, 100), it starts at (110, 120).
    return IsTopLevel() ? GetPlacement() : GetClientRect().Offset(ClientToScreen({}));
}

CRect CWnd::GetPlacement() const
{
    return IsWindow() ? FromQt(Widget()->geometry()) : CRect{};
}

CPoint CWnd::ClientToScreen(CPoint point) const
{
    return IsWindow() ? FromQt(Widget()->mapToGlobal(ToQt(point))) : point;
}

void CWnd::MoveWindow(CRect rect)
{
    if (!IsWindow())
        return;
    OnWindowPosChanging(rect);
    rect = CRect::At(rect.TopLeft(), {std::max(rect.Width(), 0), std::max(rect.Height(), 0)});
    // Sets minimum and maximum alike, so the user cannot size the window. It has to precede
    // setGeometry, which would be held to the old fixed size.
    if (IsTopLevel() && !(m_style & (Style::kResizable | Style::kFrameless)))
        Widget()->setFixedSize(ToQt(rect.Size()));
    Widget()->setGeometry(ToQt(rect));
    // Qt holds a hidden widget's resize event back.
    Resized();
}

void CWnd::Resized()
{
    const CSize size = GetClientRect().Size();
    // Both MoveWindow and the resize event can come here for one change; the size is stored before
    // the handler runs, so only the first reports it.
    if (std::exchange(m_reportedSize, size) != size)
        OnSize(size);
}

void CWnd::SetMinimumSize(CSize size)
{
    if (IsWindow())
        Widget()->setMinimumSize(ToQt(size));
}

void CWnd::CenterWindow()
{
    if (!IsWindow())
        return;
    const bool overOwner = m_parent && m_parent->IsWindowVisible() && !m_parent->IsIconic();
    const CRect area = overOwner ? m_parent->GetWindowRect() : FromQt(Widget()->screen()->availableGeometry());
    // The distance between the two centres is the same in the parent as on the screen, so it can
    // be added to the placement: from (300, 200) to (960, 520) is a shift of (660, 320).
    MoveWindow(GetPlacement().Offset(area.CenterPoint() - GetWindowRect().CenterPoint()));
    KeepOnScreen();
}

void CWnd::KeepOnScreen()
{
    if (!IsWindow() || !IsTopLevel())
        return;
    const CRect screen = FromQt(Widget()->screen()->availableGeometry());
    const CRect rect = GetPlacement();
    // The outer max has the last word, so a window larger than the screen keeps its top left
    // corner in view. On a screen from 0 to 1920, a width of 400 at 1700 moves to 1520; a width of
    // 2000 goes to 0.
    const CPoint corner{std::max(screen.left, std::min(rect.left, screen.right - rect.Width())),
                        std::max(screen.top, std::min(rect.top, screen.bottom - rect.Height()))};
    if (corner != rect.TopLeft())
        MoveWindow(CRect::At(corner, rect.Size()));
}

void CWnd::BeginCaptionDrag()
{
    if (IsWindow() && Widget()->windowHandle())
        Widget()->windowHandle()->startSystemMove();
}

void CWnd::Invalidate()
{
    if (IsWindow())
        Widget()->update();
}

void CWnd::UpdateWindow()
{
    if (IsWindow())
        Widget()->repaint();
}

void CWnd::SetCapture()
{
    m_peer->Capture();
}

void CWnd::ReleaseCapture()
{
    m_peer->ReleaseCapture();
}

void CWnd::SetTimer(int id, int milliseconds)
{
    m_peer->SetTimer(id, milliseconds);
}

bool CWnd::KillTimer(int id)
{
    return m_peer->KillTimer(id);
}

LRESULT CWnd::SendMessage(unsigned message, WPARAM wParam, LPARAM lParam)
{
    return IsWindow() ? WindowProc(message, wParam, lParam) : 0;
}

void CWnd::PostMessage(unsigned message, WPARAM wParam, LPARAM lParam)
{
    const auto deliver = [this, message, wParam, lParam] { SendMessage(message, wParam, lParam); };
    // The queued call belongs to the peer: it runs in the peer's thread and is dropped if the peer
    // is deleted first. SendMessage then checks for a window that was destroyed while its object
    // lives on.
    QMetaObject::invokeMethod(m_peer.get(), deliver, Qt::QueuedConnection);
}

LRESULT CWnd::WindowProc(unsigned message, WPARAM, LPARAM)
{
    if (message == WM_CLOSE)
        OnClose();
    return 0;
}

void CWnd::Notify(Notification notification)
{
    // The window's own handler may delete this object and the peer with it; m_parent is read only
    // if the peer is still there.
    const QPointer<Peer> alive(m_peer.get());
    notification.id = m_id;
    OnOwnNotification(notification);
    if (alive && m_parent)
        m_parent->OnCommand(notification);
}
