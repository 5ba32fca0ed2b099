#pragma once

#include "platform/ui/dialog.h"

// A dialog that opens reduced and grows to its template's size at the press of a button.
class TDialogExpanding : public CDialog {
public:
    using CDialog::CDialog;

    // Does nothing without a divider; throws std::logic_error when the template lacks its controls or the expand
    // button.
    void Expand(bool expand);
    bool IsExpanded() const { return m_expanded; }

protected:
    virtual bool CanExpand() { return true; }
    virtual bool CanCollapse() { return true; }

    void OnInitDialog() override;
    void OnCommand(const Notification& notification) override;

    // For a subclass to set before it calls OnInitDialog.
    int m_expandButtonId = -1;
    int m_dividerId = 0;          // a control, never shown, that covers whatever only the expanded dialog has
    bool m_growsSideways = false; // the reduced dialog ends at the divider's right edge, not at its top
    CString m_textWhenExpanded = "Advanced <<";
    CString m_textWhenReduced = "Advanced >>";

private:
    bool m_expanded = false;
    CSize m_fullSize;
    CSize m_reducedSize;
};
