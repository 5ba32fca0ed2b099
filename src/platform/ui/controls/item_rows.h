#pragma once

#include "platform/ui/wnd.h"

class QAbstractItemModel;

// What list boxes, combo boxes and list controls share: rows, each with a text and a number of the owner's choosing.
// Operations that answer a row answer -1 for none.
class CItemRows : public CWnd {
public:
    int GetCount() const;
    // Answers where the row landed: at the end for -1, and in a Style::kSorted control wherever its text belongs.
    int InsertString(int row, const CString& text);
    int AddString(const CString& text) { return InsertString(-1, text); }
    bool DeleteString(int row);
    void ResetContent();

    CString GetItemText(int row, int column = 0) const;
    bool SetItemText(int row, int column, const CString& text);
    // -1 when there is no such row.
    int GetItemData(int row) const;
    bool SetItemData(int row, int data);

    // The first row after `start` with that whole text, in either case.
    int FindStringExact(int start, const CString& text) const;
    int FindItemData(int start, int data) const;

private:
    // Null without a window.
    QAbstractItemModel* Model() const;
};
