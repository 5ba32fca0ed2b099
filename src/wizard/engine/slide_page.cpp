/*
 * Carries out what all slides have in common: the standard buttons, the way forward and back, and
 * the variables that a screen reads from the movie. A command is stored with SetCommand first,
 * because HandleCommonCommand and the hooks read it from the slide. The standard handlers then ask
 * the slide's hooks, which may refuse or replace the usual step. Jumps go through JumpToSlide,
 * which feeds the history that HandleBack and the back button's state rely on.
 */
#include "wizard/engine/slide_page.h"

#include "irdb/catalog/api.h"
#include "platform/trace.h"
#include "platform/ui/wnd.h"
#include "wizard/dialogs/help_window.h"

namespace {

CString AboutText(const CString& caption)
{
    const bool beta = CPLEXAInfo::IsBetaVersion();
    return Format(
        "     %s %s %s\n\n     Released on %s \n%s", caption.c_str(), "Version 1.0.015", beta ? "(Beta)" : "",
        "10/3/2007",
        beta ? "     \n     Fixed- Activity button is may not work correctly for\n            improted device\n" : "");
}

} // namespace

CWizardSlidePage::CWizardSlidePage(CWizardYKF34& owner, int number, int next)
    : m_owner(owner), m_number(number), m_next(next)
{
    Trace(Format("Page Created: %04d \r\n", number));
}

void CWizardSlidePage::SetCommand(const CString& control, const CString& arguments)
{
    m_control = control;
    m_arguments = arguments;
}

// The flag is up only while OnShow runs. A jump made in that time is marked in the history, so
// that going back does not land on a slide that would at once send the user forward again.
void CWizardSlidePage::Show()
{
    m_beingShown = true;
    OnShow();
    m_beingShown = false;
}

void CWizardSlidePage::OnShow()
{
    Present();
}

void CWizardSlidePage::OnHelp()
{
    Processor().SlideHelp().ShowSlideHelp(Processor().MainWindow(), m_number);
}

void CWizardSlidePage::OnMainMenu()
{
    if (m_owner.HasCompletedManualOperation())
        JumpToSlide(slide::kMainMenu);
}

bool CWizardSlidePage::HandleCommonCommand()
{
    if (m_control == "cb_next") {
        HandleNext();
        return true;
    }
    if (m_control == "cb_prev")
        return HandleBack();

    const bool exits = m_control == "cb_exit";
    // Only buttons that leave the slide or act on the whole file ask for a veto; resizing, the
    // about text and keys do not.
    if (exits || m_control == "cb_clos" || m_control == "cb_save" || m_control == "cb_send" || m_control == "cb_main") {
        if (VetoLeave(exits ? Leaving::ToExit : m_control == "cb_main" ? Leaving::ToMain : Leaving::Other))
            return true;
    }
    if (exits || m_control == "cb_clos")
        Box().ShowExitQuestion();
    else if (m_control == "cb_save")
        m_owner.SaveFile();
    else if (m_control == "cb_send")
        HandleSend();
    else if (m_control == "cb_main")
        OnMainMenu();
    else if (m_control == "cb_resi")
        HandleResize();
    else if (m_control == "cb_mark")
        Box().ShowNotice(AboutText(m_owner.GetCaption()));
    else if (m_control == "OnChar" && !m_arguments.IsEmpty())
        OnKey(ToInt(m_arguments));
    // False even for a button handled above, so the caller may still pass the command on.
    return false;
}

void CWizardSlidePage::HandleNext()
{
    Processor().HideHelp();
    // All three are asked: a veto that has stored the slide's edits must not keep a plan from taking its step.
    bool dealtWith = VetoLeave(Leaving::ToNext);
    // The operator |= evaluates its right side even when dealtWith is already true, which || would
    // not. After a veto the custom object and the plan still run, but the slide's own OnNext and
    // the default jump do not.
    if (auto* custom = Processor().CustomSlides().Find(m_number))
        dealtWith |= custom->OnNext(*this);
    dealtWith |= Processor().Plan().OnNext(*this);
    if (!dealtWith && !OnNext())
        JumpToSlide(m_next);
}

// OnBack is asked before the veto, so a slide that steps back within itself is not held up by its
// own refusal to leave.
bool CWizardSlidePage::HandleBack()
{
    Processor().HideHelp();
    if (OnBack() || VetoLeave(Leaving::ToPrevious))
        return true;
    if (Config().History().empty())
        return false;
    // GoToSlide is used because JumpToSlide would add this slide to the history, and back would
    // then swing between two slides.
    GoToSlide(Config().GetBackSlide());
    // A sole entry is kept. SetVariableNavigationButtons allows for this and greys the back button
    // once that entry is the slide on screen.
    if (Config().History().size() >= 2)
        Config().PopHistory();
    return true;
}

void CWizardSlidePage::HandleSend()
{
    if (OnSend())
        return;
    if (!IsConnected())
        return Box().ShowNotice("<MODEL> is not connected!");
    Processor().UpdateActivitiesHardButton();
    Connection().StartDownload(File(), Config().styles);
}

