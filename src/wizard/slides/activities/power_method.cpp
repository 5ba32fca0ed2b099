// How a device is switched on and off, and whether that works.

#include "builder/meta_compiler.h"
#include "wizard/slides/methods.h"
#include "wizard/slides/slide_table.h"

namespace {

// Gives the button slides one way to reach and bind the power records, so that on and off are
// always named and stored alike.
class PowerButtonSlide : public ButtonChoiceSlide {
public:
    using ButtonChoiceSlide::ButtonChoiceSlide;

protected:
    R2DKLMetadataPower Power() const { return Device().GetPowerMetadata(); }

    // The remote picture, and the power-on record, made here when the device has none yet, for the buttons to go in.
    void ShowPowerButtons()
    {
        ShowButtons();
        Power().GetPowerOnMetadata(true);
    }

    // Creates the record if needed and names it on each call. Bind() clears the old action first,
    // so going back and pressing Next again doesn't add a second one.
    void BindPowerKey(bool on, const R2DKLButton& button) const
    {
        const R2DKLMetadata record = on ? Power().GetPowerOnMetadata(true) : Power().GetPowerOffMetadata(true);
        record.SetName(on ? "Power ON" : "Power OFF");
        Bind(record, button);
    }
};

// Asks whether switching the device worked.
class PowerTestSlide : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        Device().SetVariableCurrentDeviceName();
        Present();
    }

    // A pass is recorded before ContinuePowerSetup(), which looks for what is still open. A
    // failure leads to Slide_0420, where the way of pressing can be changed.
    void OnCommand() override
    {
        if (Control() == "cb_pass") {
            Device().GetPowerMetadata().SetKnownPowerOnOffMethod(true);
            ContinuePowerSetup();
        } else if (Control() == "cb_fail") {
            JumpToSlide(slide::kPowerPushType);
        }
    }
};

} // namespace

namespace CWSlideListA {

// Passes the user on to the next device whose power or inputs are still open.
class Slide_0370 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    // Nothing is presented here: the slide tries to hand the user on as soon as it opens.
    void OnShow() override { ContinuePowerSetup(); }

    // Choice 1 looks again for a device with open questions; any other choice only gives the note
    // and stays.
    bool OnNext() override
    {
        if (GetVariableRadioButton() == 1)
            return ContinuePowerSetup();
        ShowMissingCommandsNote(*this);
        return true;
    }

    // Goes by the answer alone and ignores which box gave it.
    void OnMessageBoxResult(int button, int) override
    {
        if (button == box_result::kOk)
            JumpToSlide(slide::kTuneUp);
    }
};

// One power button or two, and which switches on?
class Slide_0380 : public PowerButtonSlide {
public:
    using PowerButtonSlide::PowerButtonSlide;

    void OnShow() override
    {
        ShowPowerButtons();
        // No button is called so: the screen asks for one to be picked, even where one is bound already.
        SetVariable("flob.ls_bunm", "TEST");
        SetVariableRadioButton(Power().IsDiscrete() ? kTwoButtons : kOneButton);
        Present();
    }

    bool OnNext() override
    {
        const bool toggles = GetVariableRadioButton() == kOneButton;
        // The method is stored before the button is checked, so it is kept even if the user is
        // held here for want of a valid button.
        Power().SetPowerMethod(toggles ? R2Torv::kMethodToggle : R2Torv::kMethodDiscrete);
        const R2DKLButton button = RequireButtonNamedIn("flob.ls_bunm");
        if (!button)
            return true;
        // With one button, the same button goes into both the on and the off record and the slide
        // for the off button is passed over. With two, only the on record is filled here and
        // Slide_0390 asks for the other.
        BindPowerKey(true, button);
        if (!toggles)
            return JumpToSlide(slide::kPowerOffButton);
        BindPowerKey(false, button);
        return GoNextBySameRoom();
    }

private:
    enum { kOneButton = 1, kTwoButtons };
};

// Reached by the jump from Slide_0380 when on and off have buttons of their own; the on record has
// been bound there already.
class Slide_0390 : public PowerButtonSlide {
public:
    using PowerButtonSlide::PowerButtonSlide;

    void OnShow() override
    {
        ShowPowerButtons();
        Present();
    }

    bool OnNext() override
    {
        const R2DKLButton button = RequireButtonNamedIn("flob.ls_bunm");
        if (!button)
            return true;
        BindPowerKey(false, button);
        return GoNextBySameRoom();
    }
};

// Sends the on or off codes from the connected remote at once and leaves the verdict to the base
// class's buttons.
class Slide_0400 : public PowerTestSlide {
public:
    using PowerTestSlide::PowerTestSlide;

    void OnShow() override
    {
        SetVariable("flob.ls_btxt", "");
        PowerTestSlide::OnShow();
    }

