#pragma once

#include "platform/ui/docking/dock_types.h"
#include "platform/ui/wnd.h"

class CDockBar;
class CFrameWnd;
class CMiniDockFrameWnd;

// A window that a frame docks at one of its sides or lets float. Its commands go on to that frame.
class CControlBar : public CWnd {
public:
    CControlBar();
    ~CControlBar() override;

    unsigned GetBarStyle() const { return m_barStyle; }
    void SetBarStyle(unsigned style) { m_barStyle = style; }
    // Alignment bits of the sides at which the user may dock it.
    void EnableDocking(unsigned sides) { m_allowedSides = sides; }

    CFrameWnd* GetDockingFrame() const { return m_frame; }
    // Null until the bar is docked or floated.
    CDockBar* GetDockBar() const { return m_dockBar; }
    DockSide GetDockSide() const;
    // Null unless it floats.
    CMiniDockFrameWnd* GetFloatingFrame() const;
    // Back to where it last was in the other state.
    void ToggleDocking();
    void SetWindowText(const CString& text) override;

    virtual CSize CalcFixedLayout(bool stretch, bool horz) = 0;
    // A length of -1 is the frame's own layout pass.
    virtual CSize CalcDynamicLayout(int length, unsigned mode);
    // Called while the frame is idle, with the frame as the target.
    virtual void OnUpdateCmdUI(CWnd& target) = 0;

protected:
    // The parent need not be a frame, but only in a frame can the bar dock or float.
    bool CreateBar(CWnd& parent, int id, const CString& title, unsigned style, std::optional<COLORREF> background = {});
    // Lets this bar, and then the target, say how its toolbars' buttons look.
    void UpdateDialogControls(CWnd& target);
    // Lets the button that is down carry the bar to another place.
    void StartDrag(CPoint screenPoint);
    // The bar has been docked, floated or laid out; `shown` when it has just come out of hiding.
    virtual void OnPlaced(bool /*shown*/) {}

    void OnDestroy() override;
    void OnCommand(const Notification& notification) override;
    void OnMouseMove(const MouseEvent& mouse) override { ContinueDrag(mouse.screenPoint); }
    void OnLButtonUp(const MouseEvent& mouse) override { EndDrag(mouse.screenPoint); }

private:
    friend class CDockBar;
    friend class CFrameWnd;
    friend class CMiniDockFrameWnd;

    struct Drag {
        CPoint start;
        CPoint corner; // of the bar, or of its floating frame, at the start
        bool moved = false;
    };

    void ContinueDrag(CPoint screenPoint);
    void EndDrag(CPoint screenPoint);

    unsigned m_barStyle = 0;
    unsigned m_allowedSides = 0;
    CFrameWnd* m_frame = nullptr;
    CDockBar* m_dockBar = nullptr;
    std::unique_ptr<CMiniDockFrameWnd> m_floatingFrame; // hidden while the bar is docked
    DockSide m_lastSide = DockSide::None;
    std::optional<CPoint> m_lastDockedAt; // its middle, in the frame
    std::optional<Drag> m_drag;
};
