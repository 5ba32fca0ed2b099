#pragma once

#include "app/screens/modules.h"
#include "platform/movie/movie_control.h"
#include "platform/ui/dialog.h"
#include "wizard/wizard.h"

// The movie control of the main dialog.
class CShockwaveflash1 : public CMovieControl {
public:
    using CMovieControl::CMovieControl;
};

// The program's window. The movie fills it, and its commands, the keys and the timer go to the wizard.
// With the switch "_DEMO_" the wizard is not started, and the demonstration screens get the commands.
// DoModal answers IDOK after an ordinary run, and IDCANCEL when there was no movie to show.
class CYKF34Dlg : public CDialog, public ScreenHost {
public:
    explicit CYKF34Dlg(CStringArray commandLine);

    CShockwaveflash1& Movie() override { return m_movie; }
    CWizardYKF34& Wizard() { return m_wizard; }
    const CString& GetWindowState() const override { return m_windowState; }
    void SetWindowState(const CString& state) override { m_windowState = state; }

    void MinimizeWindow() override { ShowWindow(ShowCommand::Minimize); }
    void MaximizeWindow() override;
    void RestoreWindow() override;
    void PostClose() override { PostMessage(WM_CLOSE); }
    void OnFSCommand(const CString& command, const CString& arguments);

protected:
    void DoDataExchange() override;
    void OnInitDialog() override;
    void OnSize(CSize size) override;
    void OnTimer(int id) override;
    bool PreTranslateMessage(const InputMessage& message) override;
    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;
    void OnClose() override;
    // Enter and Esc belong to the movie; they never end the program.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void PlaceWindow();
    void FitMovie();
    bool IsInDragZone(CPoint screenPoint) const;
    // The title names the setup's file once it has one, so that a save is seen to have happened.
    void ShowFileName();

    CStringArray m_commandLine;
    // Before the wizard, which uses it to the last.
    CShockwaveflash1 m_movie;
    CWizardYKF34 m_wizard;
    CString m_windowState;
    CString m_shownPath;
    ScreenModules m_screens{*this};
};
