/*
 * Stands in for the real desktop while it lives, answering screen queries from fields a test sets.
 */
#pragma once

#include "toolkit/ui/suite_frame.h"

#include <map>

// A screen of 1280 by 1024 with whatever the test puts on it.
class FakeDesktop : public Desktop {
public:
    // Clears a static flag, which would otherwise carry over into later tests.
    ~FakeDesktop() override { COmnireachSuite::m_ORSEnabled = false; }

    CSize ScreenSize() override { return {1280, 1024}; }
    std::optional<CRect> TaskBarRect() override { return taskBar; }
    std::optional<CRect> FindWindow(const CString& title) override
    {
        // Looks before indexing, because operator[] would insert an empty rectangle for an unknown
        // title.
        return windows.contains(title) ? std::optional(windows[title]) : std::nullopt;
    }
    bool ShowsContentWhileDragging() override { return liveDrag; }

    std::optional<CRect> taskBar;
    std::map<CString, CRect> windows;
    bool liveDrag = true;

private:
    Takeover m_takeover{*this};
};
