// The road over the activities: which there are, which comes next, and what each is about.

#include "platform/prompts.h"
#include "wizard/model/device_array.h"
#include "wizard/slides/slide_table.h"

namespace {

// Breaks the line at the first blank after 48 characters.
CString WrapLines(const CString& text)
{
    constexpr int kLineLength = 48;
    CString wrapped;
    int counted = 0;
    for (const char character : text) {
        wrapped += character;
        // counted holds the characters since the last break, without this blank. A blank after
        // exactly 48 is therefore passed over, and one after 49 breaks the line and stays at its
        // end. Words are never cut, so a line can grow longer.
        if (character == ' ' && counted > kLineLength) {
            wrapped += '\n';
            counted = 0;
        } else {
            ++counted;
        }
    }
    return wrapped;
}

} // namespace

namespace CWSlideListA {

// Starts the road afresh.
class Slide_0290 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        // This happens on each showing, so coming back to this slide also discards the activities
        // that were set up since.
        Activities().DeleteAllActivities();
        Present();
    }
};

// Does the activity menu stay as it looks?
class Slide_0300 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        SetVariableRadioButton(kKeep);
        Activities().SetVariableMenuPicture();
        Present();
    }

    bool OnNext() override
    {
        // Any answer but kChange counts as keeping the look.
        if (GetVariableRadioButton() != kChange)
            return JumpToSlide(slide::kNextActivity);
        // Only the way to the themes needs this here, since Slide_0310 sets the list kind itself
        // when it is shown.
        Config().SetListKind(ListKind::Activities);
        return JumpToSlide(slide::kThemes);
    }

private:
    enum { kKeep = 1, kChange };
};

// Asks the same question as Slide_0300, whose OnShow and OnNext it inherits, and adds a control
// that leads to the slideshow.
class Slide_0305 : public Slide_0300 {
public:
    using Slide_0300::Slide_0300;

    void OnCommand() override
    {
        if (Control() == "cb_crea")
            JumpToSlide(slide::kSlideshow);
    }
};

// Introduces the next activity that is still to be set up.
class Slide_0310 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        Config().SetListKind(ListKind::Activities);
        // Picks the activity before any variable is filled, because the names, the status and the
        // introduction below depend on it. Slide_0340 comes back here after each finished
        // activity, and the round ends when there is none left to pick.
        if (!Activities().SetUnprogrammedToNowProgramimg()) {
            JumpToSlide(slide::kActivitiesDone);
            return;
        }
        SetVariableDeviceNames(ListKind::Activities, false);
        SetVariableProgrammingStatus(ListKind::Activities);
        Device().SetVariableCurrentDeviceName();
        SetVariable("flob.ls_txt1", Introduction());
        Present(false);
    }

    bool OnNext() override { return GoToActivitySetup(false); }
    // The answer is ignored: however the box was closed, the road goes on to the same slide.
    void OnMessageBoxResult(int, int) override { JumpToSlide(slide::kPowerRouter); }

private:
    CString Introduction() const
    {
        CStringArray unknown;
        // A device is listed when its inputs are managed but it has no input metadata. One such
        // device is enough to bring up the long text.
        for (const R2DKLDeviceEx& device : File().GetMenuDevices(ListKind::Devices))
            if (device.IsManagedInputs() && device.GetInputsMetadata().GetCount() == 0)
                unknown.push_back(device.DeviceName());
        if (unknown.empty())
            return WrapLines(Format("Next, you will select what components should be on, off, or left alone and what "
                                    "inputs need to be set for %s",
                                    Device().GetDeviceName().c_str()));
        // The paragraphs are wrapped one by one and joined afterwards, since WrapLines does not
        // start its count again at a line break that is already in the text.
        return Join({WrapLines(Format("Since some of your client's devices (%s) are not in the Metadatabase, you will "
                                      "need to specify the IR commands and METHODS you use to power on/off and/or "
                                      "select inputs.",
                                      Join(unknown, ", ").c_str())),
                     WrapLines("In the next series of steps you will be asked to describe what buttons you push to "
                               "operate these devices so that the QZ-520 can track and manage power on/off and inputs "
                               "selection when an activity button is pressed."),
                     WrapLines("After these questions are answered for each of the devices listed above, you will be "
                               "able to quickly setup automated activity macros for your client.")},
                    "\n\n");
    }
};

