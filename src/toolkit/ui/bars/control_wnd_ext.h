#pragma once

#include "toolkit/ui/bars/control_wnd.h"
#include "toolkit/ui/tool_bar.h"

// A docking control window with a toolbar above a stack of views.
class TLControlWndExt : public TLControlWnd {
public:
    // The height of a view that takes the room which the next one leaves.
    static constexpr int kFillHeight = -1;

    TLControlWndExt();

    bool DoCreate(CFrameWnd& frame, const CRect& floatRect, bool visible, unsigned style);
    // In a frame the bar may dock at every side.
    bool DoCreateEx(CWnd& parent, const CRect& floatRect, COLORREF background, unsigned style);

    // Before the views. `separator` draws a line under it.
    bool AddToolBar(int toolBarId, int hotBitmapId, bool separator);
    TLToolBarCtrl& GetToolBar() { return m_toolBar; }

    // The bar owns the view. Null when its window could not be made.
    template <typename View>
    View* AddView(int height)
    {
        return static_cast<View*>(AdoptView(std::make_unique<View>(), height));
    }

    // These answer null when there is none.
    CWnd* GetView(int index) const;
    template <typename View>
    View* GetView() const
    {
        for (const VIEW_ITEM& item : m_views)
            if (auto* const view = dynamic_cast<View*>(item.view.get()))
                return view;
        return nullptr;
    }

    // Gets the bar's commands before the frame does. Not owned.
    void SetCommandTarget(CWnd* target) { m_commandTarget = target; }
    void OnUpdateCommand(CCmdUI& state) override;

protected:
    void OnCommand(const Notification& notification) override;
    void OnSize(CSize) override;
    void OnPaint(CDC& dc) override;

private:
    struct VIEW_ITEM {
        std::unique_ptr<CWnd> view;
        int height = 0;
    };

    CWnd* AdoptView(std::unique_ptr<CWnd> view, int height);

    CWnd* m_commandTarget = nullptr;
    TLToolBarCtrl m_toolBar;
    bool m_separator = false;
    std::vector<VIEW_ITEM> m_views;
};

// Where views of those heights lie in an area, from its top down. A negative height fills.
std::vector<CRect> StackViews(const std::vector<int>& heights, const CRect& area);
