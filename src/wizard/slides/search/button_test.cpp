// Tests the device's buttons on the remote, and teaches it those that did not work.

#include "wizard/model/texts.h"
#include "wizard/slides/overrides.h"
#include "wizard/slides/search/learning.h"
#include "wizard/slides/slide_table.h"

#include <set>

using namespace box_result;

namespace {

constexpr int kNotConnectedBox = 0;
constexpr int kStartOverBox = 1;

bool IsOnTuneUpRoad(const CWizardSlidePage& page)
{
    return page.Processor().memory.road == SlideMemory::Road::TuneUp;
}

// A button is to be taught while it is marked as one that did not work and has learned no signal. So the teaching
// screen's cross says, and so the remote asks, however the screen was reached. A code of a set that it keeps does
// not take it out: that was what did not work.
bool IsToBeTaught(const R2DKLButton& button)
{
    return button.IsBadMarked() && !button.GetBeforeActionList(false).HasLearnedData();
}

} // namespace

namespace CWSlideListA {

// The user points the device's own remote control at this one, and it learns the buttons that did not work.
class Slide_0250 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        m_learning = std::make_unique<CUsbLearning>(
            MakeLearning(*this, [this](int button, const PulseTrain& signal) { return OnLearned(button, signal); }));
        SetVariableRemotePicture(Device(), m_names);
        ShowMarks();
        PrepareLearning();
        PassOverUnlearnableKeys();
        Present();
        PrepareLearning();
    }

    void OnCommand() override
    {
        if (Control().IsEmpty() && !Arguments().IsEmpty())
            m_learning->SelectButton(ToInt(Arguments().str()));
    }

    void OnTimer() override
    {
        if (m_learning)
            m_learning->OnTimer();
    }

    void OnMessageBoxResult(int button, int boxId) override
    {
        if (boxId == box_id::kLearningNotConnected && button == kRetry)
            m_learning->ResetUsbLink();
    }

    bool OnNext() override
    {
        if (IsOnTuneUpRoad(*this))
            return JumpToSlide(slide::kTestDecision);
        return ContinueAfterDeviceSetup();
    }

    // The marks go with the screen, so that they do not carry into the next one. Saving, sending and the question
    // whether to exit leave the screen on show, and its crosses with it.
    bool VetoLeave(Leaving leaving) override
    {
        if (leaving != Leaving::Other && leaving != Leaving::ToExit)
            Movie().SetRows("flob.ls_ba", kButtonIndexCount, [](int) { return ""; });
        return false;
    }

private:
    // A key's mark is "0", a cross, while its button is to be taught, "1" otherwise, and "2" where there is no button.
    // Choosing a key changes none: only the button that it shows does.
    CString MarkOf(int index) const
    {
        const R2DKLButton button = Device().GetButtonByWizardButtonIndex(index, false);
        return !button ? "2" : IsToBeTaught(button) ? "0" : "1";
    }

    void ShowMarks() const
    {
        Movie().SetRows("flob.ls_ba", kButtonIndexCount, [&](int index) { return MarkOf(index); });
    }

    void PrepareLearning()
    {
        const CWDevice device = Device();
        m_learning->Prepare([&](int index) { return IsToBeTaught(device.GetButtonByWizardButtonIndex(index, false)); });
    }

    // A key that was found to be one that cannot be learned is not listened for unless it is clicked: its button keeps
    // its cross, and the remote begins with the first of the others.
    void PassOverUnlearnableKeys()
    {
        const CWDevice device = Device();
        for (int index = 0; index < CUsbLearning::kSlotCount; ++index)
            if (m_learning->GetSlotState(index) == CUsbLearning::SlotState::ToLearn &&
                IsKnownUnlearnable(*this, device.GetButtonByWizardButtonIndex(index, false)))
                m_learning->SetSlotState(index, CUsbLearning::SlotState::Failed);
    }

    CUsbLearning::Taken OnLearned(int index, const PulseTrain& signal)
    {
        const CUsbLearning::Taken taken = StoreLearnedSignal(*this, index, signal);
        Movie().SetVariable(Format("flob.ls_ba%02d", index), MarkOf(index));
        return taken;
    }

    std::unique_ptr<CUsbLearning> m_learning;
    CFunctionNameHandler m_names;
};

// The same, on the way from tune-up: the question whether to test comes next, and knows where from.
class Slide_0255 : public Slide_0250 {
public:
    using Slide_0250::Slide_0250;

    void OnShow() override
    {
        Processor().CustomSlides().SetCustomSlide(std::make_unique<CCustomSlides::CCustom_FC005C_0016_FromSL025B>());
        Slide_0250::OnShow();
    }
};