    // The screen says whether the codes went, as the remote gives no sign of its own.
    void OnCommand() override
    {
        // Two buttons share this path: on is true for "cb_teon" and false for "cb_teof".
        // Everything else, including the verdict, goes to the base class.
        const bool on = Control() == "cb_teon";
        if (!on && Control() != "cb_teof")
            return PowerTestSlide::OnCommand();
        if (!CheckConnected())
            return;
        // A false result covers both a record with nothing to send and a remote that refused,
        // which is why the message names both.
        const bool sent = CWActionMetadata::TestPowerMetadata(Device().GetPowerMetadata(), on, LivePlayer(*this));
        SetVariable("flob.ls_btxt",
                    !sent ? "Nothing was sent: it has no codes for this yet, or the remote did not take them."
                    : on  ? "Sent the codes that switch it on."
                          : "Sent the codes that switch it off.");
    }
};

// How long the device needs after it was switched on.
class Slide_0405 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        if (Device()) {
            Device().SetVariableCurrentDeviceName();
            // Stored in milliseconds and shown in seconds with one decimal, so 1500 appears as
            // 1.5.
            SetVariable("flob.ls_dely", Format("%5.1f", static_cast<float>(PowerOn().GetPowerOnOffDelay() / 1000.0)));
        }
        Present();
    }

    // Saves the delay without ever holding the user back. Going to the next slide or jumping
    // elsewhere stores it; going back or leaving the wizard does not.
    bool VetoLeave(Leaving leaving) override
    {
        const CString typed = GetVariable("flob.ls_dely");
        // "1.5" becomes 1500 milliseconds, and ClampDelay() limits what is too small or too large.
        // An empty field keeps the stored delay instead of setting it to 0.
        if ((leaving == Leaving::ToNext || leaving == Leaving::Other) && !typed.IsEmpty())
            PowerOn().SetPowerOnOffDelay(ClampDelay(static_cast<float>(ToDouble(typed)) * 1000.0));
        return false;
    }

    // Jumps to the tuning of activities, as the slide listed after this one is a power test and
    // has no place on this path.
    bool OnNext() override { return JumpToSlide(slide::kTuneActivities); }

private:
    // Passing true makes the record if the device has none, so a delay can be stored before any
    // button is bound.
    R2DKLMetadata PowerOn() const { return Device().GetPowerMetadata().GetPowerOnMetadata(true); }
};

class Slide_0410 : public PowerTestSlide {
public:
    using PowerTestSlide::PowerTestSlide;

    void OnShow() override
    {
        // An earlier pass no longer counts once the test is opened again.
        Device().GetPowerMetadata().SetKnownPowerOnOffMethod(false);
        Device().SetVariableCurrentDeviceName();
        Present(true, true);
    }

    bool OnSend() override
    {
        // Without a connection nothing is built or sent. The build fills the file and its result
        // tells DownloadTest() whether there is something to send.
        if (R2DKLFile test; CheckConnected())
            DownloadTest(*this, test, CWActionMetadata::BuildPowerTestFile(test, Device().GetPowerMetadata()));
        return true;
    }
};

// The test failed: must the buttons be pressed differently?
class Slide_0420 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        Device().SetVariableCurrentDeviceName();
        for (const auto& [variable, record] : Records()) {
            const int type = record.GetPowerPushType();
            // Type 0 means nothing has been chosen yet and is shown as a single press. As
            // VetoLeave() stores what the screen holds, the record then gets kOnce even if the
            // user touches nothing.
            SetVariableInt(variable, type == 0 ? push_type::kOnce : type);
        }
        Present();
    }

    // Saves on every way out, back and exit included, and never refuses to leave.
    bool VetoLeave(Leaving) override
    {
        for (const auto& [variable, record] : Records())
            record.SetPowerPushType(Movie().GetNumber(variable));
        return false;
    }

    // One button returns to the choice of power buttons. The other postpones the matter, which
    // opens a box; the slide moves on when that box is closed.
    void OnCommand() override
    {
        if (Control() == "cb_star")
            JumpToSlide(slide::kPowerOnButton);
        else if (Control() == "cb_post")
            PostponePowerMethod(*this);
    }

    void OnMessageBoxResult(int, int) override { ContinuePowerSetup(); }
    bool OnNext() override { return GoNextBySameRoom(); }

private:
    // Ties each variable to its record in one place, so showing and saving can't mix up on and
    // off. Records that don't exist yet are made here.
    std::array<std::pair<const char*, R2DKLMetadata>, 2> Records() const
    {
        const R2DKLMetadataPower power = Device().GetPowerMetadata();
        return {{{"flob.ls_rbt1", power.GetPowerOnMetadata(true)}, {"flob.ls_rbt2", power.GetPowerOffMetadata(true)}}};
    }
};

} // namespace CWSlideListA

// Starts with the router and ends by pointing to the input names, since a device's inputs follow
// its power.
SlideEntries PowerSlides()
{
    using namespace CWSlideListA;
    using namespace slide;
    return {
        EntryFor<Slide_0370>(kPowerRouter, kPowerOnButton),
        EntryFor<Slide_0380>(kPowerOnButton, kPowerOffButton),
        EntryFor<Slide_0390>(kPowerOffButton, kPowerTestLive),
        EntryFor<Slide_0400>(kPowerTestLive, kPowerDelay),
        EntryFor<Slide_0405>(kPowerDelay, kPowerTestByDownload),
        EntryFor<Slide_0410>(kPowerTestByDownload, kPowerPushType),
        EntryFor<Slide_0420>(kPowerPushType, kInputNames),
    };
}
