#pragma once

#include "platform/ui/controls/choice_lists.h"
#include "platform/ui/drawing/bitmap.h"

// A combo box whose rows are addressed by their item data, and which can draw an icon beside each.
// Insertions answer the row that was really made, or -1.
class TLComboBoxEx : public CComboBox {
public:
    // A box made this way is an extended one; a box that a dialog makes is plain.
    bool Create(const WindowSpec& spec);

    int InsertStringExt(int row, const CString& text, int data);
    int InsertStringAuto(const CString& text, int data = 0) { return InsertStringExt(-1, text, data); }
    bool InsertStringIfNotExistingItemData(int row, const CString& text, int data);
    // In an extended box only; keeps 63 characters.
    bool SetItemText(int row, const CString& text);
    bool DeleteStringIftExistingItemData(int data) { return DeleteString(FindItemData(-1, data)); }
    void DeleteAllItems() { ResetContent(); }

    int GetSelectedItemData() const { return GetItemData(GetCurSel()); }
    CString GetSelectedItemText() const { return GetWindowText(); }
    // These search from the top, whatever the start.
    int FindItemData(int, int data) const { return CComboBox::FindItemData(-1, data); }
    int FindItemDataAndSelect(int start, int data);

    void SetDrawIcon(bool draw) { m_drawIcon = draw; }

protected:
    virtual CSize v_GetIconSize() const { return {}; }
    virtual CBitmap v_GetItemIcon(int /*row*/, int /*data*/) const { return {}; }

    bool IsOwnerDrawn() const override { return m_drawIcon; }
    int MeasureItem() const override;
    void OnDrawItem(CDC& dc, const ItemToDraw& item) override;

private:
    bool m_extended = false;
    bool m_drawIcon = false;
};
