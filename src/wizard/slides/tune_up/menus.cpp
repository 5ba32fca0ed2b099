// The menus of the tune-up road. Each remembers its last choice.

#include "builder/action_list.h"
#include "wizard/dialogs/device_choice.h"
#include "wizard/slides/slide_table.h"

#include <span>

using namespace slide;

namespace {

// The choice lives in memory.menuChoices under the slide's number, not in the slide object.
// PresentMenu reads it and TakeChoice writes it, so an OnNext that skips TakeChoice would bring
// back an outdated choice on the next visit.
class MenuSlide : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

protected:
    void PresentMenu(std::optional<bool> send = true) const
    {
        // try_emplace stores 1 only when the slide has no entry yet: the first visit preselects
        // choice 1, later ones show what was stored.
        SetVariableRadioButton(Processor().memory.menuChoices.try_emplace(Number(), 1).first->second);
        Present(true, send);
    }

    int TakeChoice() const { return Processor().memory.menuChoices[Number()] = GetVariableRadioButton(); }

    // Choice 1 leads to the first target. False for a choice without one.
    bool JumpByChoice(int choice, std::span<const int> targets) const
    {
        // The range tests stand first and guard the index. With four targets, choice 4 reads
        // targets[3], while 0 and 5 give false without touching the span.
        return choice >= 1 && choice <= std::ssize(targets) && JumpToSlide(targets[choice - 1]);
    }

    // The activity menu's choices are all about activities; without one they would show an activity with no name.
    // True, with the box shown, when the setup has none.
    bool SaysThereIsNoActivity() const
    {
        // Asks with the same options as ShowActivities, so the answer matches whether that list
        // would have entries.
        if (Activities().GetDeviceNameListEx2({.longNames = true, .withFavorites = true}).GetCount() > 0)
            return false;
        // Callers return this true from OnNext, and so make no jump while the notice is up.
        Box().ShowNotice("This setup has no activities yet. Add one under Activities, in the main menu.");
        return true;
    }
};

// A menu about the activity that is picked from a list above it.
class ActivityMenuSlide : public MenuSlide {
public:
    using MenuSlide::MenuSlide;

    void OnCommand() override
    {
        // The movie sends the row's text, not its id. The lookup works only while m_activities is
        // the list that the movie was given.
        if (Control() == "li_sele" && !Arguments().IsEmpty())
            Pick(m_activities.GetDataByString(Arguments()));
    }

protected:
    void ShowActivities(std::optional<int> firstId = {})
    {
        // Steps left over from an earlier walk are dropped whenever an activity menu is shown;
        // OnNext then sets the plan that its choice needs.
        Processor().Plan().DeleteAll();
        m_activities = Activities().GetDeviceNameListEx2({.longNames = true, .withFavorites = true});
        // Has to happen before the list goes to the movie, or the rows there would be in another
        // order than in m_activities.
        if (firstId)
            m_activities.MoveDataToTop(*firstId);
        Activities().SetVariableDeviceNames_Combo(m_activities);
    }

    virtual void Pick(int activityId)
    {
        // Set first, because ShowActions reads the macro of the programming device.
        Wizard().SetProgrammingDevice(File().GetDevice(activityId));
        ShowActions();
    }

    void ShowActions() const
    {
        CWActionList::SetFlashList(Movie(), CWActionList::GetActionTexts(Device().GetMacro(false)), "\r",
                                   "flob.ls_text");
        Movie().SetBatchComplete();
    }

    int ActivityAt(int row) const { return m_activities.GetDataAt(row); }

private:
    CStringArrayEx m_activities;
};

} // namespace

namespace CWSlideListB {

class Slide_0600 : public MenuSlide {
public:
    using MenuSlide::MenuSlide;

    void OnShow() override { PresentMenu(std::nullopt); }

    // Both ways lead to activities.
    bool OnNext() override
    {
        // Taken before the check for activities, so the choice is remembered even when the notice
        // keeps the user here. Choice 1 goes to a single activity, any other value to
        // kTuneActivities.
        const int choice = TakeChoice();
        return SaysThereIsNoActivity() || JumpToSlide(choice == 1 ? kTuneOneActivity : kTuneActivities);
    }
};

class Slide_0670 : public MenuSlide {
public:
    using MenuSlide::MenuSlide;

    void OnShow() override
    {
        // Slide_0680 sets the same road, so it doesn't matter which of the two menus the user
        // enters by.
        Processor().memory.road = SlideMemory::Road::TuneUp;
        PresentMenu();
    }

    bool OnNext() override
    {
        enum { kActivities = 1 };
        const int choice = TakeChoice();
        // Only the first choice needs an activity; the other three open the button editors, which
        // have a device list of their own.
        if (choice == kActivities && SaysThereIsNoActivity())
            return true;
        return JumpByChoice(choice, std::array{kTuneActivities, kEditButtons, kArrangeButtons, kCopyButtons});
    }
};

class Slide_0680 : public ActivityMenuSlide {
public:
    using ActivityMenuSlide::ActivityMenuSlide;

    void OnShow() override
    {
        Processor().memory.road = SlideMemory::Road::TuneUp;
        // The movie starts with the first entry picked: the activity looked at last.
        ShowActivities(Processor().memory.lastActivityId);
        // Brings the programming device and the action text in line with the row that the movie
        // shows first.
        Pick(ActivityAt(0));
        PresentMenu();
    }

