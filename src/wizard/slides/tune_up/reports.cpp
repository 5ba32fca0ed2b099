// What is known of the devices' power, inputs and delays, and which of them need another look.

#include "wizard/slides/slide_table.h"

namespace {

// The devices that a report asks about; the remote follows no more than these.
constexpr int kCheckedRows = 20;

// A report on all devices, and a list from which one is picked to be set up again.
class ReportSlide : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnCommand() override
    {
        if (Control() == "li_sele" && !Arguments().IsEmpty())
            Pick(m_devices.GetDataByString(Arguments()));
    }

protected:
    // The movie starts with the first entry picked.
    void PresentReport(const CStringArrayEx& devices)
    {
        // Kept because OnCommand gets only the text of a row and needs this list to find the
        // device's id.
        m_devices = devices;
        Devices().SetVariableDeviceNames_Combo(m_devices);
        // Done before Present, so that the report text and the programming device are in place
        // when the slide appears.
        Pick(m_devices.GetDataAt(0));
        Present();
    }

    virtual void Pick(int deviceId)
    {
        // An id that finds no device leaves the programming device alone; the report is still
        // written.
        if (const R2DKLDevice device = File().GetDevice(deviceId))
            Wizard().SetProgrammingDevice(device);
        CString report = Heading();
        // The report covers the whole device group, whichever row was picked. Main devices are
        // skipped, and a device with an empty paragraph adds nothing.
        for (const R2DKLDeviceEx device : File().GetDevices(R2Torv::kGroupDevices))
            if (!device.IsDeviceMain())
                report += Paragraph(device).Replaced("%s", device.DeviceName());
        SetVariable("flob.ls_text", report);
        Movie().SetBatchComplete();
    }

    virtual CString Heading() const = 0;
    // With "%s" for the device's name.
    virtual CString Paragraph(const R2DKLDeviceEx& device) const = 0;

private:
    CStringArrayEx m_devices;
};

// Lists the devices, each with the answer "it works".
class DeviceCheckSlide : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

protected:
    void ShowDeviceRows() const
    {
        Devices().SetVariableDeviceNames(false);
        Movie().SetRows("flob.ls_sl", kSlotCount, [](int) { return "1"; });
    }

    // A device that is said not to work is set up again by the walk that follows.
    template <typename SetKnown>
    void StoreDeviceRows(SetKnown setKnown) const
    {
        // The row number is also the index into Devices(), so both must keep the same order.
        // Answers "1", "0" and an empty one mean that row 0 is stored as known, row 1 as not
        // known, and row 2 is left untouched.
        for (int row = 0; row < kCheckedRows; ++row)
            if (const CString answer = Movie().GetRow("flob.ls_sl", row); !answer.IsEmpty())
                setKnown(Devices().At(row), answer == "1");
    }
};

} // namespace

namespace CWSlideListB {

class Slide_0700 : public ReportSlide {
public:
    using ReportSlide::ReportSlide;

    void OnShow() override
    {
        CStringArrayEx devices = Devices().GetDeviceNameListEx2({.longNames = true});
        // PresentReport picks the top row, so this reopens the report on the device looked at
        // last.
        devices.MoveDataToTop(Processor().memory.lastReportedDeviceId);
        PresentReport(devices);
    }

private:
    void Pick(int deviceId) override
    {
        ReportSlide::Pick(deviceId);
        // PresentReport picks too, so showing the slide already stores an id. The check keeps an
        // id without a device out of the memory.
        if (File().IsExistingDevice(deviceId))
            Processor().memory.lastReportedDeviceId = deviceId;
    }

    CString Heading() const override { return "Power Methods:\r\r"; }

    CString Paragraph(const R2DKLDeviceEx& device) const override
    {
        const R2DKLMetadataPower power = device.GetPowerMetadata();
        // Has to be answered first, since the tests below are about the kind of commands there
        // are. A device named TV without any gives "TV has not created any POWER command",
        // indented by five spaces.
        if (power.GetCount() == 0)
            return "     %s has not created any POWER command\r\r";
        if (power.IsDiscrete())
            return "     %s is controlled by Discrete ON and OFF commands.\r\r";
        if (power.IsToggle())
            return "     %s is controlled by Single POWER commands.\r\r";
        // The last text is reached only when there are commands but none of the three kinds
        // applies.
        return power.IsMixed() ? "     %s is controlled by Discrete/ Single POWER commands.\r\r"
                               : "%s (ERROR 071).\r\r";
    }
};

class Slide_0710 : public ReportSlide {
public:
    using ReportSlide::ReportSlide;

    void OnShow() override
    {
        // The list spans all groups, so an activity can be picked as well; that is why OnNext
        // looks at the group.
        PresentReport(
            Devices().GetDeviceNameListEx2({.allGroups = true, .longNames = true, .managedInputsOnly = true}));
    }

