#pragma once

#include "platform/ui/messages.h"

#include <memory>
#include <vector>

class CBitmap;
class CDC;
class QWidget;
struct CFont;

// Bits of a window's style. A window ignores those that mean nothing to its kind.
namespace Style {
constexpr unsigned kHidden = 1 << 0;
constexpr unsigned kDisabled = 1 << 1;
constexpr unsigned kBorder = 1 << 2;
// Top-level windows: those without a parent, and popups, which their parent only owns.
constexpr unsigned kPopup = 1 << 3;
constexpr unsigned kResizable = 1 << 4;
constexpr unsigned kFrameless = 1 << 5;
constexpr unsigned kToolWindow = 1 << 6;
constexpr unsigned kTopMost = 1 << 7;
// A top-level window that the mouse passes through and that never takes the focus, such as a drag image.
constexpr unsigned kTransparentForMouse = 1 << 13;
// Controls.
constexpr unsigned kDefault = 1 << 8;
constexpr unsigned kSorted = 1 << 9;
constexpr unsigned kMultiLine = 1 << 10;
constexpr unsigned kSingleSelection = 1 << 11;
constexpr unsigned kNoHeader = 1 << 12;
} // namespace Style

struct WindowSpec {
    CWnd* parent = nullptr;
    int id = 0;
    CString text;
    CRect rect; // in the parent; on the screen for a top-level window
    unsigned style = 0;
    std::optional<COLORREF> background; // the dialogs' own unless given
};

enum class ShowCommand { Hide, Show, Minimize, Maximize, Restore };
enum class Cursor { Arrow, SizeWE, SizeNS, NoEntry };

// A window. The object exists before Create and after DestroyWindow, and its operations then do nothing.
// Rectangles never include the frame that the desktop draws. Only PostMessage may be called from another thread.
class CWnd {
public:
    CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    // Destroys the window, but by then the OnDestroy of a derived class no longer runs.
    virtual ~CWnd();

    bool Create(const WindowSpec& spec);
    // Takes the children with it. A handler may destroy its own window.
    void DestroyWindow();
    bool IsWindow() const { return Widget() != nullptr; }

    CWnd* GetParent() const { return m_parent; }
    void SetParent(CWnd& parent);
    // In the order of their creation; owned popups are not among them.
    std::vector<CWnd*> GetChildren() const;
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const { return m_id; }
    void SetDlgCtrlID(int id) { m_id = id; }
    unsigned GetStyle() const { return m_style; }
    // The innermost window of this program at a point of the screen.
    static CWnd* WindowFromPoint(CPoint screenPoint);

    virtual CString GetWindowText() const { return m_text; }
    virtual void SetWindowText(const CString& text);
    void SetFont(const CFont& font);
    void SetIcon(const CBitmap& icon);
    void SetCursor(Cursor cursor);

    void ShowWindow(ShowCommand command = ShowCommand::Show);
    // False also while an ancestor is hidden; IsShown looks at this window alone.
    bool IsWindowVisible() const;
    bool IsShown() const;
    bool IsIconic() const;
    void BringWindowToTop();
    void EnableWindow(bool enable);
    bool IsWindowEnabled() const;
    void SetFocus();
    // Raises this window's top-level window and gives it the keyboard, also where no window manager would.
    void SetActiveWindow();
    bool IsActiveWindow() const;

    CRect GetClientRect() const;
    // On the screen.
    CRect GetWindowRect() const;
    // As MoveWindow takes it: in the parent, or on the screen for a top-level window.
    CRect GetPlacement() const;
    void MoveWindow(CRect rect);
    void SetMinimumSize(CSize size);
    // Over the owner when that is showing, else on the screen.
    void CenterWindow();
    void KeepOnScreen();
    // Lets the mouse button that is down drag this top-level window, as by its caption.
    void BeginCaptionDrag();
    CPoint ClientToScreen(CPoint point) const;
    CPoint ScreenToClient(CPoint point) const { return point - ClientToScreen({}); }

    void Invalidate();
    // Paints at once.
    void UpdateWindow();
    // A pressed button already keeps the mouse with its window; capturing adds OnCaptureLost.
    void SetCapture();
    void ReleaseCapture();

    // Repeats until killed; setting an id again restarts it.
    void SetTimer(int id, int milliseconds);
    bool KillTimer(int id);
    LRESULT SendMessage(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Delivered in order by the message loop, if the window still exists then. The object must outlive the call.
    void PostMessage(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendCommand(const Notification& notification) { OnCommand(notification); }
    // Asked by a control bar, for each of its buttons, while the frame is idle.
    virtual void OnUpdateCommand(CCmdUI&) {}

    // For the platform layer and tests.
    QWidget* Widget() const;

protected:
    // For the platform layer: a class that wraps one of Qt's widgets makes it here, once for each Create.
    virtual std::unique_ptr<QWidget> MakeWidget();
    // Tells this window's OnOwnNotification, then the parent's OnCommand.
    void Notify(Notification notification);

    virtual void PreCreateWindow(WindowSpec&) {}
    // False fails the creation.
    virtual bool OnCreate() { return true; }
    virtual void OnDestroy() {}
    // The close button, or WM_CLOSE.
    virtual void OnClose() { DestroyWindow(); }
    virtual LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam);
    virtual void OnCommand(const Notification&) {}
    virtual void OnOwnNotification(const Notification&) {}
    virtual void OnTimer(int) {}

    // The whole client area, filled with the background. Controls paint themselves.
    virtual void OnPaint(CDC&) {}
    virtual void OnSize(CSize) {}
    // These may correct the rectangle: of a MoveWindow, and of a top-level window that the user sizes or moves.
    virtual void OnWindowPosChanging(CRect&) {}
    virtual void OnSizing(CRect&) {}
    virtual void OnMoving(CRect&) {}

    // Offered to the target and then to its ancestors before anything else sees the press; true swallows it.
    virtual bool PreTranslateMessage(const InputMessage&) { return false; }
    // A key that the focused control left unused, offered to it and then to its ancestors until one answers true.
    virtual bool OnKeyDown(const KeyPress&) { return false; }
    // A control has already reacted when these are called.
    virtual void OnLButtonDown(const MouseEvent&) {}
    virtual void OnLButtonUp(const MouseEvent&) {}
    virtual void OnLButtonDblClk(const MouseEvent&) {}
    virtual void OnRButtonDown(const MouseEvent&) {}
    virtual void OnMouseMove(const MouseEvent&) {}
    virtual void OnMouseLeave() {}
    virtual void OnCaptureLost() {}
    virtual void OnKillFocus() {}

private:
    class Peer;

    bool IsTopLevel() const { return !m_parent || (m_style & Style::kPopup); }
    void Reparent(CWnd* parent);
    void Resized();

    const std::unique_ptr<Peer> m_peer;
    CWnd* m_parent = nullptr;
    std::vector<CWnd*> m_dependants; // children and owned popups
    int m_id = 0;
    unsigned m_style = 0;
    CString m_text;
    CSize m_reportedSize;
    bool m_destroying = false;
};