// The user tries each button on the device and marks those that did not work.
class Slide_0260 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        SetVariable("flob.ls_dvth", Devices().GetThemeName());
        SetVariable("flob.ls_acth", CWDeviceProgram(Wizard(), ListKind::Activities).GetThemeName());
        const CWDevice device = Device();
        m_backup.Backup(device);
        ShowNames(device);
        ClearVariableBadMarks();
        Present();
    }

    void OnCommand() override
    {
        if (Control() == "cb_star")
            Box().Show({.text = Format("Are you sure you want to Erase and Discard all your work on %s?",
                                       Device().GetDeviceName().c_str()),
                        .id = kStartOverBox,
                        .buttons = {{"Start Over", kOk}, {"Cancel", kCancel}}});
        if (Control() == "ls_buno")
            TestButton();
        if (Control() == "ls_deln")
            TakeFunctionAway();
    }

    void OnMessageBoxResult(int button, int boxId) override
    {
        if (button != kOk || boxId != kStartOverBox)
            return;
        const CWDevice device = Device();
        m_backup.Restore(device);
        if (device) {
            device.SetVariableThemeName();
            device.SetVariableCurrentDeviceName();
            device.SetVariableFunctionNames91(true);
            device.SetVariableFunctionIcons(true);
        }
        if (IsOnTuneUpRoad(*this))
            JumpToSlide(slide::kEditButtons);
        else
            GoToSlide(Number());
    }

    bool OnNext() override
    {
        const CWDevice device = Device();
        device.GetVariableFunctionNamesEx(kButtonIndexCount);
        // The buttons to teach are those marked here, and no more: one left untaught on an earlier visit of the
        // teaching screen and not marked here is not asked for again.
        device.ButtonsBadmark(false);
        if (device.GetVariableBadMark() > 0)
            return JumpToSlide(slide::kLearnButtons);
        if (IsOnTuneUpRoad(*this))
            return JumpToSlide(slide::kTuneActivities);
        if (Config().punchThrough == PunchThrough::ChosenEach)
            return JumpToSlide(slide::kPunchThroughDevice);
        return ContinueWithNextDevice();
    }

protected:
    virtual void ShowNames(const CWDevice& device) { SetVariableRemotePicture(device, m_names); }

private:
    void TestButton()
    {
        if (!IsConnected()) {
            Box().Show({"Not Connected", GetConnectionHelpText(), kNotConnectedBox});
            return;
        }
        const R2DKLButton button = Device().GetButtonByWizardButtonIndex(Arguments(), false);
        if (!button)
            return;
        if (!button.GetBeforeActionList(false).HasIRCode()) {
            Box().ShowNotice(WhyNoCode(button, ToInt(Arguments().str())));
            return;
        }
        Connection().SendButtonIRCodes(button);
    }

    // A button without a code sends nothing: one whose function was taken away here, one whose signal a learned
    // button could not hold, or one marked on an earlier try and not taught since.
    CString WhyNoCode(const R2DKLButton& button, int index) const
    {
        const CString name = button.ButtonName();
        if (m_takenAway.contains(index))
            return Format("%s does nothing now: you took its function away, so nothing was sent. To give it back, "
                          "click Start over: it undoes every change to your %s since this screen was shown.",
                          name.c_str(), Device().GetDeviceName().c_str());
        const auto refusal = RefusalOf(*this, button);
        if (refusal == LearnedRecord::Refusal::TooManyLengths)
            return Format("%s has no code, so nothing was sent. The key of your old remote control cannot be learned: "
                          "its signal has more different lengths than a learned button can hold, and pressing it "
                          "again sends the same signal.",
                          name.c_str());
        if (refusal == LearnedRecord::Refusal::FirstFrameTooLong)
            return Format("%s has no code, so nothing was sent. The key of your old remote control cannot be learned: "
                          "even its briefest press sends more than a learned button keeps.",
                          name.c_str());
        if (refusal == LearnedRecord::Refusal::TooLong)
            return Format("%s has no code, so nothing was sent. The signal that the remote heard for it was too long "
                          "for a learned button, and a shorter press may fit: mark it as a button that did not work, "
                          "and when the remote learns it, press the key only briefly.",
                          name.c_str());
        return Format("%s has no code yet, so nothing was sent. Mark it as a button that did not work, and the remote "
                      "will learn it from your old remote control.",
                      name.c_str());
    }

    // A hard key keeps its place, with its default name; a button of the display goes altogether. The picture is
    // written anew, so that Next does not bring a button of the display back by the name that it showed.
    void TakeFunctionAway()
    {
        const CWDevice device = Device();
        const R2DKLButton button = device.GetButtonByWizardButtonIndex(Arguments(), false);
        if (!button)
            return;
        const auto hasFunction = [&] {
            return button.GetBeforeActionList(false).GetCount() > 0 || button.GetAfterActionList(false).GetCount() > 0;
        };
        const bool had = hasFunction();
        ResetOrDeleteButton(button);
        if (had && button && !hasFunction())
            m_takenAway.insert(ToInt(Arguments().str()));
        ShowNames(device);
    }

    CDeviceBackup m_backup;
    CFunctionNameHandler m_names;
    // The wizard indexes of the keys whose function was taken away since the screen was shown, which Start over
    // gives back.
    std::set<int> m_takenAway;
};

// The same, with the names of all buttons as the remote shows them.
class Slide_0270 : public Slide_0260 {
public:
    using Slide_0260::Slide_0260;

protected:
    void ShowNames(const CWDevice& device) override { SetVariableRemotePicture(device); }
};

// From the devices to the activities.
class Slide_0280 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        Config().SetListKind(ListKind::Activities);
        Present();
    }

    bool OnNext() override
    {
        Config().SetListKind(ListKind::Activities);
        return false;
    }
};

} // namespace CWSlideListA

SlideEntries ButtonTestSlides()
{
    using namespace CWSlideListA;
    using namespace slide;
    return {
        EntryFor<Slide_0250>(kLearnButtons, kRelearnButtons),
        EntryFor<Slide_0255>(kRelearnButtons, kTestButtonsLive),
        EntryFor<Slide_0260>(kTestButtonsLive, kTestButtonsByDownload),
        EntryFor<Slide_0270>(kTestButtonsByDownload, kActivityRoad),
        EntryFor<Slide_0280>(kActivityRoad, kActivityStart),
    };
}
