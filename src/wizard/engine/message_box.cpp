/*
 * Queues the boxes that the movie draws as popups and lets a download worker steer one of them.
 * The specialised show methods all end in Show, which opens a box or puts it in line; the state
 * then runs from Closed to Requested to Open and back to Closed as the engine reports. The worker
 * touches atomic members alone, and OnTimer turns what it finds there into calls on the box and
 * the movie, so the queue and the movie need no lock against the worker.
 */
#include "wizard/engine/message_box.h"

#include "platform/clock.h"
#include "platform/prompts.h"

#include <algorithm>

using namespace box_result;

namespace {

using Type = CWMessageBox::Type;

std::vector<BUTTON_ITEM> ButtonsOf(Type type)
{
    switch (type) {
    case Type::Ok:
        return {{"OK", kOk}};
    case Type::OkCancel:
        return {{"OK", kOk}, {"Cancel", kCancel}};
    case Type::YesNoCancel:
        return {{"Yes", kYes}, {"No", kNo}, {"CAncel", kCancel}};
    case Type::YesNo:
        return {{"Yes", kYes}, {"No", kNo}};
    case Type::RetryCancel:
        return {{"Retry", kRetry}, {"Cancel", kCancel}};
    // The second button here and in RetryTestLater reports 2, just as a plain Cancel does; only
    // the caption differs.
    case Type::RetrySkipDevice:
        return {{"Retry", kRetry}, {"Skip this Device for Now", kCancel}};
    case Type::RetryTestLater:
        return {{"Retry", kRetry}, {"Cancel, I'll test later", kCancel}};
    default:
        return {{"-FAILD-", kOk}};
    }
}

} // namespace

// Opens the box at once only in state Closed. Otherwise it queues the box, or drops it when its id
// and text match the current box or one in line, even if title or buttons differ.
void CWMessageBox::Show(Content content)
{
    if (m_state == State::Closed)
        return Open({std::move(content), m_currentSlide});
    const auto saysTheSame = [&](const Content& other) { return other.id == content.id && other.text == content.text; };
    if (!saysTheSame(m_content) && std::ranges::none_of(m_waiting, saysTheSame, &Waiting::content))
        m_waiting.push_back({std::move(content), m_currentSlide});
}

void CWMessageBox::Open(Waiting box)
{
    m_content = std::move(box.content);
    // The slide comes from the time of the Show call, not from now. If the user has moved on while
    // the box waited, IsForCurrentSlide is false and the new slide gets no answer it did not ask
    // for.
    m_askingSlide = box.askingSlide;
    m_state = State::Requested;
    m_movie.SetNumber("flob.ls_popu", m_content.popup);
}

void CWMessageBox::ShowWaiting()
{
    if (m_state != State::Closed || m_waiting.empty())
        return;
    Open(std::move(m_waiting.front()));
    m_waiting.pop_front();
}

void CWMessageBox::ShowMessage(Type type, const CString& text, const CString& title, int id,
                               const CString& firstCaption, const CString& secondCaption)
{
    // KeepButtons copies the buttons of the latest box to be opened, which stay in m_content after
    // it closes until Reset empties them.
    std::vector<BUTTON_ITEM> buttons = type == Type::KeepButtons ? m_content.buttons : ButtonsOf(type);
    if (type == Type::OkCancel && !firstCaption.IsEmpty())
        buttons[0].caption = firstCaption;
    if (type == Type::OkCancel && !secondCaption.IsEmpty())
        buttons[1].caption = secondCaption;
    Show({title, text, id, buttons});
}

void CWMessageBox::ShowNotConnected(Type type)
{
    ShowMessage(type, GetConnectionHelpText(), "Not Connected", 0);
}

void CWMessageBox::ShowExitQuestion()
{
    Show({"Exit",
          "Do you want to exit without saving your changes?",
          box_id::kExitQuestion,
          {{"Exit Without Saving", kYes, true}, {"Save and Exit", kNo}, {"Cancel", kCancel}}});
}

void CWMessageBox::ShowSaveFileNameChoice()
{
    Show({"File Name",
          "Do you want to save file with a new file name or continue to save with the same file name?",
          0,
          {{"Continue with the Same File Name", kNo}, {"New File Name", kYes}}});
}

void CWMessageBox::ShowNewFileName(const CString& name)
{
    Show({"New File Name", "Type in your new name below, then click on OK.", 1, ButtonsOf(Type::OkCancel),
          slide::kNamePopup, name});
}

