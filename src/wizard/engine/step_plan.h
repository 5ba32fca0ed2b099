#pragma once

#include "wizard/engine/custom_slides.h"

#include <vector>

// Where "next" leads from a slide, or the object that decides for it.
struct STEP_DATA {
    enum class When { Always, SameRoom, OtherRoom };

    int slide;
    int target = 0;
    When when = When::Always;
    std::unique_ptr<CCustomSlides::CCustomSlide> custom;
};

// The plan by which a tune-up menu leads through slides that usually go elsewhere.
class CWizardStep {
public:
    void AddStep(int slide, int target, STEP_DATA::When when = STEP_DATA::When::Always);
    void DeleteAll() { m_steps.clear(); }

    // Each of these replaces the plan.
    void SetPlan0170();
    void SetPlan0570();
    void SetPlan0630();
    void SetPlanFC005B_0400(); // one device's power
    void SetPlanFC005B_0530(); // one device's inputs
    void SetPlanFC005F();      // all that an activity switches

    // True when the plan has dealt with the event.
    bool OnNext(CWizardSlidePage& page) const;
    bool OnCommand(CWizardSlidePage& page) const;
    bool OnMessageBoxResult(int button, int boxId, CWizardSlidePage& page) const;

private:
    template <typename Custom>
    void AddCustomSteps(std::initializer_list<int> slides);
    void SetPlanBackToMenu(int slide);
    CCustomSlides::CCustomSlide* FindCustom(int slide) const;

    std::vector<STEP_DATA> m_steps;
};
