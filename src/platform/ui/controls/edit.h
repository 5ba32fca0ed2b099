#pragma once

#include "platform/ui/wnd.h"

// A line of text, or with Style::kMultiLine a wrapping and scrolling page. Notifies TextChanged, whoever changed it.
class CEdit : public CWnd {
public:
    CString GetWindowText() const override;
    void SetWindowText(const CString& text) override;
    // Of a single line.
    void LimitText(int characters);
    void SelectAll() { Invoke("selectAll"); }
    void Cut() { Invoke("cut"); }
    void Copy() { Invoke("copy"); }
    void Paste() { Invoke("paste"); }

protected:
    std::unique_ptr<QWidget> MakeWidget() override;

private:
    void Invoke(const char* slot);
};
