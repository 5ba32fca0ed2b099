#pragma once

#include "wizard/engine/slide_page.h"

// Owns the slide that is on screen, and passes the timer's ticks on to it.
class CWSlideManager {
public:
    // The former slide goes first. False, leaving no slide, for a number that has none.
    bool CreateSlide(CWizardYKF34& owner, int number);
    CWizardSlidePage* Current() const { return m_current.get(); }
    // Also keeps the movie's connection indicator true.
    void OnTimer();

    static std::vector<int> SlideNumbers();

private:
    std::unique_ptr<CWizardSlidePage> m_current;
    std::optional<bool> m_shownConnected;
};