    bool OnNext() override
    {
        const CWDevice device = Device();
        // Only a member of the device group with managed inputs goes on to kInputNames. Anything
        // else goes to kTuneActivities, and without a device the result is false and no jump is
        // made.
        const bool hasInputs = device.DeviceGroup() == R2Torv::kGroupDevices && device.IsManagedInputs();
        return device && JumpToSlide(hasInputs ? slide::kInputNames : slide::kTuneActivities);
    }

private:
    CString Heading() const override { return "Input Methods:\r\r"; }

    CString Paragraph(const R2DKLDeviceEx& device) const override
    {
        const R2DKLMetadataInputs inputs = device.GetInputsMetadata();
        // The empty text keeps this device out of the report altogether.
        if (!device.IsManagedInputs())
            return {};
        if (inputs.GetCount() == 0)
            return "     %s has not created any inputs\r\r";
        // Tested before the kinds, so a device whose method is in doubt reads as unknown even if
        // its commands are all discrete. Slide_0720 and Slide_0780 can put a device in this state.
        if (!inputs.IsKnownInputMethod())
            return "     %s Unknown input method.\r\r";
        if (inputs.IsDiscrete())
            return "     %s is controlled by Discrete Input commands.\r\r";
        if (inputs.IsToggle())
            return "     %s is controlled by Single Input commands.\r\r";
        return inputs.IsMixed() ? "     %s is controlled by Discrete/ Single Input commands.\r\r"
                                : "%s (ERROR 071).\r\r";
    }
};

// Which device is the TV, and which plays the sound?
class Slide_0720 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        // One list serves both columns, and OnNext reads the chosen row numbers as positions in
        // it, so it must not change while the slide is up.
        m_devices = Devices().GetDeviceNameListEx2({});
        ShowColumn("flob.ls_li", "flob.ls_left", Config().tvDeviceId);
        ShowColumn("flob.ls_ri", "flob.ls_rigt", Config().audioDeviceId);
        Present();
    }

    bool OnNext() override
    {
        Config().tvDeviceId = m_devices.GetDataAt(Movie().GetNumber("flob.ls_left"));
        Config().audioDeviceId = m_devices.GetDataAt(Movie().GetNumber("flob.ls_rigt"));
        const CWDevice tv = Processor().GetTVDevice();
        const CWDevice audio = Processor().GetAudioDevice();
        // Both devices lose their "known" mark, so the input report calls their method unknown, if
        // they have managed inputs, until it is set again.
        tv.GetInputsMetadata().SetKnownInputMethod(false);
        audio.GetInputsMetadata().SetKnownInputMethod(false);
        if (!tv && !audio)
            return JumpToSlide(slide::kTuneActivities);
        // The TV goes first; the audio device is taken only when there is no TV.
        Wizard().SetProgrammingDevice(tv ? tv : audio);
        return JumpToSlide(slide::kInputNames);
    }

private:
    void ShowColumn(std::string_view rows, const CString& choice, int chosenId) const
    {
        SetVariableArray(rows, kCheckedRows, m_devices.Texts());
        // Written after the array, which would otherwise overwrite it. With three devices, rows 0
        // to 2 hold their names and row 3 holds "<NONE>".
        SetVariable(RowVariable(rows, m_devices.GetCount()), "<NONE>");
        const auto row = m_devices.FindData(chosenId);
        // An id that isn't in the list clears the choice, so nothing is preselected. The optional
        // keeps that case apart from a match in row 0.
        SetVariable(choice, row ? Format("%d", *row) : CString());
    }

    CStringArrayEx m_devices;
};

// A preview with a fixed sample list.
class Slide_0730 : public DeviceCheckSlide {
public:
    using DeviceCheckSlide::DeviceCheckSlide;

    // StoreDeviceRows isn't called in this class, so answers given on the preview change nothing
    // in the devices.
    void OnShow() override
    {
        ShowDeviceRows();
        Device().SetVariableCurrentDeviceName();
        SetVariable("flob.ls_dlst",
                    "AUDIO - SONY AV Receiver (STR-DE485)|VCR - Samsung Combo VCR (SCV-13245)|TV - LG RN-21FD45");
        Present();
    }
};

using Slide_0740 = Slide_0730;

// Did each device go on or off? The user has sent the setup to the remote to find out.
class Slide_0760 : public DeviceCheckSlide {
public:
    using DeviceCheckSlide::DeviceCheckSlide;

    void OnShow() override
    {
        // Slide_0770 is the same class under the number for the live check, so only the number
        // tells whether sending has to be enabled.
        if (Number() == slide::kPowerCheckByDownload)
            Wizard().SetEnableToSendToRemote(true);
        ShowDeviceRows();
        Device().SetVariableCurrentDeviceName();
        Present();
    }

