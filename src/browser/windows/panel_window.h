#pragma once

// A panel of the browse model as the remote would show it, from which the user selects and drags buttons.

#include "browser/windows/drag_control.h"

class UBItem;
class UBItemList;
struct UBObjPanel;

// Draws the frames and buttons of a panel, and remembers in each item where it was drawn.
class TUBMGdiDraw {
public:
    virtual ~TUBMGdiDraw() = default;
    void DrawPanel(CDC& dc, const UBItemList& items, CPoint origin) const;

private:
    void DrawList(CDC& dc, const UBItemList& items, CPoint origin, int pass) const;
};

class UBWndPanel : public CWnd {
public:
    static constexpr CSize kPreferredSize{250, 230};

    bool Create(CWnd& parent);
    // Shows the panel with nothing selected.
    void SetPanel(UBObjPanel* panel);
    // Without repainting.
    void ClearPanel() { m_panel = nullptr; }
    UBObjPanel* GetPanel() const { return m_panel; }

    void SetTargetModuleID(TargetModule target) { m_target = target; }
    void SetBrowserMessage(unsigned message) { m_browserMessage = message; }
    void SetDragControl(TLDragControlEx* drag) { m_drag = drag; }

    // Fills the drag control from the selection; false when nothing is selected.
    bool FillDragPayload();

protected:
    virtual bool OnBeginDrag(UBItem&, TLDragControlEx&) { return false; }
    virtual void OnDrop(UBItem&, TLDragControlEx&, CWnd&) {}
    virtual void OnSelectItem(UBItem&) {}

    void OnPaint(CDC& dc) override;
    void OnLButtonDown(const MouseEvent& mouse) override;
    void OnLButtonDblClk(const MouseEvent& mouse) override;
    void OnMouseMove(const MouseEvent& mouse) override;
    void OnLButtonUp(const MouseEvent& mouse) override;
    bool OnKeyDown(const KeyPress& key) override;

    TargetModule m_target = TargetModule::Long0950;
    unsigned m_browserMessage = 0;
    TLDragControlEx* m_drag = nullptr;

private:
    UBObjPanel* m_panel = nullptr;
};

class TUBWndActionList;

// The browser's panel window: it starts drags, drops through the browser message, and lists a selected button's
// actions.
class TUBWndPanel : public UBWndPanel {
public:
    void SetActionList(TUBWndActionList* list) { m_actionList = list; }

protected:
    bool OnBeginDrag(UBItem& item, TLDragControlEx& drag) override;
    void OnDrop(UBItem& item, TLDragControlEx& drag, CWnd& target) override;
    void OnSelectItem(UBItem& item) override;

private:
    TUBWndActionList* m_actionList = nullptr;
};
