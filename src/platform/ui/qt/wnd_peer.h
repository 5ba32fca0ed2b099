#pragma once

#include "platform/ui/qt/bridge.h"
#include "platform/ui/wnd.h"

#include <QPointer>
#include <QWidget>

#include <map>

// The Qt side of a window: it holds the widget and the timers, and turns events into calls of the handlers.
// A handler may delete the window's object and this one with it, so nothing is touched after one without a check.
class CWnd::Peer : public QObject {
public:
    explicit Peer(CWnd& window) : m_window(window) {}

    static CWnd* WindowOf(const QWidget* widget);
    static std::unique_ptr<QWidget> MakeCanvas();

    void Attach(std::unique_ptr<QWidget> widget);
    void Detach();
    QWidget* Widget() const { return m_widget; }

    void SetTimer(int id, int milliseconds);
    bool KillTimer(int id);
    void Capture();
    void ReleaseCapture();
    // Where no window manager acts on these, the window fills the screen and comes back itself.
    void Maximize();
    void Restore();

private:
    class Canvas;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

    bool PreTranslate(const InputMessage& message);
    bool DeliverToControl(QObject& watched, QEvent& event);
    void RouteKey(QObject& watched, QKeyEvent& event);
    void RouteMouse(QObject& watched, QMouseEvent& event);
    void CorrectPlacement(void (CWnd::*rule)(CRect&));
    void RecoverPosition();
    void KeepMinimumSize();
    void LoseCapture();

    CWnd& m_window;
    QPointer<QWidget> m_widget;
    std::optional<QPoint> m_shownAt;   // until the window is first painted
    std::map<int, int> m_timers;       // Qt's timer for each of the window's ids
    std::optional<QRect> m_filledFrom; // the place before this made the window fill the screen
};
