#pragma once

#include "wizard/slides/popups.h"
#include "wizard/slides/slide_manager.h"

// Takes the movie's commands and the timer's ticks to the popup or slide that they are for.
class CWizardCommandParser {
public:
    explicit CWizardCommandParser(CWizardYKF34& owner) : m_owner(owner) {}

    // A command is a slide's four digits and a control's name, as in "0150_cb_next". One that arrives while a dialog
    // keeps an earlier one from finishing waits, so that no slide is replaced under its own hook.
    void ParseCommand(const CString& command, const CString& arguments);
    void SendKey(int code);
    void OnTimer();

    CWizardSlidePage* CurrentSlide() const { return m_slides.Current(); }

private:
    struct Command {
        int number;
        CString control;
        CString arguments;
    };

    void RunWaitingCommands();
    void Route(const Command& command);
    bool RoutePopupCommand(const Command& command);
    void RouteAnswer(int button);
    bool HandleFixedAnswer(int button, int boxId);
    void ShowSlide(int number);
    void StartupCheck();

    CWizardYKF34& m_owner;
    CWSlideManager m_slides;
    CWPopupSlides m_popups;
    std::deque<Command> m_waiting;
    bool m_busy = false;
    bool m_startupChecked = false;
};
