#pragma once

// The remote's touch screen inside the browser dialog: it shows the setup's pages as the remote will, lets the user
// page, select, rename and press buttons, and takes IR codes dropped from the browser.

#include "platform/ui/wnd.h"
#include "wizard/config.h"
#include "wizard/model/remote_file.h"

#include <set>

class CDlgBrowserActionList;
class CEdit;
class CListBox;
class CUBDragControl;

// A private copy of the setup in which pages are given their icons and backgrounds as the builder would.
class CDlgBrowserFile {
public:
    CDlgBrowserFile();
    CDlgBrowserFile(const CDlgBrowserFile&) = delete;
    CDlgBrowserFile& operator=(const CDlgBrowserFile&) = delete;

    bool Load(R2DKLFile& configuration);
    // The preview's page of that id, made ready once.
    R2DKLPage PreparePage(const R2DKLPage& page);
    R2DKLFile& File() { return m_file; }

private:
    CWMLFile m_file;
    CWizardConfigEx m_wizard;
    std::set<std::uint32_t> m_prepared;
};

class CDlgBrowserLCDWnd : public CWnd {
public:
    static constexpr CSize kScreenSize{176, 220};
    static constexpr int kStoredPages = 5;

    explicit CDlgBrowserLCDWnd(R2DKLFile& configuration) : m_config(configuration) {}

    void SetControls(CListBox* hardButtons, CEdit* caption, CDlgBrowserActionList* actions);
    bool Create(CWnd& parent, const CRect& rect);

    void ShowPage(const R2DKLPage& page);
    void ShowDevices();
    void ShowActivities();
    void NextPage();
    void PreviousPage();
    // The caption edit has changed.
    void Rename();

    const R2DKLPage& CurrentPage() const { return m_page; }
    const R2DKLButton& SelectedButton() const { return m_selected; }
    // The pages of the device that count: the last ones without buttons do not.
    static int PageTotal(const R2DKLDevice& device);
    // The picture of the page as the window shows it.
    CBitmap Render();

protected:
    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint(CDC& dc) override;
    void OnLButtonDown(const MouseEvent& mouse) override;
    void OnLButtonDblClk(const MouseEvent& mouse) override;

private:
    void DrawPage(CDC& dc);
    void DrawText(CDC& dc, const R2DKLButton& button);
    void DrawIndicator(CDC& dc, const R2DKLPage::Indicator& indicator, int image);
    CString TextOf(const R2DKLBtnGraphic& graphic) const;
    void RefreshHardButtons();
    void SetCaption(const CString& text);
    void RunActions(const R2DKLActionList& actions);
    void Drop(const CUBDragControl& drag);

    R2DKLFile& m_config;
    R2DKLPage m_page;
    CDlgBrowserFile m_preview;
    R2DKLPage m_previewPage;
    R2DKLButton m_selected;
    std::array<std::uint32_t, kStoredPages> m_storedPages{};
    CListBox* m_hardButtons = nullptr;
    CEdit* m_caption = nullptr;
    CDlgBrowserActionList* m_actions = nullptr;
    bool m_captionGuard = false;
};
