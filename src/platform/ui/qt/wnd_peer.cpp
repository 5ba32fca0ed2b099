/*
 * Stands between Qt's events and the handlers of CWnd. An event filter on the widget catches input
 * first, offers presses to the window and its ancestors, sends the same event on to the control,
 * and last calls the window's own handler. Closing, sizing, hiding and the like become handler
 * calls directly. Attach must come first and Detach ends it; a null m_widget then marks the window
 * as gone. The peers share two globals: the event under delivery and the window that holds the
 * capture.
 */
#include "platform/ui/qt/wnd_peer.h"

#include "platform/ui/drawing/dc.h"
#include "platform/ui/qt/images.h"
#include "platform/ui/screen.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>

namespace {

constexpr const char* kWindowProperty = "suiteWindow";

// The event that a peer is handing to its control; every filter lets it pass.
const QEvent* g_delivering = nullptr;
CWnd* g_capture = nullptr;

constexpr std::pair<Qt::Key, int> kNamedKeys[] = {
    {Qt::Key_Backspace, Key::kBackspace},
    {Qt::Key_Tab, Key::kTab},
    {Qt::Key_Backtab, Key::kTab},
    {Qt::Key_Return, Key::kEnter},
    {Qt::Key_Enter, Key::kEnter},
    {Qt::Key_Escape, Key::kEscape},
    {Qt::Key_Space, Key::kSpace},
    {Qt::Key_PageUp, Key::kPageUp},
    {Qt::Key_PageDown, Key::kPageDown},
    {Qt::Key_End, Key::kEnd},
    {Qt::Key_Home, Key::kHome},
    {Qt::Key_Left, Key::kLeft},
    {Qt::Key_Up, Key::kUp},
    {Qt::Key_Right, Key::kRight},
    {Qt::Key_Down, Key::kDown},
    {Qt::Key_Insert, Key::kInsert},
    {Qt::Key_Delete, Key::kDelete},
};

int KeyCode(int key)
{
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return Key::kF1 + key - Qt::Key_F1;
    const auto* named = std::ranges::find(kNamedKeys, key, &std::pair<Qt::Key, int>::first);
    return named == std::end(kNamedKeys) ? 0 : named->second;
}

KeyPress KeyPressOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    return {KeyCode(event.key()), TextFromQt(event.text())[0], held.testFlag(Qt::ControlModifier),
            held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::AltModifier)};
}

// Lists and trees get their mouse events through an inner widget.
QWidget& MouseSurface(QWidget& widget)
{
    const auto* area = qobject_cast<QAbstractScrollArea*>(&widget);
    return area ? *area->viewport() : widget;
}

} // namespace

// The widget of a window that paints itself.
class CWnd::Peer::Canvas : public QWidget {
    void paintEvent(QPaintEvent*) override
    {
        // The canvas must carry the property itself: WindowOf also climbs to the parents, and a
        // detached canvas would otherwise paint as its parent's window.
        CWnd* const window = property(kWindowProperty).isValid() ? WindowOf(this) : nullptr;
        if (!window)
            return;
        const QColor background = palette().color(QPalette::Window);
        CBitmap picture(FromQt(size()), RGB(background.red(), background.green(), background.blue()));
        CDC dc(picture);
        window->OnPaint(dc);
        if (window->m_style & Style::kBorder)
            dc.FrameRect(picture.Bounds(), SysColor::kButtonShadow);
        QPainter(this).drawImage(0, 0, QtViewOf(picture));
    }
};

std::unique_ptr<QWidget> CWnd::Peer::MakeCanvas()
{
    return std::make_unique<Canvas>();
}

CWnd* CWnd::Peer::WindowOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (void* window = widget->property(kWindowProperty).value<void*>())
            return static_cast<CWnd*>(window);
    return nullptr;
}

void CWnd::Peer::Attach(std::unique_ptr<QWidget> widget)
{
    m_widget = widget.release();
    m_widget->setProperty(kWindowProperty, QVariant::fromValue<void*>(&m_window));
    for (QWidget* surface : {m_widget.data(), &MouseSurface(*m_widget)}) {
        // Without this, Qt would pass a mouse event that the control left unaccepted to the parent
        // widget, and the parent's window would handle it too.
        surface->setAttribute(Qt::WA_NoMousePropagation);
        surface->setMouseTracking(true);
        surface->installEventFilter(this);
    }
}

// The order matters: timers, capture and filters go first, so the hiding below reaches no handler,
// and the capture ends without OnCaptureLost.
void CWnd::Peer::Detach()
{
    while (!m_timers.empty())
        KillTimer(m_timers.begin()->first);
    ReleaseCapture();
    m_widget->removeEventFilter(this);
    MouseSurface(*m_widget).removeEventFilter(this);
    m_widget->setProperty(kWindowProperty, {});
    m_widget->blockSignals(true);
    m_widget->hide();
    // Later, because this may be one of the widget's own events.
    std::exchange(m_widget, nullptr)->deleteLater();
}

