#pragma once

#include "platform/ui/docking/dock_bar.h"

#include <array>

// A main window with control bars at its four sides, or floating above it.
class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Without a side, at the first one that the bar allows. For the point, see CDockBar::Insert.
    void DockControlBar(CControlBar& bar, DockSide side = DockSide::None, std::optional<CPoint> screenPoint = {});
    // The point is the corner of the floating frame.
    void FloatControlBar(CControlBar& bar, CPoint screenPoint, unsigned alignment = BarStyle::kAlignTop);
    void ShowControlBar(CControlBar& bar, bool show);
    const std::vector<CControlBar*>& GetControlBars() const { return m_bars; }
    // Null for anything but the four sides.
    CDockBar* GetDockBar(DockSide side);

    // Once, when the message loop next runs.
    void DelayRecalcLayout();
    // What the bars leave of the client area.
    CRect GetRemainingRect() const { return m_remaining; }

    // Shows a shaded mark over a rectangle of the screen; a second call takes it away again.
    void InvertTracker(const CRect& screenRect);
    void HideTracker();
    bool IsTrackerShown() const;

protected:
    bool OnCreate() override;
    void OnSize(CSize) override { RecalcLayout(); }
    void OnTimer(int id) override;

private:
    friend class CControlBar;
    class Tracker;

    void RecalcLayout();
    const CDockBar* DockBarNear(CPoint screenPoint, unsigned allowedSides) const;
    void Settle(CControlBar& bar, bool shown);

    std::array<CDockBar, 4> m_dockBars;
    std::vector<CControlBar*> m_bars;
    std::unique_ptr<Tracker> m_tracker;
    CRect m_remaining;
};
