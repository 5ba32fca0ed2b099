#pragma once

#include "launcher/lwnd.h"

// The launcher's application object, of which a process has one.
class LWinApp {
public:
    explicit LWinApp(CString name = "Application");
    LWinApp(const LWinApp&) = delete;
    LWinApp& operator=(const LWinApp&) = delete;
    virtual ~LWinApp();

    static LWinApp* Current();
    LWnd* GetMainWnd() const { return m_mainWindow.get(); }

    // Answers the exit code: -1 when InitInstance declines, else 0 once the message loop has ended.
    // The arguments are without the program's own name.
    int Run(CStringArray arguments);
    void PostQuitMessage() { m_quit = true; }

    // Counting from 1, and without one leading minus sign. A leading slash stays: it begins an absolute path.
    std::optional<CString> GetArgument(std::size_t index) const;
    static std::optional<CString> GetModulePath();
    // With its final slash.
    static std::optional<CString> GetModuleFolder();

protected:
    virtual bool InitInstance() { return false; }
    void SetMainWnd(std::unique_ptr<LWnd> window);

private:
    CString m_name;
    CStringArray m_arguments;
    std::unique_ptr<LWnd> m_mainWindow;
    bool m_quit = false;
};
