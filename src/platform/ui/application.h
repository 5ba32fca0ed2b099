#pragma once

#include "platform/prompts.h"

#include <functional>
#include <memory>

class RegistryKey;

// What the command line asks a program to do first.
struct CCommandLineInfo {
    enum ShellCommand { FileNew, FileOpen, FilePrint, FileNothing };

    ShellCommand shellCommand = FileNew;
    CString fileName;
};

// A program with windows. While it lives, message boxes and file dialogs are real ones, unless a test takes the
// prompts over afterwards.
class CWinApp {
public:
    // The name is the caption of message boxes that have none.
    explicit CWinApp(const CString& name);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    // The body of main: InitInstance, the message loop if that answered true, then ExitInstance.
    int Main(int argc, char** argv);
    // Runs the message loop for as long as the main window exists.
    void Run();

    const CString& GetAppName() const { return m_name; }
    // Without the program's own name.
    const CStringArray& GetArguments() const { return m_arguments; }
    // The profile: settings in the user's registry, below the application's name.
    int GetProfileInt(const CString& section, const CString& name, int fallback) const;
    bool WriteProfileInt(const CString& section, const CString& name, int value) const;

    CWnd* GetMainWnd() const { return m_mainWindow; }
    // The window stays the caller's, who withdraws it before the object goes.
    void SetMainWnd(CWnd* window) { m_mainWindow = window; }

protected:
    virtual bool InitInstance() { return true; }
    // Answers the exit code.
    virtual int ExitInstance() { return 0; }

private:
    RegistryKey ProfileSection(const CString& section) const;

    CString m_name;
    CStringArray m_arguments;
    CWnd* m_mainWindow = nullptr;
    CWinApp* m_former;
    std::unique_ptr<Prompts> m_prompts;
    Prompts::Takeover m_takeover;
};

// Null without an application object.
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// Handles events, waiting for them, until `done` answers true.
void RunMessageLoop(const std::function<bool()>& done);
