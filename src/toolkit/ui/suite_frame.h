#pragma once

#include "platform/ui/application.h"
#include "platform/ui/screen.h"

// The rules that keep a program's windows below the suite's launcher bar, a strip at the top of the screen, when the
// program was started from that bar. Rectangles are on the screen.
class COmnireachSuite {
public:
    virtual ~COmnireachSuite() = default;

    // Recognises the bar's token where a file to open would stand, and takes it away.
    static bool ParseCommandLine(CCommandLineInfo& commandLine);
    static bool FindORS() { return m_ORSEnabled; }
    static std::optional<CRect> FindWindowORS();
    // Measured at every call; 0 means that no bar is in force.
    static int GetORSHeight();
    // The screen's height without the bar; every other metric unchanged.
    static int GetSystemMetricsORS(SystemMetric metric);

    static void OnSizingMainFrame(CRect& rect);
    static void OnMovingMainFrame(CRect& rect);
    static void OnWindowPosChangingMainFrame(CRect& rect);

    static inline bool m_ORSEnabled = false;
};
