#pragma once

#include "platform/ui/wnd.h"

// A push button; notifies Clicked. An ampersand in its text marks the shortcut letter.
class CButton : public CWnd {
public:
    void SetWindowText(const CString& text) override;

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
};

// Checking one unchecks the others of its parent.
class CRadioButton : public CButton {
public:
    void SetCheck(bool checked);

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
};

// The pair of arrows beside an edit control; notifies Spun.
class CSpinButtonCtrl : public CWnd {
protected:
    std::unique_ptr<QWidget> MakeWidget() override;
};