    bool OnNext() override
    {
        struct Entry {
            int target;
            // An entry that names no plan gets DeleteAll, so its target starts with an empty plan
            // and not with one from another choice.
            void (CWizardStep::*setPlan)() = &CWizardStep::DeleteAll;
        };
        // The position in the table is the radio button's number: choice 1 opens kActivityPower,
        // choice 5 kInputReport, choice 10 kSystemOff. Moving a row changes what a button does.
        static constexpr Entry kEntries[] = {
            {kActivityPower},
            {kPowerReport, &CWizardStep::SetPlanFC005B_0400},
            {kPowerDelay},
            {kActivityInputs},
            {kInputReport, &CWizardStep::SetPlanFC005B_0530},
            {kManagedInputs},
            {kActivitySteps},
            {kActivityDevice, &CWizardStep::SetPlan0570},
            {kPunchThroughDevice, &CWizardStep::SetPlan0170},
            {kSystemOff, &CWizardStep::SetPlan0630},
        };

        const int choice = TakeChoice();
        // Must precede the lookup below, which subtracts 1 and indexes the table unchecked.
        if (choice < 1 || choice > std::ssize(kEntries))
            return false;
        if (SaysThereIsNoActivity())
            return true;
        // For choice 2 this runs SetPlanFC005B_0400 and then goes on to kPowerReport; for choice 1
        // it only empties the plan.
        const auto& [target, setPlan] = kEntries[choice - 1];
        (Processor().Plan().*setPlan)();
        if (target == kInputReport)
            Processor().memory.programmingMode = ProgrammingMode::Review;
        // Cancelling the dialog keeps the user on this menu, with the plan already emptied.
        if (target == kPowerDelay && !ChooseSlowDevice())
            return true;
        return JumpToSlide(target);
    }

private:
    // Which device takes long to start? False when the user does not say.
    bool ChooseSlowDevice() const
    {
        CDlgSelectDevice dialog(File());
        // OK without a picked device counts as no answer, so the programming device stays as it
        // was.
        if (dialog.DoModal() != IDOK || !dialog.GetDevice())
            return false;
        Wizard().SetProgrammingDevice(dialog.GetDevice());
        return true;
    }

    void Pick(int activityId) override
    {
        ActivityMenuSlide::Pick(activityId);
        // Remembered only while there is a programming device, so an empty pick doesn't displace
        // the last activity. OnShow uses the id to order its list.
        if (Device())
            Processor().memory.lastActivityId = activityId;
    }
};

class Slide_0690 : public ActivityMenuSlide {
public:
    using ActivityMenuSlide::ActivityMenuSlide;

    // About the programming device, which the list names.
    void OnShow() override
    {
        ShowActivities();
        Config().SetListKind(ListKind::Activities);
        Device().SetVariableCurrentDeviceName();
        // Called directly and not through Pick, which would replace the programming device that
        // this menu is about.
        ShowActions();
        PresentMenu();
    }

    bool OnNext() override
    {
        enum { kPowerAndInputs = 1, kButtons, kVolume, kSystemOffKey };
        const int choice = TakeChoice();
        // Only choices 1 and 3 set a plan. For 2 and 4 the plan stays as ShowActivities left it,
        // which is empty.
        if (choice == kPowerAndInputs)
            Processor().Plan().SetPlanFC005F();
        else if (choice == kVolume) {
            // Cleared first so that the added step is the only one in the plan.
            Processor().Plan().DeleteAll();
            Processor().Plan().AddStep(kPunchThroughDevice, kTuneOneActivity);
        }
        // The array follows the enum above, shifted by one: kVolume is 3 and takes the third
        // target. A new choice needs a place in both.
        return JumpByChoice(choice, std::array{kActivityPower, kTuneOneDevice, kPunchThroughDevice, kSystemOff});
    }
};

class Slide_0750 : public MenuSlide {
public:
    using MenuSlide::MenuSlide;

    void OnShow() override
    {
        SetVariable("flob.ls_adev", Device().GetDeviceName());
        SetVariable("flob.ls_ddev", " ");
        PresentMenu();
    }

    bool OnNext() override
    {
        // The five targets stand in radio button order; choice 5 returns to the menu of the single
        // activity.
        return JumpByChoice(TakeChoice(),
                            std::array{kActivityDevice, kEditButtons, kCopyButtons, kArrangeButtons, kTuneOneActivity});
    }
};

class Slide_0640 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    bool OnNext() override { return JumpToSlide(kMainMenu); }
};

// Pages that are only read.
using Slide_0820 = CWizardSlidePage;
using Slide_0840 = CWizardSlidePage;
using Slide_0850 = CWizardSlidePage;

} // namespace CWSlideListB

SlideEntries TuneUpMenuSlides()
{
    using namespace CWSlideListB;
    // The last three entries register the same base class under different numbers, so those pages
    // can differ only by Number().
    return {
        EntryFor<Slide_0600>(kTuneUpChoice, kAddStep),
        EntryFor<Slide_0640>(kClosing, kRemoteSettings),
        EntryFor<Slide_0670>(kTuneUp, kTuneActivities),
        EntryFor<Slide_0680>(kTuneActivities, kTuneOneActivity),
        EntryFor<Slide_0690>(kTuneOneActivity, kPowerReport),
        EntryFor<Slide_0750>(kTuneOneDevice, kPowerCheckByDownload),
        EntryFor<Slide_0820>(kDelaysDone, kManagedInputs),
        EntryFor<Slide_0840>(kAlmostDone, kAllDone),
        EntryFor<Slide_0850>(kAllDone, kAllDone + 10),
    };
}
