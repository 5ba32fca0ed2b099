#pragma once

#include "platform/movie/movie_control.h"
#include "platform/ui/dialog.h"
#include "wizard/wizard.h"

// The movie control of the main dialog.
class CShockwaveflash1 : public CMovieControl {
public:
    using CMovieControl::CMovieControl;
};

// The program's window. The movie fills it, and its commands, the keys and the timer go to the wizard.
// DoModal answers IDOK after an ordinary run, and IDCANCEL when there was no movie to show.
class CYKF34Dlg : public CDialog {
public:
    explicit CYKF34Dlg(CStringArray commandLine);

    CShockwaveflash1& Movie() { return m_movie; }
    CWizardYKF34& Wizard() { return m_wizard; }
    // "1" while a fallback screen has the window maximised, else "0".
    const CString& GetWindowState() const { return m_windowState; }
    void SetWindowState(const CString& state) { m_windowState = state; }

    void MaximizeWindow();
    void RestoreWindow();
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

    CStringArray m_commandLine;
    // Before the wizard, which uses it to the last.
    CShockwaveflash1 m_movie;
    CWizardYKF34 m_wizard;
    CString m_windowState;
};
