/*
 * Takes the commands of the movies, the keyboard and the timer through one queue and hands each to
 * the first taker. A finished load shows a slide or opens a popup; an open popup gets everything
 * else; what remains goes to the current slide, where custom slides and the plan come before the
 * page's own handler. A popup's answer takes a similar path through RouteAnswer. One busy flag
 * keeps commands and timer ticks from running inside each other.
 */
#include "wizard/engine/command_parser.h"

#include "platform/files/file_system.h"
#include "platform/prompts.h"
#include "platform/trace.h"
#include "platform/ui/wnd.h"

#include <utility>

namespace {

constexpr int kNumberLength = 4;
constexpr int kControlLength = 7;

// Empty for a command that is only its number.
CString ControlOf(const CString& command)
{
    // "9050cb_psex" gives "cb_psex". The test with ToIndex spares a command without a number, such
    // as "OnChar", the loss of its first four characters.
    const CString control = (ToIndex(command) < 0 ? command : command.Mid(kNumberLength)).Right(kControlLength);
    return control == "_" ? CString() : control;
}

} // namespace

void CWizardCommandParser::ParseCommand(const CString& command, const CString& arguments)
{
    Trace(command + ", " + arguments);
    m_waiting.push_back({ToInt(command.Left(kNumberLength)), ControlOf(command), arguments});
    RunWaitingCommands();
}

void CWizardCommandParser::SendKey(int code)
{
    if (CurrentSlide())
        ParseCommand("OnChar", Format("%d", code));
}

void CWizardCommandParser::OnTimer()
{
    // A tick that falls into a running command is skipped. Commands that arise during the tick
    // itself wait in the queue until the flag is cleared below.
    if (std::exchange(m_busy, true))
        return;
    CWizardProcessor& processor = m_owner.Processor();
    if (processor.Box().OnTimer())
        ParseCommand("9050cb_psex", "");
    for (const CString& report : processor.Connection().TakeReports())
        processor.Box().ShowNotice(report);
    m_slides.OnTimer();
    m_busy = false;
    RunWaitingCommands();
}

void CWizardCommandParser::RunWaitingCommands()
{
    if (std::exchange(m_busy, true))
        return;
    // A command is removed only after it has been routed, as Route works on a reference to it.
    // Commands added meanwhile are reached by the same loop.
    for (; !m_waiting.empty(); m_waiting.pop_front())
        Route(m_waiting.front());
    m_busy = false;
}

void CWizardCommandParser::Route(const Command& command)
{
    const auto& [number, control, arguments] = command;
    // The movie can load a screen behind an open popup.
    if (control == "fl_comp" && number < slide::kFirstPopup)
        return ShowSlide(number);
    if (RoutePopupCommand(command))
        return;
    if (CWnd* window = m_owner.Processor().MainWindow(); window && control == "cb_mini")
        return window->ShowWindow(ShowCommand::Minimize);

    CWizardSlidePage* page = CurrentSlide();
    if (!page)
        return;
    // The handlers below take no command of their own but get it through the page, so this comes
    // first.
    page->SetCommand(control, arguments);
    if (control == "cb_help")
        return page->OnHelp();
    if (page->HandleCommonCommand())
        return;
    auto* custom = m_owner.Processor().CustomSlides().Find(page->Number());
    if (!(custom && custom->OnCommand(*page)) && !m_owner.Processor().Plan().OnCommand(*page))
        page->OnCommand();
}

bool CWizardCommandParser::RoutePopupCommand(const Command& command)
{
    if (command.control == "fl_comp") {
        m_popups.Open(command.number, m_owner);
        return true;
    }
    if (!m_popups.IsOpen())
        return false;

    // No button means that the popup has dealt with the command and no answer is due.
    const auto button = m_popups.OnCommand(command.control, command.arguments);
    if (!button)
        return true;
    if (CurrentSlide())
        RouteAnswer(*button);
    // Asked again, because the answer may have changed the slide. Going to the slide's own number
    // shows it afresh.
    if (CurrentSlide() && command.number == slide::kDownloadPopup && command.control == "cb_psex")
        m_owner.GoToSlide(CurrentSlide()->Number());
    m_owner.Processor().Box().ShowWaiting();
    return true;
}

void CWizardCommandParser::RouteAnswer(int button)
{
    CWizardProcessor& processor = m_owner.Processor();
    // Read before the answer is handled, which may put another message into the box.
    const int boxId = processor.Box().GetContent().id;
    if (HandleFixedAnswer(button, boxId) || !processor.Box().IsForCurrentSlide())
        return;
    CWizardSlidePage& page = *CurrentSlide();
    auto* custom = processor.CustomSlides().Find(page.Number());
    if (!(custom && custom->OnMessageBoxResult(button, boxId, page)) &&
        !processor.Plan().OnMessageBoxResult(button, boxId, page))
        page.OnMessageBoxResult(button, boxId);
}

bool CWizardCommandParser::HandleFixedAnswer(int button, int boxId)
{
    // Yes quits without saving; No quits only if SaveFile succeeds. With another button the
    // program goes on.
    if (boxId == box_id::kExitQuestion) {
        if (button == box_result::kYes || (button == box_result::kNo && m_owner.SaveFile()))
            m_owner.QuitApplication();
    } else if (boxId == box_id::kArchive) {
        if (button == box_result::kYes)
            CurrentSlide()->ShowMessageBox("Uploading has completed!", CWMessageBox::Type::Ok, box_id::kArchived);
        else
            m_owner.GoToSlide(slide::kArchive);
    } else if (boxId == box_id::kArchived) {
        m_owner.QuitApplication();
    }
    // Relies on the ids of these boxes being consecutive. The answer counts as handled even where
    // no branch acted on it.
    return boxId >= box_id::kExitQuestion && boxId <= box_id::kArchived;
}

void CWizardCommandParser::ShowSlide(int number)
{
    if (!m_slides.CreateSlide(m_owner, number))
        return m_owner.GoToSlide(slide::kMainMenu);

    CWizardConfigEx& config = m_owner.Config();
    if (config.History().empty())
        config.PushHistory(number);
    // The number is recorded here and in the box before Show, so that whatever Show sets off finds
    // the new slide as the current one.
    config.currentSlide = number;
    m_owner.Processor().Box().SetCurrentSlide(number);
    CurrentSlide()->Show();
    if (!std::exchange(m_startupChecked, true))
        StartupCheck();
}

void CWizardCommandParser::StartupCheck()
{
    if (!FileExists(GetModuleFolder() + "_BuildFolder.dat"))
        MessageBox("Live update is not available.", {}, Icon::Information);
}
