/*
 * Creates the two browser bars and passes an editor's settings on to the views inside them.
 * CUniBrowser is the entry: it owns the browser bar, while the navigator bar sits in one static
 * slot that its constructor fills and its destructor clears. Settings go through the bar to its
 * view and are dropped without a word while there is no view, so the create methods apply them
 * only after DoCreate. Both bars start hidden and need a call to show them.
 */
#include "browser/windows/bars.h"

#include "browser/windows/child_window.h"
#include "platform/trace.h"
#include "platform/ui/docking/frame_wnd.h"
#include "toolkit/file.h"

namespace {

constexpr const char* kTestFile = "UniBrowserTest.ccf";

// The slot is empty before the first CUniBrowser and after its end, which is why callers check the
// pointer for null.
std::unique_ptr<LUniBrowserIR>& SharedNavigator()
{
    static std::unique_ptr<LUniBrowserIR> navigator;
    return navigator;
}

} // namespace

// SetRegistry must come before this, because the registry is copied into the bar and the view
// here. A failure can leave the bar's window in place without a view; the other methods therefore
// check m_view for themselves.
bool LUniBrowser::DoCreate(CFrameWnd& frame, const CRect& rect, bool visible)
{
    m_bar.SetFrameWindowText(kCaption, true);
    m_bar.SetRegistry(m_registry);
    if (!m_bar.DoCreate(frame, rect, visible, BarStyle::kAlignTop | BarStyle::kBorderAny)) {
        Trace("ER-LUB-DC1");
        return false;
    }
    if (!m_bar.IsWindow()) {
        Trace("ER-LUB-DC11");
        return false;
    }
    m_bar.SetFrameWindowText(kCaption, true);
    // No side is allowed for docking, so the bar can only float; FloatControlBar below puts it at
    // the corner of the wanted rectangle.
    m_bar.EnableDocking(0);
    m_bar.AddToolBar(kToolBar, kToolBar, true);
    m_view = m_bar.AddView<TUBFormView>(TLControlWndExt::kFillHeight);
    m_bar.SetDlgCtrlID(kBarId);
    if (!m_view)
        return false;
    m_bar.SetCommandTarget(m_view);
    m_view->OnInitialUpdate();
    frame.FloatControlBar(m_bar, rect.TopLeft(), BarStyle::kAlignTop);
    // The view needs the registry first, since the last file is kept under the editor's name
    // there.
    m_view->SetRegistry(m_registry);
    m_view->OpenLastDocument();
    m_view->SetDragControl(&m_drag);
    m_view->SetParentBar(&m_bar);
    return true;
}

void LUniBrowser::SetBrowserMessage(unsigned message)
{
    if (m_view)
        m_view->SetBrowserMessage(message);
}

void LUniBrowser::SetTargetModuleID(TargetModule target)
{
    if (m_view)
        m_view->SetTargetModuleID(target);
}

// The hex bar follows the browser bar. It is hidden first, and on showing it returns only if the
// view still reports it as visible. Without a window or a docking frame nothing happens.
void LUniBrowser::Show(bool show)
{
    CFrameWnd* const frame = m_bar.GetDockingFrame();
    if (!m_bar.IsWindow() || !frame)
        return;
    if (show) {
        frame->ShowControlBar(m_bar, true);
        if (m_view && m_view->IsHexBarVisible())
            m_view->ShowHexBar(true);
        return;
    }
    if (m_view)
        m_view->ShowHexBar(false);
    frame->ShowControlBar(m_bar, false);
}

void LUniBrowser::Test() const
{
    TLFile file;
    if (file.Open(kTestFile, TLFile::kRead))
        file.Close();
}

// The dialog is handed over before the window is created, and the navigator is then reached
// through the bar. The frame is kept because Show needs it later.
bool LUniBrowserIR::DoCreate(CFrameWnd& frame, const CRect& rect, bool visible)
{
    m_frame = &frame;
    m_bar.SetDialog(std::make_unique<TUBFormViewIRDB>(), kCaption, TUBFormViewIRDB::Layout());
    if (!m_bar.Create("SizeBar", frame, rect.Size(), kBarId, visible ? BarStyle::kVisible : 0))
        return false;
    m_bar.EnableDocking(BarStyle::kAlignLeft | BarStyle::kAlignRight);
    frame.DockControlBar(m_bar);
    // Docked first and then floated, so the bar starts as a floating window though it may dock at
    // the left or right.
    frame.FloatControlBar(m_bar, rect.TopLeft());
    if (TUBFormViewIRDB* const navigator = GetNavigator())
        navigator->SetDragControl(&m_drag);
    return true;
}

void LUniBrowserIR::SetBrowserMessage(unsigned message)
{
    if (TUBFormViewIRDB* const navigator = GetNavigator())
        navigator->SetBrowserMessage(message);
}

void LUniBrowserIR::SetTargetModuleID(TargetModule target)
{
    if (TUBFormViewIRDB* const navigator = GetNavigator())
        navigator->SetTargetModuleID(target);
}

