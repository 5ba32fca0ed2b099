#pragma once

#include "wizard/engine/custom_slides.h"

// Tuning up one device's power: each outcome leads back to the tune-up menu.

class CCustomSlides::CCustom_FC005B_0400 : public CCustomSlide {
public:
    bool OnCommand(CWizardSlidePage& page) override;

protected:
    virtual void OnPassed(CWizardSlidePage& page);
};

class CCustomSlides::CCustom_FC005B_0420 : public CCustomSlide {
public:
    bool OnMessageBoxResult(int button, int boxId, CWizardSlidePage& page) override;
    bool OnCommand(CWizardSlidePage& page) override;
    bool OnNext(CWizardSlidePage& page) override;
};

// Tuning up one device's inputs.

class CCustomSlides::CCustom_FC005B_0540 : public CCustomSlide {
public:
    bool OnCommand(CWizardSlidePage& page) override;
};

class CCustomSlides::CCustom_FC005B_0530 : public CCustom_FC005B_0540 {
public:
    bool OnCommand(CWizardSlidePage& page) override;
};

class CCustomSlides::CCustom_FC005B_0550 : public CCustomSlide {
public:
    bool OnMessageBoxResult(int button, int boxId, CWizardSlidePage& page) override;
    bool OnNext(CWizardSlidePage& page) override;
};

// Reviewing an activity: each outcome leads on to the next device.

class CCustomSlides::CCustom_FC005F_0370 : public CCustomSlide {
public:
    bool OnMessageBoxResult(int button, int boxId, CWizardSlidePage& page) override;
    bool OnNext(CWizardSlidePage& page) override;
};

class CCustomSlides::CCustom_FC005F_0400 : public CCustom_FC005B_0400 {
protected:
    void OnPassed(CWizardSlidePage& page) override;
};

class CCustomSlides::CCustom_FC005F_0420 : public CCustom_FC005B_0420 {
public:
    bool OnMessageBoxResult(int button, int boxId, CWizardSlidePage& page) override;
    bool OnNext(CWizardSlidePage& page) override;
};

// The question whether to test a device, after buttons were learned anew from the tune-up menu.
class CCustomSlides::CCustom_FC005C_0016_FromSL025B : public CCustomSlide {
public:
    bool OnMessageBoxResult(int button, int boxId, CWizardSlidePage& page) override;
    bool OnNext(CWizardSlidePage& page) override;
};
