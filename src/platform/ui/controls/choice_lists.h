#pragma once

// Lists of texts of which at most one is selected. They notify what the user does, never what the program does.

#include "platform/ui/controls/item_rows.h"

// Notifies SelectionChanged and DoubleClicked.
class CListBox : public CItemRows {
public:
    int GetCurSel() const;
    // -1 selects nothing.
    void SetCurSel(int row);

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
};

// A drop-down list. A choice notifies SelectionChanged, if it is another row, then SelectionConfirmed; ListClosed
// comes whenever the list folds up, before those.
class CComboBox : public CItemRows {
public:
    struct ItemToDraw {
        int row = -1;
        CRect rect;
        bool selected = false;
    };

    int GetCurSel() const;
    void SetCurSel(int row);
    // The selected text.
    CString GetWindowText() const override { return GetItemText(GetCurSel()); }
    void ShowDropDown();
    // Of the closed box, in the usual font.
    static int NaturalHeight();

protected:
    std::unique_ptr<QWidget> MakeWidget() override;

    // While this answers true, the rows of the open list are measured and drawn by the two below.
    virtual bool IsOwnerDrawn() const { return false; }
    virtual int MeasureItem() const { return NaturalHeight(); }
    virtual void OnDrawItem(CDC&, const ItemToDraw&) {}

private:
    class Box;
    class RowPainter;

    int m_announcedRow = -1;
};
