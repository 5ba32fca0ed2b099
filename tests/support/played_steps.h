#pragma once

#include "remotefile/gen2/handles.h"

// What the remote does for a compiled list while every device is in the given state: a code as "<set> <caption>", with
// its class and code set as in "32/11", and a delay as "<n> ms".
inline CStringArray PlayedSteps(const R2DKLActionList& list, int state = 0)
{
    using R2Torv::ActionType;
    CStringArray steps;
    for (const R2DKLAction& action : list.GetActions()) {
        const R2DKLActionIRCode code = action.GetIRCode();
        if (action.GetType() == ActionType::IRCode)
            steps.push_back(
                Format("%d/%d %s", code.GetPrepClassID(), code.GetPrepSetupNumber(), code.GetCaptionName().c_str()));
        else if (action.GetType() == ActionType::Delay)
            steps.push_back(Format("%d ms", action.GetGeneric().GetDelayTime_Msec()));
        else if (action.GetType() == ActionType::Switch)
            std::ranges::move(PlayedSteps(action.GetSwitch().GetActionList(state), state), std::back_inserter(steps));
    }
    return steps;
}

// The list on the menu button of the first activity.
inline R2DKLActionList FirstActivityMacro(R2DKLFile& file)
{
    using namespace R2Torv;
    return file.GetDevice(kDeviceActivities).GetButton(kFirstLCDPage, kFirstSoftButton).GetBeforeActionList(false);
}