void CWMessageBox::ShowBrandNotFound(const CString& typed, const CString& suggestion)
{
    ShowNotFound("Brand Name",
                 suggestion.IsEmpty()
                     ? CString()
                     : Format("\nDid you mean '%s'? Click on Continue to use this Brand.\n", suggestion.c_str()),
                 Format("\nThe brand name '%s' is not in the database. ", typed.c_str()));
}

void CWMessageBox::ShowModelNotFound(const CString& typed, const CString& suggestion)
{
    ShowNotFound("Model Name",
                 suggestion.IsEmpty()
                     ? CString()
                     : Format("\nDid you mean '%s'? Click on Continue to use this Model.\n", suggestion.c_str()),
                 Format("\nThe model name '%s' is not in the database. ", typed.c_str()));
}

void CWMessageBox::ShowNotFound(const char* title, const CString& question, const CString& notFound)
{
    std::vector<BUTTON_ITEM> buttons{{"Enter", kEnter}, {"Cancel", kCancel}};
    if (!question.IsEmpty())
        buttons.insert(buttons.begin(), {"Continue", kContinue});
    Show({title, question + notFound + "Click Enter Model Number to search the database or learn IR commands.", 1,
          buttons});
}

// Examples: "Cancel" has 6 characters and gives 1, "Exit Without Saving" has 19 and gives 2, "Skip
// this Device for Now" has 24 and gives 3. A box without buttons gives 1.
int CWMessageBox::CalcButtonSize() const
{
    constexpr int kLongestSmall = 10;
    constexpr int kLongestMedium = 22;
    int longest = 0;
    for (const BUTTON_ITEM& button : m_content.buttons)
        longest = std::max(longest, button.caption.GetLength());
    return longest <= kLongestSmall ? 1 : longest <= kLongestMedium ? 2 : 3;
}

// Runs on the worker and polls up to 4000 / 20 = 200 times for OnTimer to take the request. False
// means that a stop was asked for or that the popup did not start in time; a stop counts even if
// the popup has started.
bool CWMessageBox::ShowDownloadInProgress(std::stop_token stop)
{
    constexpr int kPatience = 20 * 200;
    constexpr int kPause = 20;
    // The progress is cleared before Starting is published, so that the new popup does not begin
    // with the last download's figure.
    m_progress = 0;
    m_download = Download::Starting;
    for (int waited = 0; waited < kPatience; waited += kPause) {
        if (m_download != Download::Starting || stop.stop_requested())
            return !stop.stop_requested();
        Clock::Get().Sleep(kPause);
    }
    m_startTimedOut = true;
    return false;
}

void CWMessageBox::WaitForClose(std::stop_token stop)
{
    constexpr int kPause = 100;
    while (m_download != Download::None && !stop.stop_requested())
        Clock::Get().Sleep(kPause);
}

bool CWMessageBox::OnTimer()
{
    // The exchange clears the worker's note while reading it, so one timeout is reported once.
    if (m_startTimedOut.exchange(false))
        MessageBox("Timeout error (MB-SP1)");

    // While another box is up the exchange is not tried, and the request stays at Starting for a
    // later tick. If the worker has already gone on to Ending, the exchange fails and no popup is
    // opened.
    if (auto starting = Download::Starting;
        m_state == State::Closed && m_download.compare_exchange_strong(starting, Download::Running)) {
        m_shownProgress.reset();
        Show({"Download",
              " A download from your PC is in progress.\n Do not disconnect until this screen disappears.",
              box_id::kNone,
              {},
              slide::kDownloadPopup,
              {},
              true});
    }
    // One copy of the atomic is compared, remembered and sent, since the worker may change it in
    // between. After the reset above the optional is empty and differs from any number, so even 0
    // is sent.
    if (const int progress = m_progress; IsDownloadBox() && m_shownProgress != progress) {
        m_shownProgress = progress;
        m_movie.SetNumber("flob.ls_numb", progress);
    }

    // A popup that the movie has not opened yet cannot be closed: the request waits for it.
    if (IsDownloadBox() && !IsOpen())
        return false;
    // The exchange comes before the test of the box, so WaitForClose is released even when no
    // download popup is showing. True is answered once for each close.
    auto ending = Download::Ending;
    return m_download.compare_exchange_strong(ending, Download::None) && IsDownloadBox();
}
