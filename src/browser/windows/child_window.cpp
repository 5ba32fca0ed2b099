/*
 * Builds the browser view and a hex editor as sibling children of a foreign dialog and links them,
 * so that a code picked in the view appears in the editor. The setters and the file dialog forward
 * to the view and do nothing until DoCreate has succeeded.
 */
#include "browser/windows/child_window.h"

namespace {

constexpr const char* kRoot = "SOFTWARE";

} // namespace

TLRegistryManagerEx BrowserRegistry(const CString& product)
{
    return {kRoot, kMakerKey, product};
}

LUniBrowserChildWnd::~LUniBrowserChildWnd()
{
    // The view writes its last document as it goes.
    if (m_view)
        m_view->DestroyWindow();
    m_hexEditor.DestroyWindow();
}

bool LUniBrowserChildWnd::DoCreate(CWnd& parent, unsigned browserMessage, const CRect& viewRect,
                                   const CRect& hexEditorRect)
{
    m_view = std::make_unique<TUBFormView>();
    // Set before Create, because OnInitDialog reads the flag to choose the label texts.
    m_view->SetImported(true);
    if (!m_view->Create(&parent)) {
        m_view.reset();
        return false;
    }
    m_view->MoveWindow(viewRect);
    m_view->EnableWindow(true);
    m_view->ShowWindow();
    m_view->SetRegistry(BrowserRegistry(kRegistryProduct));
    m_view->SetDragControl(&m_drag);
    m_view->SetTargetModuleID(TargetModule::Long0950);
    m_view->SetBrowserMessage(browserMessage);

    if (m_hexEditor.Create(&parent)) {
        m_hexEditor.MoveWindow(hexEditorRect);
        m_hexEditor.ShowWindow();
    }
    m_hexEditor.SetTargetModuleID(TargetModule::Long0950);
    m_hexEditor.SetBrowserMessage(browserMessage);
    m_view->SetHostHexEditor(&m_hexEditor);
    // Comes last: the path is read through the registry set above, and loading fills the panes
    // that Create has made.
    m_view->OpenLastDocument();
    return true;
}

void LUniBrowserChildWnd::SetBrowserMessage(unsigned message)
{
    if (m_view)
        m_view->SetBrowserMessage(message);
}

void LUniBrowserChildWnd::SetTargetModuleID(TargetModule target)
{
    if (m_view)
        m_view->SetTargetModuleID(target);
}

void LUniBrowserChildWnd::OpenFileDialog()
{
    if (m_view)
        m_view->OpenFileDialog();
}