// Argument "0" asks for full screen, and any other text, even none, restores the window. The
// movie's flag is set even when there is no main window.
void CWizardSlidePage::HandleResize()
{
    const bool fullScreen = m_arguments == "0";
    if (CWnd* window = Processor().MainWindow())
        window->ShowWindow(fullScreen ? ShowCommand::Maximize : ShowCommand::Restore);
    Movie().SetFlag("flob.ls_fres", fullScreen);
}

// The box does not wait, so the caller gets false before the user has answered and should end its
// step there.
bool CWizardSlidePage::CheckConnected(CWMessageBox::Type buttons) const
{
    const bool connected = IsConnected();
    if (!connected)
        Box().ShowNotConnected(buttons);
    return connected;
}

bool CWizardSlidePage::JumpToSlide(int number, int statusWord) const
{
    Config().PushHistory(m_number | (m_beingShown ? PROGRAMMING_STATUS::kSkipMark : 0), statusWord);
    GoToSlide(number);
    return true;
}

void CWizardSlidePage::ShowMessageBox(const CString& text, CWMessageBox::Type type, int boxId) const
{
    Box().ShowMessage(type, text, "<MODEL> Wizard", boxId);
}

void CWizardSlidePage::ShowSystemMovie(const CString& fileName) const
{
    Processor().SystemHelp().ShowSystemMovie(Processor().MainWindow(), fileName);
}

void CWizardSlidePage::SetVariableArray(std::string_view prefix, int count, const CStringArray& texts) const
{
    Movie().SetVariableArray(prefix, count, texts);
}

void CWizardSlidePage::SetVariableDeviceNames(ListKind kind, bool wrap) const
{
    CWDeviceProgram(m_owner, kind).SetVariableDeviceNames(wrap);
}

void CWizardSlidePage::SetVariableDeviceIcons(ListKind kind) const
{
    CWDeviceProgram(m_owner, kind).SetVariableDeviceIcons(false);
}

void CWizardSlidePage::SetVariableProgrammingStatus(ListKind kind) const
{
    CWDeviceProgram(m_owner, kind).SetVariableProgrammingStatus();
}

void CWizardSlidePage::SetVariableRemotePicture(const CWDevice& device) const
{
    if (!device)
        return;
    device.SetVariableThemeName();
    device.SetVariableCurrentDeviceName();
    device.SetVariableFunctionNames91(true);
    device.SetVariableFunctionIcons(true);
}

// The names are loaded before the null check, so the handler is called for a null device too,
// while the movie's variables are left as they were.
void CWizardSlidePage::SetVariableRemotePicture(const CWDevice& device, CFunctionNameHandler& names) const
{
    names.LoadFromDevice(device);
    if (!device)
        return;
    device.SetVariableThemeName();
    device.SetVariableCurrentDeviceName();
    names.SetVariableButtonNames(m_owner);
    device.SetVariableFunctionIcons(true);
}

void CWizardSlidePage::ClearVariableBadMarks() const
{
    Movie().SetRows("flob.ls_ba", kButtonIndexCount, [](int) { return "0"; });
}

// A missing connection outweighs the rest: the status is "2" whatever ready says.
void CWizardSlidePage::SetVariableStatus(bool ready, bool connected) const
{
    SetVariable("flob.ls_stat", !connected ? "2" : ready ? "1" : "0");
}

void CWizardSlidePage::SetVariableNavigationButtons(bool back, bool next, std::optional<bool> send) const
{
    const std::size_t steps = Config().History().size();
    // With one entry, back is on only if it leads elsewhere: on slide 140 an entry 120 enables it,
    // an entry 140 does not.
    Movie().SetFlag("flob.ls_fpre", back && (steps >= 2 || (steps == 1 && Config().GetBackSlide() != m_number)));
    Movie().SetFlag("flob.ls_fnex", next);
    for (const char* alwaysOn : {"flob.ls_fmai", "flob.ls_fsav", "flob.ls_fclo"})
        Movie().SetFlag(alwaysOn, true);
    Movie().SetFlag("flob.ls_fsen", send.value_or(Config().sendEnabled));
    // Main menu answers only once every device is set up; the movie greys it until then.
    Movie().SetFlag("flob.ls_fmok", m_owner.HasCompletedManualOperation());
}

// Division by ten gives the module and the remainder its half step: 305 becomes "SL030.5" and 120
// becomes "SL012".
void CWizardSlidePage::SetVariableSlideModule() const
{
    const int halfStep = m_number % 10;
    SetVariable("flob.ls_modl",
                halfStep == 0 ? Format("SL%03d", m_number / 10) : Format("SL%03d.%d", m_number / 10, halfStep));
    SetVariable("flob.ls_fres", "0");
    SetVariable("flob.ls_comp", "true");
}

void CWizardSlidePage::Present(bool back, std::optional<bool> send) const
{
    SetVariableNavigationButtons(back, true, send);
    SetVariableSlideModule();
}

// Returns at once when no worker runs. A worker must clear m_threadRunning as its last act, or
// this waits forever. A derived slide whose worker uses its members has to call this in its own
// destructor, as those members are gone when the base destructor runs.
void CWizardSlidePage::StopThread()
{
    m_stopRequested = true;
    while (m_threadRunning)
        Clock::Get().Sleep(1);
}