void CWnd::Peer::SetTimer(int id, int milliseconds)
{
    KillTimer(id);
    if (m_widget)
        m_timers[id] = startTimer(milliseconds);
}

bool CWnd::Peer::KillTimer(int id)
{
    const auto timer = m_timers.extract(id);
    if (timer)
        killTimer(timer.mapped());
    return !timer.empty();
}

void CWnd::Peer::timerEvent(QTimerEvent* event)
{
    // The map is keyed by the window's ids, so Qt's id is searched among the values: with {1: 7},
    // Qt's timer 7 calls OnTimer(1).
    const auto timer = std::ranges::find(m_timers, event->timerId(), &std::pair<const int, int>::second);
    if (timer != m_timers.end())
        m_window.OnTimer(timer->first);
}

void CWnd::Peer::Capture()
{
    if (g_capture && g_capture != &m_window)
        g_capture->m_peer->LoseCapture();
    g_capture = m_widget ? &m_window : nullptr;
}

void CWnd::Peer::ReleaseCapture()
{
    if (g_capture == &m_window)
        g_capture = nullptr;
}

void CWnd::Peer::LoseCapture()
{
    if (g_capture != &m_window)
        return;
    // Cleared before the handler runs, so a ReleaseCapture or a hide inside it does not report the
    // loss twice.
    g_capture = nullptr;
    m_window.OnCaptureLost();
}

bool CWnd::Peer::eventFilter(QObject* watched, QEvent* event)
{
    // DeliverToControl sends the event through this filter again; without the test for the same
    // event it would be routed without end.
    if (event == g_delivering || !m_widget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // A scroll area and its viewport both carry the filter. Mouse events count only from the
        // viewport, everything below only from the widget itself, so nothing is handled twice.
        if (watched != &MouseSurface(*m_widget))
            return false;
        RouteMouse(*watched, static_cast<QMouseEvent&>(*event));
        return true;
    default:
        if (watched != m_widget)
            return false;
    }

    const QPointer<Peer> alive(this);
    switch (event->type()) {
    case QEvent::KeyPress:
        RouteKey(*watched, static_cast<QKeyEvent&>(*event));
        return true;
    case QEvent::Close:
        // Ignored so that Qt does not close the widget on its own; whether the window goes is up
        // to OnClose.
        event->ignore();
        m_window.OnClose();
        return true;
    case QEvent::Resize:
        // Spontaneous events come from the window system. MoveWindow has already asked
        // OnWindowPosChanging about its own changes.
        if (event->spontaneous()) {
            KeepMinimumSize();
            CorrectPlacement(&CWnd::OnSizing);
        }
        m_window.Resized();
        break;
    case QEvent::Move:
        if (event->spontaneous())
            CorrectPlacement(&CWnd::OnMoving);
        break;
    case QEvent::Show:
        if (m_widget->isWindow() && !event->spontaneous())
            m_shownAt = m_widget->geometry().topLeft();
        break;
    case QEvent::Paint:
        RecoverPosition();
        break;
    case QEvent::Leave:
        m_window.OnMouseLeave();
        break;
    case QEvent::FocusOut:
        // A control's own drop-down list is no other window.
        if (!QApplication::activePopupWidget())
            m_window.OnKillFocus();
        break;
    case QEvent::WindowBlocked:
    case QEvent::Hide:
        LoseCapture();
        break;
    default:
        break;
    }
    // True stops the event when a handler has deleted this peer; otherwise the widget still gets
    // it.
    return !alive;
}

// While some window managers adopt a frameless window, Qt is told that it lies at the origin, and never better.
void CWnd::Peer::RecoverPosition()
{
    // Taken out at the first paint, so the position is put right once per showing: shown at (200,
    // 150) but reported at (0, 0), the window moves back to (200, 150).
    const std::optional<QPoint> corner = std::exchange(m_shownAt, std::nullopt);
    if (corner && (m_window.m_style & Style::kFrameless) && m_widget->pos().isNull() && !m_widget->isMaximized())
        m_widget->move(*corner);
}

// A window manager holds a window to its minimum size; without one, a window may be sized smaller from outside.
void CWnd::Peer::KeepMinimumSize()
{
    const QSize size = m_widget->size();
    const QSize least = size.expandedTo(m_widget->minimumSize());
    if (m_widget->isWindow() && !m_widget->isMinimized() && least != size)
        m_widget->resize(least);
}

