#include "wizard/engine/step_plan.h"

#include "wizard/engine/slide_page.h"
#include "wizard/slides/overrides.h"

using When = STEP_DATA::When;

void CWizardStep::AddStep(int slide, int target, When when)
{
    m_steps.push_back({slide, target, when});
}

template <typename Custom>
void CWizardStep::AddCustomSteps(std::initializer_list<int> slides)
{
    for (const int slide : slides)
        m_steps.push_back({.slide = slide, .custom = std::make_unique<Custom>()});
}

void CWizardStep::SetPlanBackToMenu(int slide)
{
    DeleteAll();
    AddStep(slide, slide::kTuneActivities);
}

void CWizardStep::SetPlan0170()
{
    SetPlanBackToMenu(slide::kPunchThroughDevice);
}

void CWizardStep::SetPlan0570()
{
    SetPlanBackToMenu(slide::kActivityDevice);
}

void CWizardStep::SetPlan0630()
{
    SetPlanBackToMenu(slide::kSystemOff);
}

void CWizardStep::SetPlanFC005B_0400()
{
    DeleteAll();
    AddStep(slide::kPowerReport, slide::kPowerOnButton);
    AddCustomSteps<CCustomSlides::CCustom_FC005B_0400>({slide::kPowerTestLive, slide::kPowerTestByDownload});
    AddCustomSteps<CCustomSlides::CCustom_FC005B_0420>({slide::kPowerPushType});
}

void CWizardStep::SetPlanFC005B_0530()
{
    DeleteAll();
    AddCustomSteps<CCustomSlides::CCustom_FC005B_0530>({slide::kInputTestLive});
    AddCustomSteps<CCustomSlides::CCustom_FC005B_0540>({slide::kInputTestByDownload});
    AddCustomSteps<CCustomSlides::CCustom_FC005B_0550>({slide::kInputTestFailed});
}

void CWizardStep::SetPlanFC005F()
{
    DeleteAll();
    AddCustomSteps<CCustomSlides::CCustom_FC005F_0370>({slide::kPowerRouter});
    AddCustomSteps<CCustomSlides::CCustom_FC005F_0400>({slide::kPowerTestLive, slide::kPowerTestByDownload});
    AddCustomSteps<CCustomSlides::CCustom_FC005F_0420>({slide::kPowerPushType});
    AddStep(slide::kActivityPower, slide::kPowerCheckByDownload, When::OtherRoom);
    AddStep(slide::kActivityPower, slide::kPowerCheckLive, When::SameRoom);
    AddStep(slide::kActivityInputs, slide::kInputCheckLive, When::SameRoom);
    AddStep(slide::kActivityInputs, slide::kInputCheckByDownload, When::OtherRoom);
}

bool CWizardStep::OnNext(CWizardSlidePage& page) const
{
    const When room = page.Config().sameRoom ? When::SameRoom : When::OtherRoom;
    for (const STEP_DATA& step : m_steps)
        if (step.slide == page.Number() && (step.when == When::Always || step.when == room))
            return step.custom ? step.custom->OnNext(page) : page.JumpToSlide(step.target);
    return false;
}

bool CWizardStep::OnCommand(CWizardSlidePage& page) const
{
    auto* custom = FindCustom(page.Number());
    return custom && custom->OnCommand(page);
}

bool CWizardStep::OnMessageBoxResult(int button, int boxId, CWizardSlidePage& page) const
{
    auto* custom = FindCustom(page.Number());
    return custom && custom->OnMessageBoxResult(button, boxId, page);
}

CCustomSlides::CCustomSlide* CWizardStep::FindCustom(int slide) const
{
    for (const STEP_DATA& step : m_steps)
        if (step.slide == slide && step.custom)
            return step.custom.get();
    return nullptr;
}