void LUniBrowserIR::SetMainWindow(CWnd* window)
{
    if (TUBFormViewIRDB* const navigator = GetNavigator())
        navigator->SetMainWindow(window);
}

void LUniBrowserIR::SetSelection(int classId, int setupNumber)
{
    if (TUBFormViewIRDB* const navigator = GetNavigator())
        navigator->SetSelection(classId, setupNumber);
}

void LUniBrowserIR::SetSelection(int classId, const CString& brand, const CString& model)
{
    if (TUBFormViewIRDB* const navigator = GetNavigator())
        navigator->SetSelection(classId, brand, model);
}

void LUniBrowserIR::EnableSaveButton(bool enable)
{
    // Unlike the other setters, this one also requires that the bar's window exists.
    if (m_bar.IsWindow())
        if (TUBFormViewIRDB* const navigator = GetNavigator())
            navigator->EnableSaveButton(enable);
}

// With -1, a visible bar is hidden and a hidden one shown; 0 hides, and a positive value shows.
// Before DoCreate the call does nothing.
void LUniBrowserIR::Show(int show)
{
    if (!m_frame || !m_bar.IsWindow())
        return;
    m_frame->ShowControlBar(m_bar, show < 0 ? !m_bar.IsWindowVisible() : show != 0);
}

// A second object would replace the navigator of the first, and the end of either would remove it
// for both.
CUniBrowser::CUniBrowser()
{
    SharedNavigator() = std::make_unique<LUniBrowserIR>();
}

CUniBrowser::~CUniBrowser()
{
    SharedNavigator().reset();
}

LUniBrowserIR* CUniBrowser::Navigator()
{
    return SharedNavigator().get();
}

// Only a null caption takes the default; an empty one is used as it is. The registry goes in
// before DoCreate, which opens the last file, but target and message go in after it, as they need
// the view.
bool CUniBrowser::CreateBrowser(CFrameWnd& frame, const CRect& rect, unsigned message, const char* caption,
                                const char* defaultCaption, TargetModule target)
{
    m_browser.SetRegistry(BrowserRegistry(caption ? caption : defaultCaption));
    if (!m_browser.DoCreate(frame, rect, false))
        return false;
    m_browser.SetTargetModuleID(target);
    m_browser.SetBrowserMessage(message);
    return true;
}

bool CUniBrowser::CreateBrowser_QZ100(CFrameWnd& frame, const CRect& rect, unsigned message, const char* caption)
{
    return CreateBrowser(frame, rect, message, caption, "QZ Editor", TargetModule::Short);
}

bool CUniBrowser::CreateBrowser_QZ350(CFrameWnd& frame, const CRect& rect, unsigned message, const char* caption)
{
    return CreateBrowser(frame, rect, message, caption, "QZ-350 Editor", TargetModule::Long0950);
}

bool CUniBrowser::CreateBrowser_QZ6000(CFrameWnd& frame, const CRect& rect, unsigned message, const char* caption)
{
    return CreateBrowser(frame, rect, message, caption, "QZ-6000 Editor", TargetModule::Long3000);
}

// The same order as for the browser: the three settings reach the dialog only once DoCreate has
// made it. On failure none of them is applied.
bool CUniBrowser::CreateNavigator(CFrameWnd& frame, const CRect& rect, unsigned message, TargetModule target)
{
    LUniBrowserIR* const navigator = Navigator();
    if (!navigator || !navigator->DoCreate(frame, rect, false))
        return false;
    navigator->SetTargetModuleID(target);
    navigator->SetBrowserMessage(message);
    navigator->SetMainWindow(&frame);
    return true;
}

bool CUniBrowser::IRDB_CreateBrowser_QZ350(CFrameWnd& frame, const CRect& rect, unsigned message, const char*)
{
    return CreateNavigator(frame, rect, message, TargetModule::Long0950);
}

bool CUniBrowser::IRDB_CreateBrowser_QZ6000(CFrameWnd& frame, const CRect& rect, unsigned message, const char*)
{
    return CreateNavigator(frame, rect, message, TargetModule::Long3000);
}

bool CUniBrowser::IRDB_IsWindowVisible() const
{
    return Navigator() && Navigator()->IsWindowVisible();
}

void CUniBrowser::IRDB_Show(int show)
{
    if (Navigator())
        Navigator()->Show(show);
}

// The flag is turned into a plain 1 or 0, so a negative value hides here and never toggles as it
// would in IRDB_Show.
void CUniBrowser::IRDB_Hide(int hide)
{
    if (Navigator())
        Navigator()->Show(hide == 0 ? 1 : 0);
}

void CUniBrowser::IRDB_SetSelection(int classId, int setupNumber)
{
    if (Navigator())
        Navigator()->SetSelection(classId, setupNumber);
}

void CUniBrowser::IRDB_SetSelection(int classId, const CString& brand, const CString& model)
{
    if (Navigator())
        Navigator()->SetSelection(classId, brand, model);
}

void CUniBrowser::IRDB_EnableSaveButton(bool enable)
{
    if (Navigator())
        Navigator()->EnableSaveButton(enable);
}
