#include "launcher/lwin_app.h"

#include "platform/files/path.h"
#include "platform/process.h"
#include "platform/ui/application.h"
#include "platform/ui/screen.h"

namespace {

LWinApp* g_application = nullptr;

} // namespace

LWinApp::LWinApp(CString name) : m_name(std::move(name))
{
    g_application = this;
}

LWinApp::~LWinApp()
{
    g_application = nullptr;
}

LWinApp* LWinApp::Current()
{
    return g_application;
}

int LWinApp::Run(CStringArray arguments)
{
    m_arguments = std::move(arguments);
    // Without a display, messages go to the standard error stream instead of waiting in a box that nobody sees.
    std::optional<CWinApp> messageBoxes;
    if (HasDisplay())
        messageBoxes.emplace(m_name);
    if (!InitInstance())
        return -1;
    RunMessageLoop([this] { return m_quit; });
    return 0;
}

void LWinApp::SetMainWnd(std::unique_ptr<LWnd> window)
{
    m_mainWindow = std::move(window);
    if (CWinApp* const messageBoxes = AfxGetApp())
        messageBoxes->SetMainWnd(&m_mainWindow->Handle());
}

std::optional<CString> LWinApp::GetArgument(std::size_t index) const
{
    if (index < 1 || index > m_arguments.size())
        return std::nullopt;
    const CString& argument = m_arguments[index - 1];
    return argument.Mid(argument.StartsWith("-") ? 1 : 0);
}

std::optional<CString> LWinApp::GetModulePath()
{
    return ProgramFile();
}

std::optional<CString> LWinApp::GetModuleFolder()
{
    const std::optional<CString> path = GetModulePath();
    return path ? std::optional(FolderOf(*path)) : std::nullopt;
}
