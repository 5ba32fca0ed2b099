#pragma once

#include "launcher/live_update.h"
#include "launcher/lwin_app.h"

// The program that the user starts: it installs what was downloaded, then starts the main program.
class MyApp : public LWinApp {
public:
    MyApp() : LWinApp("Loader_QZ520") {}

private:
    bool InitInstance() override;
};

// The splash, whose timer carries the launcher through its steps.
class MyMainWnd : public LFrameWnd {
private:
    enum class Step { Install, Announce, Launch, Close };

    void PreCreateWindow(WindowSpec& spec) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnPaint(LDC& dc) override;
    void OnTimer(int id) override;

    void RunStep();
    void Install();

    LStatic m_statusLine;
    Step m_step = Step::Install;
    int m_ticks = 0;
    bool m_inStep = false; // ticks go on arriving while a step shows a message
    LLiveUpdate m_liveUpdate;
};

// Starts the main program from the launcher's folder, with the launcher's first argument, and does not wait for it.
class TLaunch {
public:
    static void Launch();

private:
    static void Execute(const CString& program);
};
