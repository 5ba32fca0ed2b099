#pragma once

#include "platform/ui/docking/control_bar.h"
#include "toolkit/ui/bars/row_layout.h"

// A control bar that the user sizes by its edges. Bars docked in one row share its length and have one thickness.
// Rectangles and points are in the bar's window unless they are said to be on the screen.
class CTLSizingControlBar : public CControlBar {
public:
    // Bits of the sizing style. The bar works out the four edges itself.
    static constexpr unsigned kEdgeLeft = 0x01;
    static constexpr unsigned kEdgeRight = 0x02;
    static constexpr unsigned kEdgeTop = 0x04;
    static constexpr unsigned kEdgeBottom = 0x08;
    static constexpr unsigned kEdgeAll = 0x0F;
    static constexpr unsigned kShowEdges = 0x10; // they are drawn, and take room
    static constexpr unsigned kSizeChild = 0x20; // the first child fills the client area

    // Indexes into the dock bar's entries.
    struct RowInfo {
        std::size_t first = 0;
        std::size_t last = 0;
        std::size_t self = 0;
    };

    virtual bool Create(const CString& title, CWnd& parent, int id, unsigned style);
    // The size holds at every side and afloat.
    virtual bool Create(const CString& title, CWnd& parent, CSize size, int id, unsigned style);

    unsigned GetSCBStyle() const { return m_sizingStyle; }
    void SetSCBStyle(unsigned style) { m_sizingStyle = style & ~kEdgeAll; }
    bool IsHorzDocked() const { return IsHorzSide(GetDockSide()); }
    bool IsVertDocked() const { return IsVertSide(GetDockSide()); }
    bool IsFloating() const { return !IsHorzDocked() && !IsVertDocked(); }
    // Whether the tracked edge is the border between two bars of the row.
    bool IsSideTracking() const { return MovesSideways(m_trackedEdge) ? IsHorzDocked() : IsVertDocked(); }

    // The three sizes, in the application's profile.
    virtual void LoadState(const CString& profile);
    virtual void SaveState(const CString& profile);
    static void GlobalLoadState(CFrameWnd& frame, const CString& profile);
    static void GlobalSaveState(CFrameWnd& frame, const CString& profile);

    static HitArea GetEdgeHTCode(int index);
    // Nothing when the bar has no such edge now.
    std::optional<CRect> GetEdgeRect(CRect window, HitArea edge) const;
    // What the frame of edges leaves for the children.
    CRect GetClientArea() const { return m_clientArea; }
    virtual HitArea OnNcHitTest(CPoint point) const;

    // These need a dock bar.
    RowInfo GetRowInfo() const;
    std::vector<CTLSizingControlBar*> GetRowSizingBars() const;
    // False when the row had to be broken before this bar.
    bool NegotiateSpace(int lengthTotal, bool horz);

    CSize CalcFixedLayout(bool stretch, bool horz) override;
    CSize CalcDynamicLayout(int length, unsigned mode) override;
    void OnUpdateCmdUI(CWnd&) override {}

protected:
    virtual void StartTracking(HitArea edge, CPoint screenPoint);
    virtual void StopTracking();
    virtual void OnTrackUpdateSize(CPoint screenPoint);
    virtual void OnTrackInvertTracker();
    virtual void NcPaintGripper(CDC&, const CRect& /*client*/) {}
    // Shrinks the window's rectangle to the client area.
    virtual void NcCalcClient(CRect& rect, DockSide side);
    virtual void AlignControlBars();

    void OnPlaced(bool shown) override;
    void OnSize(CSize) override;
    void OnPaint(CDC& dc) override;
    void OnClose() override {}
    void OnLButtonDown(const MouseEvent& mouse) override;
    void OnLButtonDblClk(const MouseEvent& mouse) override;
    void OnMouseMove(const MouseEvent& mouse) override;
    void OnLButtonUp(const MouseEvent& mouse) override;
    void OnRButtonDown(const MouseEvent&) override { StopTracking(); }
    void OnCaptureLost() override { StopTracking(); }

private:
    struct Extent {
        CSize size;
        CSize minimum;

        CSize Raised() const { return {std::max(size.cx, minimum.cx), std::max(size.cy, minimum.cy)}; }
    };

    // Positions on the screen, along the axis of the drag.
    struct Track {
        int minimum = 0;
        int maximum = 0;
        int position = 0;
        int edgeOffset = 0; // from the edge's middle to where it was grabbed
        bool live = false;  // the layout follows the mouse, in place of a tracker
    };

    template <typename Visit>
    void ForEachSetting(const CString& profile, Visit visit);
    void RecalcClientArea();
    void SizeFloating(int length, unsigned mode);

    Extent& Docked(RowAxis axis) { return axis.horz ? m_horz : m_vert; }
    std::vector<CControlBar*> VisibleRow() const;
    std::size_t IndexIn(const auto& row) const { return std::ranges::find(row, this) - row.begin(); }
    static std::vector<RowBar> Measure(const auto& bars, RowAxis axis);
    static void Resize(const auto& bars, std::span<const RowBar> row, RowAxis axis);
    bool IsLeadingEdgeTracked() const { return m_trackedEdge == HitArea::Left || m_trackedEdge == HitArea::Top; }

    unsigned m_sizingStyle = 0;
    Extent m_horz{{200, 200}, {33, 32}};
    Extent m_vert{{200, 200}, {33, 32}};
    Extent m_float{{200, 200}, {37, 32}};
    CRect m_clientArea;
    HitArea m_trackedEdge = HitArea::Nowhere;
    std::optional<Track> m_track;
    bool m_keepSize = false;
    bool m_parentSizing = false;
};

// Adds a gripper and a close button while it is docked.
class CTLSizingControlBarG : public CTLSizingControlBar {
public:
    virtual bool HasGripper() const { return !IsFloating(); }
    CRect CloseButtonRect() const;
    HitArea OnNcHitTest(CPoint point) const override;

protected:
    void NcPaintGripper(CDC& dc, const CRect& client) override;
    void NcCalcClient(CRect& rect, DockSide side) override;

    void OnLButtonDown(const MouseEvent& mouse) override;
    void OnMouseMove(const MouseEvent& mouse) override;
    void OnLButtonUp(const MouseEvent& mouse) override;
    void OnMouseLeave() override { SetButtonLook(ButtonLook::Flat); }

private:
    enum class ButtonLook { Flat, Raised, Pushed };

    void FollowMouse(const MouseEvent& mouse);
    void SetButtonLook(ButtonLook look);

    CPoint m_closeButton;
    ButtonLook m_buttonLook = ButtonLook::Flat;
    bool m_pressedOnButton = false;
};
