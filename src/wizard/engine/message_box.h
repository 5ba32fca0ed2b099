#pragma once

#include "link/download_observer.h"
#include "wizard/engine/slide_numbers.h"
#include "wizard/model/movie.h"

#include <atomic>
#include <deque>
#include <optional>

// What a pressed button reports.
namespace box_result {
constexpr int kClosed = -1; // the popup's own close control
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kRetry = 4;
constexpr int kContinue = 4;
constexpr int kEnter = 5;
constexpr int kYes = 6;
constexpr int kNo = 7;
} // namespace box_result

// Box ids with a fixed meaning; any other is the opener's own.
namespace box_id {
constexpr int kNone = -1;
constexpr int kExitQuestion = 101;
constexpr int kArchive = 103;
constexpr int kArchived = 105;
constexpr int kLearningNotConnected = 106;
} // namespace box_id

struct BUTTON_ITEM {
    CString caption;
    int result = 0;
    bool isDefault = false;
};

// The message box that the movie draws as a popup. Showing one returns at once; its answer comes back through the
// command parser. A box that is shown while another is open waits for its turn.
class CWMessageBox : public DownloadObserver {
public:
    static constexpr int kButtonCount = 3;

    enum class Type {
        KeepButtons = -111,
        Ok = 0,
        OkCancel = 1,
        YesNoCancel = 3,
        YesNo = 4,
        RetryCancel = 5,
        RetrySkipDevice = 16,
        RetryTestLater = 17,
    };

    struct Content {
        CString title = "<MODEL> Wizard";
        CString text;
        int id = 0;
        std::vector<BUTTON_ITEM> buttons{{"OK", box_result::kOk}};
        int popup = slide::kMessagePopup;
        CString name;           // what is typed into the name popup
        bool isEngines = false; // the answer is nobody's business
    };

    explicit CWMessageBox(WizardMovie& movie) : m_movie(movie) {}

    void Show(Content content);
    void ShowMessage(Type type, const CString& text, const CString& title, int id, const CString& firstCaption = {},
                     const CString& secondCaption = {});
    void ShowNotice(const CString& text) { Show({.text = text, .id = box_id::kNone, .isEngines = true}); }
    void ShowNotConnected(Type type);
    void ShowExitQuestion();
    void ShowSaveFileNameChoice();
    void ShowNewFileName(const CString& name);
    void ShowBrandNotFound(const CString& typed, const CString& suggestion);
    void ShowModelNotFound(const CString& typed, const CString& suggestion);
    void Reset() { m_content = {.title = {}, .buttons = {}}; }

    const Content& GetContent() const { return m_content; }
    void SetName(const CString& name) { m_content.name = name; }
    // 1 to 3, by the longest caption.
    int CalcButtonSize() const;

    // The engine says which slide is current; an answer belongs to the slide that was when its box was shown.
    void SetCurrentSlide(int number) { m_currentSlide = number; }
    bool IsForCurrentSlide() const { return !m_content.isEngines && m_askingSlide == m_currentSlide; }
    bool IsOpen() const { return m_state == State::Open; }
    void OnOpened() { m_state = State::Open; }
    void OnClosed() { m_state = State::Closed; }
    // Opens the next box that is waiting, unless the last answer has led to another.
    void ShowWaiting();

    // The download popup. These four are for the worker thread, and only leave word for OnTimer.
    bool ShowDownloadInProgress(std::stop_token stop) override;
    void SetProgress(int progress) override { m_progress = progress; }
    void RequestClose() override { m_download = Download::Ending; }
    void WaitForClose(std::stop_token stop) override;
    // Answers whether the download popup is to be closed now.
    bool OnTimer();

private:
    enum class State { Closed, Requested, Open };
    enum class Download { None, Starting, Running, Ending };

    struct Waiting {
        Content content;
        int askingSlide;
    };

    void Open(Waiting box);
    void ShowNotFound(const char* title, const CString& question, const CString& notFound);
    bool IsDownloadBox() const { return m_state != State::Closed && m_content.popup == slide::kDownloadPopup; }

    WizardMovie& m_movie;
    Content m_content;
    State m_state = State::Closed;
    std::deque<Waiting> m_waiting;
    int m_currentSlide = 0;
    int m_askingSlide = 0;

    std::atomic<Download> m_download = Download::None;
    std::atomic<bool> m_startTimedOut = false;
    std::atomic<int> m_progress = 0;
    std::optional<int> m_shownProgress;
};
