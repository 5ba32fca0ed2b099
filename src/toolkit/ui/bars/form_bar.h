#pragma once

#include "platform/ui/dialog.h"
#include "toolkit/ui/bars/sizing_bar.h"

// A sizing bar that is filled by one dialog. Without a dialog it is just an empty bar.
template <typename Bar, unsigned ExtraStyle>
class TLFormBarOf : public Bar {
public:
    // Before the bar is created. The template is that of a dialog inside a parent, and must outlive the bar.
    void SetDialog(std::unique_ptr<CDialog> dialog, const CString& caption, const DialogTemplate& layout)
    {
        m_dialog = std::move(dialog);
        m_caption = caption;
        m_layout = &layout;
    }

    CDialog* GetDialog() const { return m_dialog.get(); }

protected:
    bool OnCreate() override
    {
        if (!m_dialog)
            return true;
        this->SetWindowText(m_caption);
        this->SetSCBStyle(this->GetSCBStyle() | ExtraStyle);
        const bool created = m_dialog->Create(*m_layout, this);
        m_dialog->ShowWindow();
        return created;
    }

    void OnSize(CSize size) override
    {
        Bar::OnSize(size);
        if (m_dialog)
            m_dialog->MoveWindow(this->GetClientArea());
    }

private:
    std::unique_ptr<CDialog> m_dialog;
    CString m_caption;
    const DialogTemplate* m_layout = nullptr;
};

using CTLFormBar = TLFormBarOf<CTLSizingControlBar, 0>;
using CTLFormBarG =
    TLFormBarOf<CTLSizingControlBarG, CTLSizingControlBar::kShowEdges | CTLSizingControlBar::kSizeChild>;
