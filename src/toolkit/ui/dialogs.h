#pragma once

// The toolkit's bases for dialogs, form views and dialog bars.

#include "platform/ui/dialog.h"
#include "platform/ui/docking/control_bar.h"
#include "toolkit/ui/suite_frame.h"

class TLDialog : public CDialog {
public:
    using CDialog::CDialog;
};

// A dialog that stays below the launcher bar.
class ORSDialog : public CDialog {
public:
    using CDialog::CDialog;

protected:
    void OnSizing(CRect& rect) override { COmnireachSuite::OnSizingMainFrame(rect); }
    void OnMoving(CRect& rect) override { COmnireachSuite::OnMovingMainFrame(rect); }
    void OnWindowPosChanging(CRect& rect) override
    {
        // The rectangle of an embedded dialog is not on the screen.
        if (GetStyle() & Style::kPopup)
            OnMoving(rect);
    }
};

// A form view that the user cannot drag over the launcher bar; the program may place it anywhere.
class ORSFormView : public CFormView {
protected:
    using CFormView::CFormView;

    void OnSizing(CRect& rect) override { COmnireachSuite::OnSizingMainFrame(rect); }
    void OnMoving(CRect& rect) override { COmnireachSuite::OnMovingMainFrame(rect); }
};

// A bar is placed by its frame, so no rule applies to it.
class ORSDialogBar : public CControlBar {};
