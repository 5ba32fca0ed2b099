#pragma once

#include "platform/ui/wnd.h"

// Plain text that wraps, or a picture. Clicks go to the window behind it.
class CStatic : public CWnd {
public:
    void SetWindowText(const CString& text) override;
    void SetBitmap(const CBitmap& bitmap);

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
};

// A titled frame around other controls, which are its siblings.
class CGroupBox : public CWnd {
public:
    void SetWindowText(const CString& text) override;

protected:
    std::unique_ptr<QWidget> MakeWidget() override;
};
