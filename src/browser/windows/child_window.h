#pragma once

// The browser and its hex editor inside another program's dialog, in place of a bar.

#include "browser/windows/form_view.h"
#include "browser/windows/hex_editor.h"

class LUniBrowserChildWnd {
public:
    static constexpr const char* kRegistryProduct = "QZ-520 Editor";

    LUniBrowserChildWnd() = default;
    LUniBrowserChildWnd(const LUniBrowserChildWnd&) = delete;
    LUniBrowserChildWnd& operator=(const LUniBrowserChildWnd&) = delete;
    ~LUniBrowserChildWnd();

    // The rectangles are in the parent. The browser then converts codes to the QZ-350 form.
    bool DoCreate(CWnd& parent, unsigned browserMessage, const CRect& viewRect, const CRect& hexEditorRect);
    void SetBrowserMessage(unsigned message);
    void SetTargetModuleID(TargetModule target);
    void OpenFileDialog();

    TUBFormView* GetFormView() const { return m_view.get(); }
    TUBFormViewHexEdit& GetHexEditor() { return m_hexEditor; }

private:
    TLDragControlEx m_drag;
    TUBFormViewHexEdit m_hexEditor;
    std::unique_ptr<TUBFormView> m_view;
};

// Where the browsers keep their settings: below the maker's key, under the editor's caption.
TLRegistryManagerEx BrowserRegistry(const CString& product);