    bool OnNext() override
    {
        // Stored before the walk continues, because a "no" is what marks a device as one to be set
        // up again.
        StoreDeviceRows(
            [](const CWDevice& device, bool works) { device.GetPowerMetadata().SetKnownPowerOnOffMethod(works); });
        return ContinuePowerSetupEx();
    }
};

using Slide_0770 = Slide_0760;

// Is each device on the right input?
class Slide_0780 : public DeviceCheckSlide {
public:
    using DeviceCheckSlide::DeviceCheckSlide;

    void OnShow() override
    {
        ShowDeviceRows();
        // The live check, registered as Slide_0790, skips both steps and shows just the rows.
        if (Number() == slide::kInputCheckByDownload) {
            Wizard().SetEnableToSendToRemote(true);
            Device().SetVariableCurrentDeviceName();
        }
        Present();
    }

    bool OnNext() override
    {
        StoreDeviceRows(
            [](const CWDevice& device, bool works) { device.GetInputsMetadata().SetKnownInputMethod(works); });
        // Set before ContinueInputSetupEx, so that the walk starts in review mode.
        Processor().memory.programmingMode = ProgrammingMode::Review;
        return ContinueInputSetupEx();
    }
};

using Slide_0790 = Slide_0780;

// The first input and the timing of the TV and the audio device.
class Slide_0810 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        const CWDevice tv = Processor().GetTVDevice();
        const CWDevice audio = Processor().GetAudioDevice();
        const R2DKLMetadata tvOn = tv.GetPowerMetadata().GetPowerOnMetadata(false);
        const R2DKLMetadataInputs audioInputs = audio.GetInputsMetadata();
        SetVariable("flob.ls_inp1", FirstInput(tv));
        SetVariable("flob.ls_inp2", FirstInput(audio));
        // A delay that is not known is left as the movie has it.
        if (tvOn)
            SetVariable("flob.ls_del1", Seconds(tvOn.GetPowerOnOffDelay()));
        // The interstep delay is read only when the audio device has at least one input; otherwise
        // the second field stays as it is.
        if (audioInputs.GetCount() > 0)
            SetVariable("flob.ls_del2", Seconds(audioInputs.GetInterstepDelay()));
        Present();
    }

    bool OnNext() override { return JumpToSlide(slide::kTuneOneActivity); }

private:
    // Dividing by 1000.0 keeps the fraction. 1300 becomes " 1.3", padded to four characters, and
    // 12500 becomes "12.5".
    static CString Seconds(int milliseconds) { return Format("%4.1f", milliseconds / 1000.0); }

    static CString FirstInput(const CWDevice& device)
    {
        // A device without inputs gives an empty entry here, which is shown as "<n/a>".
        const R2DKLMetadata first = device.GetInputsMetadata().GetInputsMetadataAt(0);
        return first ? first.GetName() : "<n/a>";
    }
};

class Slide_0800 : public Slide_0810 {
public:
    using Slide_0810::Slide_0810;

    void OnShow() override
    {
        // The one thing that sets this page apart on show: sending is enabled before the shared
        // fields are filled.
        Wizard().SetEnableToSendToRemote(true);
        Slide_0810::OnShow();
    }

    bool OnNext() override
    {
        // Changes the movie's field only, on the way out; the delay in the device's metadata isn't
        // touched. The jump is left to the base class.
        SetVariable("flob.ls_del2", "1.3");
        return Slide_0810::OnNext();
    }
};

} // namespace CWSlideListB

SlideEntries ReportSlides()
{
    using namespace CWSlideListB;
    using namespace slide;
    // Three classes appear twice under an alias. Where the two pages of a pair must differ, the
    // class asks Number(), so a changed number here also changes behaviour.
    return {
        EntryFor<Slide_0700>(kPowerReport, kInputReport),
        EntryFor<Slide_0710>(kInputReport, kTvAndAudio),
        EntryFor<Slide_0720>(kTvAndAudio, kPowerPreview),
        EntryFor<Slide_0730>(kPowerPreview, kInputPreview),
        EntryFor<Slide_0740>(kInputPreview, kTuneOneDevice),
        EntryFor<Slide_0760>(kPowerCheckByDownload, kPowerCheckLive),
        EntryFor<Slide_0770>(kPowerCheckLive, kInputCheckByDownload),
        EntryFor<Slide_0780>(kInputCheckByDownload, kInputCheckLive),
        EntryFor<Slide_0790>(kInputCheckLive, kDelaysByDownload),
        EntryFor<Slide_0800>(kDelaysByDownload, kDelaysLive),
        EntryFor<Slide_0810>(kDelaysLive, kDelaysDone),
    };
}
