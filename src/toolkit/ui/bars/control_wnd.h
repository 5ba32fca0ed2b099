#pragma once

#include "toolkit/settings/registry_manager.h"
#include "toolkit/ui/dialogs.h"

// A bar that fills one side of its frame and is sized by the edge that faces the middle, or that floats. It keeps
// its sizes and its place in the registry, provided that it has ever been shown.
class TLControlWnd : public ORSDialogBar {
public:
    ~TLControlWnd() override;

    // These fail without a registry location. The style is of BarStyle bits.
    virtual bool Create(CWnd& parent, CSize dockSize, const CRect& floatRect, unsigned style);
    virtual bool CreateEx(CWnd& parent, CSize dockSize, const CRect& floatRect, COLORREF background, unsigned style);
    void SetRegistry(const TLRegistryManager& location) { m_registry.FromObject(location); }
    const TLRegistryManager& GetRegistry() const { return m_registry; }
    // The registry section of this bar; to be set before it is created.
    void SetBarName(const CString& name) { m_barName = name; }

    void DoDockControlBar(CFrameWnd& frame, DockSide side);
    void DoFloatControlBar(CFrameWnd& frame, unsigned style);
    // Where it was the last time, or else as the arguments say.
    void DoPlaceControlBar(CFrameWnd& frame, bool docked, DockSide side, unsigned floatStyle);
    void DoToggleDocking();
    bool IsHorz() const { return IsHorzSide(GetDockSide()); }

    // Through the main window, when that is a frame.
    void SmShow();
    void SmHide();
    bool SmIsVisible() const { return IsWindowVisible(); }

    // With `keep` the text becomes the base title, to which SetFrameWindowTextExt adds.
    void SetFrameWindowText(const CString& text, bool keep);
    void SetFrameWindowTextExt(const CString& text);

    // In the bar's window. The edge is empty while it floats.
    CRect GetEdgeRect() const;
    CRect GetClientArea() const;

    CSize CalcFixedLayout(bool stretch, bool horz) override;
    CSize CalcDynamicLayout(int length, unsigned mode) override;
    void OnUpdateCmdUI(CWnd& target) override { UpdateDialogControls(target); }

protected:
    void OnDestroy() override;
    void OnPlaced(bool) override;
    void OnPaint(CDC& dc) override;
    bool PreTranslateMessage(const InputMessage& message) override;
    void OnLButtonDown(const MouseEvent& mouse) override;
    void OnLButtonDblClk(const MouseEvent& mouse) override;
    void OnMouseMove(const MouseEvent& mouse) override;
    void OnLButtonUp(const MouseEvent&) override { StopTracking(true); }
    void OnCaptureLost() override { StopTracking(false); }

    int m_controlId = 9099;
    bool m_toggleOnDoubleClick = true;
    bool m_drawEdge = true;

private:
    void w_RecordWindowPos();
    void InvertTracker();
    void StopTracking(bool accept);

    TLRegistryManager m_registry;
    CString m_barName = "ControlBar";
    CString m_baseTitle;
    bool m_record = false;

    CSize m_horzSize{200, 200};
    CSize m_vertSize{200, 200};
    CSize m_floatSize{200, 200};
    CPoint m_floatCorner;
    std::optional<CRect> m_tracker; // while the edge is dragged
};

// The thickness of a docked bar whose edge was dragged outward by that much, in a frame of that extent.
int DraggedThickness(int current, int outward, int frameExtent);
