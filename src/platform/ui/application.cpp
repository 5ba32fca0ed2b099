/*
 * Holds the application object, its profile settings and the message loop. The constructor makes
 * the object current and takes over the prompts, Main() leads through start, loop and exit, and
 * the destructor gives the former application its place back. Objects that overlap must therefore
 * go in the reverse order of their creation.
 */
#include "platform/ui/application.h"

#include "platform/registry.h"
#include "platform/ui/qt/look.h"
#include "platform/ui/qt/window_prompts.h"
#include "platform/ui/wnd.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>

namespace {

CWinApp* g_application = nullptr;

} // namespace

CWinApp::CWinApp(const CString& name)
    : m_name(name), m_former(std::exchange(g_application, this)), m_prompts(std::make_unique<WindowPrompts>(name)),
      m_takeover(*m_prompts)
{
    EnsureSuiteLook();
}

CWinApp::~CWinApp()
{
    g_application = m_former;
    // Carries out deletions still waiting for an event loop, as none may run after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int CWinApp::Main(int argc, char** argv)
{
    // With an argc of 0 the range is empty instead of starting beyond its end.
    m_arguments.assign(argv + std::min(argc, 1), argv + argc);
    if (InitInstance())
        Run();
    return ExitInstance();
}

void CWinApp::Run()
{
    // Without a main window the loop ends at once, and Main() goes on to ExitInstance().
    RunMessageLoop([this] { return !m_mainWindow || !m_mainWindow->IsWindow(); });
}

RegistryKey CWinApp::ProfileSection(const CString& section) const
{
    return RegistryKey::CurrentUser() / "Software" / m_name / section;
}

int CWinApp::GetProfileInt(const CString& section, const CString& name, int fallback) const
{
    // A negative fallback survives the detour through the unsigned type: -1 becomes 4294967295 and
    // then -1 again.
    return static_cast<int>(ProfileSection(section).GetDWord(name).value_or(fallback));
}

bool CWinApp::WriteProfileInt(const CString& section, const CString& name, int value) const
{
    return ProfileSection(section).CreateAndSet(name, RegValue::OfDWord(value)) == RegStatus::Success;
}

CWinApp* AfxGetApp()
{
    return g_application;
}

CWnd* AfxGetMainWnd()
{
    return g_application ? g_application->GetMainWnd() : nullptr;
}

void RunMessageLoop(const std::function<bool()>& done)
{
    EnsureSuiteLook();
    // Must be asked before exec(), since a quit() before the loop runs has no effect.
    if (done())
        return;
    // Only a real loop deletes the widgets of destroyed windows; it is asked to end whenever it is about to rest.
    QEventLoop loop;
    const auto endIfDone = [&] {
        if (done())
            loop.quit();
    };
    const auto* dispatcher = QAbstractEventDispatcher::instance();
    // With the loop as context, the connections end with it, and so the lambda is not called after
    // its captured references are gone.
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, endIfDone);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &loop, endIfDone);
    loop.exec();
}