class Slide_0360 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        SetVariableDeviceNames(ListKind::Activities, true);
        SetVariableProgrammingStatus(ListKind::Activities);
        // Slides visited so far stop counting for checks such as the one in Slide_0330, which
        // looks for the tune-up slide in the history.
        Config().ClearHistory();
        Present(false, true);
    }

    bool OnNext() override { return JumpToSlide(slide::kMainMenu); }
};

} // namespace CWSlideListA

namespace CWSlideListB {

class Slide_0560 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        // Slide_0330 reads this at its end: left at TuneUp, it would send the user to the tune-up
        // slide instead of the review.
        Processor().memory.programmingMode = ProgrammingMode::FirstSetup;
        Config().SetListKind(ListKind::Activities);
        m_list.UpdateDeviceList(Activities());
        Present();
    }

    void OnCommand() override
    {
        // Entries added here gather in m_list; OnNext applies them.
        if (Control() == "cb_demo")
            ShowSystemMovie("What is an Activity.swf");
        else if (Control() == "cb_addb")
            m_list.AddEntry(Arguments());
    }

    bool OnNext() override
    {
        Wizard().SetEnableToSendToRemote(true);
        m_list.ApplyDeviceList();
        // None also stands for a question not yet asked, so a user whose setting is None gets to
        // the punch-through slide each time.
        const bool asked = Config().punchThrough != PunchThrough::None;
        return JumpToSlide(asked ? slide::kNextActivity : slide::kPunchThroughMode);
    }

private:
    CDeviceArray m_list{Wizard()};
};

// Which device does the activity operate?
class Slide_0570 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        Device().SetVariableCurrentDeviceName();
        m_devices = Devices().GetDeviceNameListEx2({.longNames = true});
        const int linkedId = Device().GetDeviceLinkID();
        // Without a link yet, the first device of the list is described as a suggestion; an empty
        // list gives -1.
        const CWDevice present(Wizard(), linkedId > 0 ? linkedId : m_devices.GetDataAt(0));
        // The blank entry carries -1, the same number that GetDataByString gives for an unknown
        // text, so ApplySelectedDevice refuses both with one test.
        m_devices.Add(" ", -1);
        Devices().SetVariableDeviceNames_Combo(m_devices);
        SetVariable("flob.ls_deac", present ? GetDeviceDescription(present) : "{no assigned yet}");
        Present();
    }

    bool VetoLeave(Leaving leaving) override
    {
        // The choice is stored as part of this question. Going back or leaving the wizard ends the
        // test early, so neither stores anything nor demands a choice; other ways out are blocked
        // until a device is chosen.
        return leaving != Leaving::ToPrevious && leaving != Leaving::ToExit && !ApplySelectedDevice();
    }

    bool OnNext() override
    {
        // A visit that began at the tune-up slide returns there, and the setup road goes on with
        // the activity.
        return CameThrough(slide::kTuneActivities, 3) ? JumpToSlide(slide::kTuneActivities) : GoToActivitySetup(false);
    }

private:
    bool ApplySelectedDevice()
    {
        // Looks the text up in the list that OnShow built, so the combo box and m_devices must
        // hold the same names.
        const int chosen = m_devices.GetDataByString(GetVariable("flob.ls_devi"));
        if (chosen < 0) {
            MessageBox("Please select a device");
            return false;
        }
        // Setting the activity up from the device that it has would only throw away its edited buttons.
        if (chosen != Device().GetDeviceLinkID())
            CDeviceArray(Wizard()).AddCategoryActivity(CWDevice(Wizard(), chosen), Device());
        return true;
    }

    CStringArrayEx m_devices;
};

} // namespace CWSlideListB

SlideEntries ActivityListSlides()
{
    using namespace CWSlideListA;
    using namespace CWSlideListB;
    using namespace slide;
    // The second id is not always where Next leads: the entry of kActivityLook names
    // kActivityLookWithPhotos, while OnNext of Slide_0300 jumps to kNextActivity or kThemes.
    return {
        EntryFor<Slide_0290>(kActivityStart, kActivityLook),
        EntryFor<Slide_0300>(kActivityLook, kActivityLookWithPhotos),
        EntryFor<Slide_0305>(kActivityLookWithPhotos, kNextActivity),
        EntryFor<Slide_0310>(kNextActivity, kActivityPower),
        EntryFor<Slide_0360>(kActivitiesDone, kPowerRouter),
        EntryFor<Slide_0560>(kActivityList, kActivityDevice),
        EntryFor<Slide_0570>(kActivityDevice, kEditButtons),
    };
}
