#pragma once

#include <map>
#include <memory>

class CWizardSlidePage;

// Objects that change how a slide behaves within one guided sequence, by slide number.
class CCustomSlides {
public:
    // Asked before the slide itself; true means that it has dealt with the event.
    class CCustomSlide {
    public:
        virtual ~CCustomSlide() = default;
        virtual bool OnMessageBoxResult(int /*button*/, int /*boxId*/, CWizardSlidePage&) { return false; }
        virtual bool OnCommand(CWizardSlidePage&) { return false; }
        // Unless overridden, "next" leads nowhere.
        virtual bool OnNext(CWizardSlidePage&) { return true; }
    };

    class CCustom_FC005B_0400;
    class CCustom_FC005B_0420;
    class CCustom_FC005B_0530;
    class CCustom_FC005B_0540;
    class CCustom_FC005B_0550;
    class CCustom_FC005F_0370;
    class CCustom_FC005F_0400;
    class CCustom_FC005F_0420;
    class CCustom_FC005C_0016_FromSL025B;

    // Replaces the object for the question whether to test a device; null removes it.
    void SetCustomSlide(std::unique_ptr<CCustomSlide> custom);
    CCustomSlide* Find(int slide) const;

private:
    std::map<int, std::unique_ptr<CCustomSlide>> m_slides;
};
