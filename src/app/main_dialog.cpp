/*
 * Connects the window, the movie that fills it and the wizard. Commands from the movie arrive at
 * OnFSCommand and go to the wizard first, then to the demonstration screens if the wizard does not
 * take them. The timer drives the wizard and keeps the title up to date. Closing goes through the
 * wizard too: OnClose asks it, and WM_CLOSE then ends the dialog.
 */
#include "app/main_dialog.h"

#include "platform/encoding.h"
#include "platform/files/file_system.h"
#include "platform/files/path.h"
#include "platform/prompts.h"
#include "platform/ui/drawing/bitmap.h"
#include "platform/ui/screen.h"
#include "wizard/processor.h"

#include <cstdlib>

namespace {

constexpr int kMovieControl = 1000;
constexpr DialogItem kItems[] = {{kMovieControl, ControlKind::Custom, "", {}, {548, 341}}};
constexpr DialogTemplate kLayout{102, "", {548, 341}, kItems, Style::kPopup | Style::kResizable};

constexpr CSize kUsualSize{960, 640};
constexpr CSize kSizeOnSmallScreens{780, 520};

constexpr int kWizardTimer = 5;
constexpr int kWizardTimerMilliseconds = 100;

// Keys up to this code are passed on even when they type nothing.
constexpr int kLastControlKey = '0';

CBitmap ProgramIcon()
{
    return CBitmap::Decode(ReadWholeFile(ProgramFolder() + "Movie/icon.svg").value_or(Bytes()));
}

bool IsRemoteSimulated()
{
    // The variable counts only when it is set and not empty.
    const char* const folder = std::getenv("QZ_REMOTE");
    return folder && *folder;
}

} // namespace

CYKF34Dlg::CYKF34Dlg(CStringArray commandLine)
    : CDialog(kLayout), m_commandLine(std::move(commandLine)), m_movie(std::bind_front(&CYKF34Dlg::OnFSCommand, this))
{
}

void CYKF34Dlg::MaximizeWindow()
{
    ShowWindow(ShowCommand::Maximize);
    FitMovie();
}

void CYKF34Dlg::RestoreWindow()
{
    ShowWindow(ShowCommand::Restore);
    FitMovie();
}

void CYKF34Dlg::OnFSCommand(const CString& command, const CString& arguments)
{
    // Outside the drag zone this command goes on to the wizard like the others.
    if (command.Trimmed() == "ls_msdn" && IsInDragZone(GetCursorPos())) {
        BeginCaptionDrag();
        return;
    }
    if (!m_wizard.OnFlashCommand(command, arguments))
        m_screens.Route(command, arguments);
}

void CYKF34Dlg::DoDataExchange()
{
    DDX_Control(kMovieControl, m_movie);
}

void CYKF34Dlg::OnInitDialog()
{
    m_windowState = "0";
    SetIcon(ProgramIcon());
    PlaceWindow();
    const bool isDemonstration = std::ranges::find(m_commandLine, "_DEMO_") != m_commandLine.end();
    if (!isDemonstration)
        m_wizard.Initialize(this, m_movie, m_commandLine);
    SetWindowText(m_wizard.GetCaption() + (isDemonstration ? " (demonstration: nothing is saved)" : ""));

    const CString movie = JoinPath(m_wizard.GetMovieFolder(), "main.swf");
    if (!m_movie.LoadMovie(movie)) {
        MessageBox("The program's screens could not be loaded from\n" + WithSlashes(CMovieControl::ResolveMovie(movie)),
                   {}, Icon::Error);
        // Returning here leaves the timer unset, so the wizard gets no ticks in a window that is
        // about to end.
        EndDialog(IDCANCEL);
        return;
    }
    // These variables are set before Play, so that the movie finds them when it starts to run.
    m_movie.SetVariable("flob.ls_simu", IsRemoteSimulated() ? "1" : "0");
    m_movie.SetVariable("flob.ls_demo", isDemonstration ? "1" : "0");
    m_movie.SetVariable("flob.ls_prod", m_wizard.GetCaption());
    m_movie.SetVariable("flob.ls_next", "0020");
    m_movie.Play();
    m_movie.SetFocus();
    SetTimer(kWizardTimer, kWizardTimerMilliseconds);
}

void CYKF34Dlg::OnSize(CSize)
{
    FitMovie();
}

void CYKF34Dlg::OnTimer(int id)
{
    if (id != kWizardTimer)
        return;
    m_wizard.OnTimer();
    ShowFileName();
}

void CYKF34Dlg::ShowFileName()
{
    // The timer calls this ten times a second, so the title and the movie's variable are touched
    // only when the path has changed.
    if (!m_wizard.IsInitialized() || m_wizard.Processor().filePath == m_shownPath)
        return;
    m_shownPath = m_wizard.Processor().filePath;
    const CString name = TextFromUtf8(FileNameOf(m_shownPath).str());
    SetWindowText(name.IsEmpty() ? m_wizard.GetCaption() : name + " - " + m_wizard.GetCaption());
    m_movie.SetVariable("flob.ls_file", name);
}

bool CYKF34Dlg::PreTranslateMessage(const InputMessage& message)
{
    if (message.kind != InputMessage::Kind::KeyDown)
        return false;
    const KeyPress& key = message.key;
    // A typed character takes precedence over the key's code. The cast keeps characters above 127
    // from turning negative. Keys without a character pass only with codes from 1 to 48, the code
    // of '0'.
    if (key.character != 0)
        m_wizard.OnKey(static_cast<unsigned char>(key.character));
    else if (key.code != 0 && key.code <= kLastControlKey)
        m_wizard.OnKey(key.code);
    // The answer is false even for keys the wizard was given, so it only listens in.
    return false;
}

// The message is the wizard's word that the program may end; the desktop's close button comes to OnClose.
LRESULT CYKF34Dlg::WindowProc(unsigned message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_CLOSE)
        return CDialog::WindowProc(message, wParam, lParam);
    // Stopped first, so that no further tick reaches the wizard once the dialog is ending.
    KillTimer(kWizardTimer);
    EndDialog(IDOK);
    return 0;
}

void CYKF34Dlg::OnClose()
{
    // If the wizard says no, nothing is sent and the window stays open.
    if (m_wizard.OnCloseRequest())
        SendMessage(WM_CLOSE);
}

void CYKF34Dlg::PlaceWindow()
{
    const CSize screen = Desktop::Get().ScreenSize();
    // The screen must be larger in both directions: one of exactly 960 x 640 gets the small size.
    const bool fits = screen.cx > kUsualSize.cx && screen.cy > kUsualSize.cy;
    const CSize size = fits ? kUsualSize : kSizeOnSmallScreens;
    SetMinimumSize(size);
    MoveWindow(CRect::At({}, size));
    CenterWindow();
}

void CYKF34Dlg::FitMovie()
{
    m_movie.MoveWindow(GetClientRect());
}

bool CYKF34Dlg::IsInDragZone(CPoint screenPoint) const
{
    const CRect window = GetWindowRect();
    // The zone is the top twentieth of the window, right of a line a little before the middle. For
    // a window of 960 x 640 at the origin that is y below 32 and x above 417.
    return screenPoint.y < window.top + window.Height() / 20 &&
           screenPoint.x > window.left + static_cast<int>(window.Width() / 2.3);
}
