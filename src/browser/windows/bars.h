#pragma once

// The browser and the IR database navigator as control bars of an editor's frame.

#include "browser/windows/form_view.h"
#include "browser/windows/navigator.h"
#include "toolkit/ui/bars/control_wnd_ext.h"

class CFrameWnd;

// The "Universal Browser" bar: a toolbar above the browser's form view.
class LUniBrowser {
public:
    static constexpr const char* kCaption = "Universal Browser";
    static constexpr int kToolBar = 31015;
    static constexpr int kBarId = 1020;

    bool DoCreate(CFrameWnd& frame, const CRect& rect, bool visible);
    void SetBrowserMessage(unsigned message);
    void SetTargetModuleID(TargetModule target);
    void SetFrameWindowText(const CString& text) { m_bar.SetFrameWindowText(text, true); }
    void SetRegistry(const TLRegistryManagerEx& registry) { m_registry = registry; }
    TLControlWndExt* GetPtrControlWindow() { return &m_bar; }
    TUBFormView* GetFormView() const { return m_view; }

    bool IsWindowVisible() const { return m_bar.IsWindow() && m_bar.IsWindowVisible(); }
    void Show(bool show);
    // Opens a fixed file and closes it again; for trying the file layer by hand.
    void Test() const;

private:
    TLDragControlEx m_drag;
    TLControlWndExt m_bar;
    TLRegistryManagerEx m_registry;
    TUBFormView* m_view = nullptr;
};

// The "IRDB Navigator" bar.
class LUniBrowserIR {
public:
    static constexpr const char* kCaption = "IRDB Navigator";
    static constexpr int kBarId = 2001;

    bool DoCreate(CFrameWnd& frame, const CRect& rect, bool visible);
    void SetBrowserMessage(unsigned message);
    void SetTargetModuleID(TargetModule target);
    void SetMainWindow(CWnd* window);
    void SetSelection(int classId, int setupNumber);
    void SetSelection(int classId, const CString& brand, const CString& model);
    void SetFrameWindowText(const CString& text) { m_bar.SetWindowText(text); }
    void EnableSaveButton(bool enable);
    bool IsWindowVisible() const { return m_bar.IsWindow() && m_bar.IsWindowVisible(); }
    // A negative flag toggles.
    void Show(int show);
    TUBFormViewIRDB* GetNavigator() const { return static_cast<TUBFormViewIRDB*>(m_bar.GetDialog()); }

private:
    TLDragControlEx m_drag;
    CTLFormBarG m_bar;
    CFrameWnd* m_frame = nullptr;
};

// What an editor's frame creates to have the browser bars. There is one in a program, since the navigator is shared.
class CUniBrowser {
public:
    CUniBrowser();
    CUniBrowser(const CUniBrowser&) = delete;
    CUniBrowser& operator=(const CUniBrowser&) = delete;
    ~CUniBrowser();

    // The caption names the editor, under which the browser keeps its last file; null takes the default.
    bool CreateBrowser_QZ100(CFrameWnd& frame, const CRect& rect, unsigned message, const char* caption);
    bool CreateBrowser_QZ350(CFrameWnd& frame, const CRect& rect, unsigned message, const char* caption);
    bool CreateBrowser_QZ6000(CFrameWnd& frame, const CRect& rect, unsigned message, const char* caption);
    bool CreateBroswer_QZ6000(CFrameWnd& frame, const CRect& rect, unsigned message, const char* caption)
    {
        return CreateBrowser_QZ6000(frame, rect, message, caption);
    }
    // The caption has no effect.
    bool IRDB_CreateBrowser_QZ350(CFrameWnd& frame, const CRect& rect, unsigned message, const char* caption);
    bool IRDB_CreateBrowser_QZ6000(CFrameWnd& frame, const CRect& rect, unsigned message, const char* caption);

    bool IsWindowVisible() const { return m_browser.IsWindowVisible(); }
    void Show() { m_browser.Show(true); }
    void Hide() { m_browser.Show(false); }
    void ShowWindow(bool show) { m_browser.Show(show); }
    bool IRDB_IsWindowVisible() const;
    void IRDB_Show(int show);
    // Shows for 0 and hides otherwise.
    void IRDB_Hide(int hide);
    void IRDB_SetSelection(int classId, int setupNumber);
    void IRDB_SetSelection(int classId, const CString& brand, const CString& model);
    void IRDB_EnableSaveButton(bool enable);

    LUniBrowser& Browser() { return m_browser; }
    static LUniBrowserIR* Navigator();

private:
    bool CreateBrowser(CFrameWnd& frame, const CRect& rect, unsigned message, const char* caption,
                       const char* defaultCaption, TargetModule target);
    bool CreateNavigator(CFrameWnd& frame, const CRect& rect, unsigned message, TargetModule target);

    LUniBrowser m_browser;
};
