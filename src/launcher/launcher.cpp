#include "launcher/launcher.h"

#include "launcher/download_folder.h"
#include "launcher/patch.h"
#include "launcher/pictures.h"
#include "platform/document_types.h"
#include "platform/instance_lock.h"
#include "platform/process.h"
#include "platform/prompts.h"
#include "platform/ui/resources.h"
#include "toolkit/file.h"

namespace {

constexpr const char* kMainProgram = "QZ-520.exe";
constexpr const char* kDocumentType = "QZ-520W.Document";
constexpr const char* kInfoFile = "QZ-520W.info";
constexpr const char* kEntryFileName = "QZ-520W";

constexpr CSize kSplashSize{455, 303};
constexpr LRect kStatusRect{1, 273, 454, 302};
constexpr int kStatusId = 0xFFFF;
constexpr int kStepTimer = 1;
constexpr int kTickMs = 100;
// The splash covers the time that the main program takes to appear.
constexpr int kLaunchTicks = 22;

// Two launchers started together take turns.
InstanceLock LockUpdates()
{
    return InstanceLock("Kivlo updates", InstanceLock::Mode::Wait);
}

// Answers whether a patch was pending.
bool InstallPendingPatch()
{
    CLVPatch patch(LWinApp::GetModuleFolder(), kDownloadFolder, kInfoFile);
    if (!patch.IsPatchPending())
        return false;
    patch.Install();
    return true;
}

} // namespace

bool MyApp::InitInstance()
{
    // Asked first, while the answer cannot yet name a file that an update has replaced.
    const std::optional<CString> program = GetModulePath();
    if (const auto argument = GetArgument(1); argument == "__NOLAUNCH__" || argument == "/__NOLAUNCH__") {
        const InstanceLock turn = LockUpdates();
        InstallPendingPatch();
        return false;
    }
    if (program)
        RegisterDocumentType(
            {*program, {ProgramIconSource(), DocumentIconSource()}, kDocumentType, kDocumentType, ".duz"});

    auto splash = std::make_unique<MyMainWnd>();
    if (!splash->CreateFrame(kProgramIcon, Style::kTopMost | Style::kToolWindow,
                             Style::kPopup | Style::kFrameless | Style::kHidden))
        return false;
    splash->ShowWindow(ShowCommand::Show);
    splash->UpdateWindow();
    SetMainWnd(std::move(splash));
    return true;
}

void MyMainWnd::PreCreateWindow(WindowSpec& spec)
{
    spec.rect = LRect::At({}, kSplashSize);
    spec.text = "QZ-520Wizard";
}

void MyMainWnd::OnCreate()
{
    CenterWindow();
    m_statusLine.Create("Loading System Files...", 0, kStatusRect, this, kStatusId);
    SetTimer(kStepTimer, kTickMs);
}

void MyMainWnd::OnDestroy()
{
    KillTimer(kStepTimer);
    LFrameWnd::OnDestroy();
}

void MyMainWnd::OnPaint(LDC& dc)
{
    CBitmap picture = ResourceModule::LoadBitmap(kSplashPicture);
    LDC memory;
    memory.CreateCompatible();
    memory.Get().SelectObject(&picture);
    dc.Get().BitBlt(picture.Bounds(), memory.Get());
}

void MyMainWnd::OnTimer(int id)
{
    if (id != kStepTimer || std::exchange(m_inStep, true))
        return;
    RunStep();
    m_inStep = false;
}

void MyMainWnd::RunStep()
{
    switch (m_step) {
    case Step::Install:
        m_step = Step::Announce;
        Install();
        break;
    case Step::Announce:
        m_statusLine.SetWindowText("Loading program files....");
        m_step = Step::Launch;
        break;
    case Step::Launch:
        if (m_ticks == 0)
            TLaunch::Launch();
        if (++m_ticks == kLaunchTicks)
            m_step = Step::Close;
        break;
    case Step::Close:
        DestroyWindow();
        break;
    }
}

void MyMainWnd::Install()
{
    const InstanceLock turn = LockUpdates();
    const std::optional<CString> folder = LWinApp::GetModuleFolder();
    if (!folder || InstallPendingPatch())
        return;
    m_liveUpdate.SetLocation(*folder, kEntryFileName);
    if (!m_liveUpdate.LoadData() || m_liveUpdate.GetList().IsInstalled())
        return;

    m_statusLine.SetWindowText("Installing downloaded files");
    if (!m_liveUpdate.Apply(true) || !m_liveUpdate.Commit())
        m_statusLine.SetWindowText("Error detected while updating files....");
    else if (m_liveUpdate.WantsQuit())
        DestroyWindow();
}

void TLaunch::Launch()
{
    const std::optional<CString> folder = LWinApp::GetModuleFolder();
    if (!folder)
        MessageBox("File not found. due to system error", "Error");
    else if (!TLFile::IsExistingFile(*folder + kMainProgram))
        MessageBox("Component not found", "Error");
    else
        Execute(*folder + kMainProgram);
}

void TLaunch::Execute(const CString& program)
{
    const std::optional<CString> document = LWinApp::Current()->GetArgument(1);
    if (!StartProgram(program, document ? CStringArray{*document} : CStringArray()))
        MessageBox("The program could not be started:\n\n" + program, "Error");
}
