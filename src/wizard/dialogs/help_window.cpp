#include "wizard/dialogs/help_window.h"

#include "platform/files/file_system.h"
#include "platform/ui/screen.h"

namespace {

constexpr int kMovieControl = 10011;
constexpr DialogItem kItems[] = {{kMovieControl, ControlKind::Custom, "", {7, 7}, {188, 95}}};
// Framed as the suite's other windows are, so that a window manager gives it a caption to move and close it by.
constexpr DialogTemplate kLayout{10101, "Help", {202, 109}, kItems, Style::kPopup};

constexpr CSize kSlideHelpSize{861, 703};
constexpr CSize kSystemMovieSize{693, 607};

CString HelpFileName(int slide)
{
    // Both forms of the main menu share one page, as do those of an activity's power.
    const int page = slide == 125 ? 120 : slide == 4416 ? 320 : slide;
    return Format(page % 10 == 0 ? "SL%03d.swf" : "SL%03dB.swf", page / 10);
}

} // namespace

CDlgWizardHelp::CDlgWizardHelp() : CDialog(kLayout), m_movie([this](const CString&, const CString&) { Hide(); }) {}

void CDlgWizardHelp::ShowSlideHelp(CWnd* parent, int slide)
{
    DestroyWindow();
    m_size = kSlideHelpSize;
    m_moviePath = ProgramFolder() + "Help/" + HelpFileName(slide);
    m_playAtStart = false;
    if (FileExists(CMovieControl::ResolveMovie(m_moviePath)) && Create(parent))
        Reveal();
}

void CDlgWizardHelp::ShowSystemMovie(CWnd* parent, const CString& fileName)
{
    DestroyWindow();
    m_size = kSystemMovieSize;
    m_moviePath = ProgramFolder() + "system/" + fileName;
    m_playAtStart = true;
    if (!Create(parent))
        return;
    const CRect rect = GetPlacement();
    MoveWindow(rect.Offset(CRect::At({}, Desktop::Get().ScreenSize()).CenterPoint() - rect.CenterPoint()));
    KeepOnScreen();
    Reveal();
}

void CDlgWizardHelp::Hide()
{
    if (!IsWindowVisible())
        return;
    ShowWindow(ShowCommand::Hide);
    if (CWnd* const owner = GetParent(); owner && owner->IsWindowVisible())
        owner->SetActiveWindow();
}

void CDlgWizardHelp::Reveal()
{
    ShowWindow();
    SetActiveWindow();
    m_movie.SetFocus();
}

void CDlgWizardHelp::DoDataExchange()
{
    DDX_Control(kMovieControl, m_movie);
}

void CDlgWizardHelp::OnInitDialog()
{
    m_movie.LoadMovie(m_moviePath);
    if (m_playAtStart)
        m_movie.Play();
    // A screen smaller than the page gets a window of its own size, whose Close button can still be reached.
    const CSize screen = Desktop::Get().ScreenSize();
    const CRect client = CRect::At({}, {std::min(m_size.cx, screen.cx), std::min(m_size.cy, screen.cy)});
    MoveWindow(client);
    // Over the window that asked for it, where the user looks, as the other windows open.
    CenterWindow();
    m_movie.MoveWindow(client);
    m_movie.SetFocus();
}

bool CDlgWizardHelp::PreTranslateMessage(const InputMessage& message)
{
    switch (message.kind) {
    case InputMessage::Kind::KeyDown:
        if (message.key.code == Key::kEscape)
            Hide();
        return message.key.code == Key::kEscape || message.key.code == Key::kEnter;
    case InputMessage::Kind::RButtonDown:
        return true;
    default:
        return false;
    }
}

LRESULT CDlgWizardHelp::WindowProc(unsigned message, WPARAM wParam, LPARAM lParam)
{
    if (message != kHideMessage)
        return CDialog::WindowProc(message, wParam, lParam);
    Hide();
    return 0;
}
