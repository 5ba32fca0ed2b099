// Trying out whether a device's inputs are selected correctly.

#include "wizard/slides/methods.h"
#include "wizard/slides/slide_table.h"

namespace {

// Only "cb_pass" and "cb_fail" lead on from here.
class InputTestSlide : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    // A pass settles the input method before moving on, since the next step is chosen from what is
    // still open. A failure leaves the method unsettled and asks what to do about it.
    void OnCommand() override
    {
        if (Control() == "cb_pass") {
            Inputs().SetKnownInputMethod(true);
            ContinueByProgrammingMode();
        } else if (Control() == "cb_fail") {
            JumpToSlide(slide::kInputTestFailed);
        }
    }

    bool OnNext() override { return true; }

protected:
    R2DKLMetadataInputs Inputs() const { return Device().GetInputsMetadata(); }
};

} // namespace

namespace CWSlideListB {

class Slide_0530 : public InputTestSlide {
public:
    using InputTestSlide::InputTestSlide;

    void OnShow() override
    {
        // Opening the test takes back an earlier pass, so the method counts as known only after
        // "cb_pass" is pressed again.
        Inputs().SetKnownInputMethod(false);
        CWActionMetadata::RestartTest(Inputs());
        Device().SetVariableCurrentDeviceName();
        Device().SetVariableMetaInputs();
        SetVariable("flob.ls_btxt", "Ready");
        SetVariableInt("flob.ls_dely", Inputs().GetInterstepDelay());
        Present();
    }

    void OnCommand() override
    {
        // Runs on every command, so a test started now already uses the delay that stands in the
        // field, and a pass or failure doesn't lose it.
        StoreInterstepDelay(*this);
        if (Control() == "li_sele")
            m_selected = ToInt(Arguments());
        else if (Control() == "cb_test")
            TestSelectedInput();
        else
            InputTestSlide::OnCommand();
    }

    // Answers the box that CheckConnected() can open. A retry starts from the top and checks the
    // connection again.
    void OnMessageBoxResult(int button, int) override
    {
        if (button == box_result::kRetry)
            TestSelectedInput();
    }

    // Counts down the busy display. From 3, the first two ticks leave 2 and 1, and the third
    // reaches 0 and shows "Ready"; at 0 ticks are ignored.
    void OnTimer() override
    {
        if (m_busyTicks == 0 || --m_busyTicks > 0)
            return;
        SetVariable("flob.ls_btxt", "Ready");
        Movie().SetBatchComplete();
    }

private:
    void TestSelectedInput()
    {
        constexpr int kSettlingTime = 500;
        constexpr int kBusyTicks = 3;
        if (!CheckConnected(CWMessageBox::Type::RetryCancel))
            return;
        if (m_selected < 0)
            return ShowMessageBox("\n\n   Please select a input");
        SetVariable("flob.ls_btxt", "Busy Sending Now");
        // The busy text is sent off before the test, because the sending and the sleep after it
        // hold up this slide.
        Movie().SetBatchComplete();
        CWActionMetadata::TestMetadata(Inputs(), m_selected, LivePlayer(*this));
        Clock::Get().Sleep(kSettlingTime);
        m_busyTicks = kBusyTicks;
    }

    // The chosen row, counted from 0; -1 means none has been chosen yet.
    int m_selected = -1;
    int m_busyTicks = 0;
};

// Tests by download instead of live; the verdict still comes through the base class's two buttons.
class Slide_0540 : public InputTestSlide {
public:
    using InputTestSlide::InputTestSlide;

    void OnShow() override
    {
        Inputs().SetKnownInputMethod(false);
        Device().SetVariableCurrentDeviceName();
        Present(true, true);
    }

    bool OnSend() override
    {
        // The file is built only with a connection. Building comes before DownloadTest() is
        // entered, so that function receives the filled file and whether the build worked.
        if (R2DKLFile test; CheckConnected())
            DownloadTest(*this, test, CWActionMetadata::BuildMetadataTestFile(test, Inputs()));
        return true;
    }
};

// The test failed.
class Slide_0550 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        Device().SetVariableCurrentDeviceName();
        SetVariableRadioButton(kTryAgain);
        Present();
    }

    // Trying again moves on at once, while postponing opens a box first and moves on from
    // OnMessageBoxResult(). True keeps the wizard from taking its own step as well.
    bool OnNext() override
    {
        if (GetVariableRadioButton() == kTryAgain) {
            Device().GetInputsMetadata().SetKnownInputMethod(false);
            ContinueByProgrammingMode();
        } else if (GetVariableRadioButton() == kPostpone) {
            PostponeInputMethod(*this);
        }
        return true;
    }

    // The answer doesn't matter: closing the box is enough to go on.
    void OnMessageBoxResult(int, int) override { ContinueByProgrammingMode(); }

private:
    enum { kTryAgain = 1, kPostpone };
};

} // namespace CWSlideListB

// Lists the live test, the test by download and the slide for a failed test, in that order.
SlideEntries InputTestSlides()
{
    using namespace CWSlideListB;
    using namespace slide;
    return {
        EntryFor<Slide_0530>(kInputTestLive, kInputTestByDownload),
        EntryFor<Slide_0540>(kInputTestByDownload, kInputTestFailed),
        EntryFor<Slide_0550>(kInputTestFailed, kActivityList),
    };
}
