#pragma once

#include "platform/ui/docking/dock_bar.h"

// The small window in which one bar floats. It draws its own caption, because dragging by the desktop's would not
// let the bar dock.
class CMiniDockFrameWnd : public CWnd {
public:
    // The edge or corner that the user is pulling, and where the mouse is on the screen.
    struct Pull {
        HitArea area = HitArea::Nowhere;
        CPoint cursor;
    };

    explicit CMiniDockFrameWnd(CControlBar& bar) : m_bar(bar) {}

    // Takes its bar in, at the size it last floated with.
    void Receive(CPoint screenCorner);
    const Pull& CurrentPull() const { return m_pull; }
    CRect CloseButtonRect() const;
    void SetWindowText(const CString& text) override;

private:
    void OnPaint(CDC& dc) override;
    void OnClose() override;
    void OnLButtonDown(const MouseEvent& mouse) override;
    void OnLButtonDblClk(const MouseEvent& mouse) override;
    void OnMouseMove(const MouseEvent& mouse) override;
    void OnLButtonUp(const MouseEvent& mouse) override;

    HitArea HitTest(CPoint point) const;
    void FollowPull();
    void Wrap(CPoint screenCorner, CSize barSize);

    CControlBar& m_bar;
    CDockBar m_dockBar;
    Pull m_pull;
};

// The cross of a close button.
void DrawCloseCross(CDC& dc, const CRect& button);