void CWnd::Peer::Maximize()
{
    const QRect normal = m_widget->geometry();
    m_widget->showMaximized();
    // A window manager answers at once; one that has not after this long is taken to be missing.
    constexpr int kAnswerMilliseconds = 300;
    // Passing this as the context drops the call if the peer is deleted meanwhile. An unchanged
    // geometry despite the maximised state means that nobody answered.
    QTimer::singleShot(kAnswerMilliseconds, this, [this, normal] {
        if (!m_widget || !m_widget->isMaximized() || m_widget->geometry() != normal || !m_widget->screen())
            return;
        m_filledFrom = normal;
        m_widget->setGeometry(m_widget->screen()->availableGeometry());
        // Qt takes a window that is placed anew to be no longer maximised.
        m_widget->setWindowState(m_widget->windowState() | Qt::WindowMaximized);
    });
}

void CWnd::Peer::Restore()
{
    m_widget->showNormal();
    // Only set when Maximize filled the screen itself; taken out so that a later Restore does not
    // go back to an old place.
    if (const std::optional<QRect> normal = std::exchange(m_filledFrom, std::nullopt))
        m_widget->setGeometry(*normal);
}

void CWnd::Peer::CorrectPlacement(void (CWnd::*rule)(CRect&))
{
    if (!m_widget->isWindow() || m_widget->windowState() != Qt::WindowNoState)
        return;
    CRect rect = m_window.GetPlacement();
    (m_window.*rule)(rect);
    if (rect != m_window.GetPlacement())
        m_widget->setGeometry(ToQt(rect));
}

bool CWnd::Peer::PreTranslate(const InputMessage& message)
{
    // Goes up as far as the top-level window, itself included; the owner of a popup is not asked.
    for (CWnd* window = &m_window; window; window = window->IsTopLevel() ? nullptr : window->m_parent) {
        const QPointer<Peer> alive(this);
        // A deleted peer counts as swallowed, because the caller must then touch nothing of it.
        if (window->PreTranslateMessage(message) || !alive)
            return true;
    }
    return false;
}

// Answers whether the window is still there.
bool CWnd::Peer::DeliverToControl(QObject& watched, QEvent& event)
{
    const QPointer<Peer> alive(this);
    // Put back afterwards, because the control may run a nested event loop in which other events
    // are delivered.
    const QScopedValueRollback<const QEvent*> delivering(g_delivering, &event);
    QCoreApplication::sendEvent(&watched, &event);
    return alive && m_widget;
}

void CWnd::Peer::RouteKey(QObject& watched, QKeyEvent& event)
{
    const KeyPress key = KeyPressOf(event);
    const bool swallowed = PreTranslate({InputMessage::Kind::KeyDown, &m_window, key, {}});
    // The control sees the key before any OnKeyDown; only a key that it leaves unaccepted climbs
    // through the ancestors.
    if (!swallowed && DeliverToControl(watched, event) && !event.isAccepted()) {
        CWnd* window = &m_window;
        while (window && !window->OnKeyDown(key))
            window = window->IsTopLevel() ? nullptr : window->m_parent;
    }
    // Done in every case, or Qt would offer the key to the parent widget as well. The event is
    // Qt's, so this works even when the peer is gone.
    event.accept();
}

void CWnd::Peer::RouteMouse(QObject& watched, QMouseEvent& event)
{
    // The event's own position is relative to the watched widget, perhaps a viewport, so the
    // window's coordinates are worked out from the screen position.
    const CPoint onScreen = FromQt(event.globalPosition().toPoint());
    const MouseEvent mouse{m_window.ScreenToClient(onScreen), onScreen, event.buttons().testFlag(Qt::LeftButton)};
    const bool left = event.button() == Qt::LeftButton;
    const bool right = event.button() == Qt::RightButton;
    const bool pressed = event.type() == QEvent::MouseButtonPress;

    const auto kind = left ? InputMessage::Kind::LButtonDown : InputMessage::Kind::RButtonDown;
    const bool swallowed = pressed && (left || right) && PreTranslate({kind, &m_window, {}, mouse});
    const bool deliver = !swallowed && DeliverToControl(watched, event);
    event.accept();
    if (!deliver)
        return;

    // At most one handler runs, and nothing follows it. Qt sends a double click in place of the
    // second press, so OnLButtonDown is not called for that one; the last case is the release of
    // the left button.
    if (event.type() == QEvent::MouseMove)
        m_window.OnMouseMove(mouse);
    else if (pressed && right)
        m_window.OnRButtonDown(mouse);
    else if (pressed && left)
        m_window.OnLButtonDown(mouse);
    else if (left && event.type() == QEvent::MouseButtonDblClick)
        m_window.OnLButtonDblClk(mouse);
    else if (left)
        m_window.OnLButtonUp(mouse);
}
