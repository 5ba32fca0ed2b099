#pragma once

#include "wizard/engine/slide_page.h"

// The popup that the movie shows over the current slide: it is filled from the message box and takes every command
// until it is answered.
class CWPopupSlides {
public:
    class CWizardSlidePagePopup : public CWizardSlidePage {
    public:
        using CWizardSlidePage::CWizardSlidePage;

        void OnShow() override;
        void OnCommand() override;
        virtual void OnClose() {}
        // The result of the button that closed it.
        std::optional<int> Result() const { return m_result; }

    private:
        void Close(int result);

        std::optional<int> m_result;
    };

    // These differ in the movie only.
    using Slide_9010 = CWizardSlidePagePopup;
    using Slide_9020 = CWizardSlidePagePopup;
    using Slide_9030 = CWizardSlidePagePopup;
    using Slide_9050 = CWizardSlidePagePopup;
    class Slide_9040;

    bool CreateSlide(int number, CWizardYKF34& owner);
    // Ignored while one is open, and for a number that is no popup's.
    void Open(int number, CWizardYKF34& owner);
    bool IsOpen() const { return m_popup && !m_popup->Result(); }
    // The answer, when the command has closed the popup.
    std::optional<int> OnCommand(const CString& control, const CString& arguments);

private:
    std::unique_ptr<CWizardSlidePagePopup> m_popup;
};
