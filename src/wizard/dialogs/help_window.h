#pragma once

#include "platform/movie/movie_control.h"
#include "platform/ui/dialog.h"

// The movie control of the help window.
class CShockwaveflash2 : public CMovieControl {
public:
    using CMovieControl::CMovieControl;
};

// A modeless window that shows a slide's help page or one of the explanatory movies, over the window that asked for
// it. It has no window until it first shows something, and gets a new one for every movie.
class CDlgWizardHelp : public CDialog {
public:
    static constexpr unsigned kHideMessage = WM_USER + 2;

    CDlgWizardHelp();

    // Shows nothing when the slide has no help page.
    void ShowSlideHelp(CWnd* parent, int slide);
    // A movie of the folder "system"; the window stays empty when it is missing.
    void ShowSystemMovie(CWnd* parent, const CString& fileName);
    // Gives the keyboard back to the window that opened it. Does nothing when there is no window.
    void Hide();

protected:
    void DoDataExchange() override;
    void OnInitDialog() override;
    bool PreTranslateMessage(const InputMessage& message) override;
    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    // With the keyboard, for Esc to close it.
    void Reveal();

    // The movie's, and the window's inside its frame.
    CSize m_size;
    CString m_moviePath;
    bool m_playAtStart = false;
    CShockwaveflash2 m_movie;
};
