// Gives one device after another its code set, by brand and model.

#include "wizard/slides/slide_table.h"

#include <algorithm>

using Method = R2DKLDeviceEx::PreprogrammedMethod;

namespace {

// Boxes that merely ask for missing text carry this id, so that OnMessageBoxResult can tell their
// button from an answer to a "not found" box.
constexpr int kPleaseEnterBox = 0;
// It may equal the id above, because no slide compares a result with both.
constexpr int kNotConnectedBox = 0;
constexpr std::string_view kSetupNumberMark = "          #";

// The model field shows the setup number after the name.
CString WithoutSetupNumber(const CString& field)
{
    // Without the mark the index is negative and the piece cut out below is meaningless. That does
    // no harm, since the result depends on mark >= 0 as well.
    const int mark = field.Find(kSetupNumberMark);
    const CString digits = field.Mid(mark + static_cast<int>(kSetupNumberMark.size()));
    // FillModelField pads the number to three digits, so 7 is written as 007. "X1", the mark and
    // "007" give back "X1", while a tail of "7" or "12a" counts as part of the name and the field
    // is returned whole.
    const bool isNumber = digits.GetLength() >= 3 && digits.TrimmedLeft("0123456789").IsEmpty();
    return mark >= 0 && isNumber ? field.Left(mark) : field;
}

// A slide beside which the movie lists the devices and how far each has got.
class DeviceWalkSlide : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override { PresentWithProgress(); }

protected:
    // A new object is built around the Wizard at each call. What one call stores, such as the
    // brand name, is read back later through another object.
    CWDeviceManual Manual() const { return CWDeviceManual(Wizard()); }

    void PresentWithProgress(bool back = true) const
    {
        // Names and status go to the movie before Present, so that the slide comes up with its
        // list already filled.
        SetVariableDeviceNames(ListKind::Devices, true);
        SetVariableProgrammingStatus(ListKind::Devices);
        Present(back);
    }
};

} // namespace

namespace CWSlideListA {

class Slide_0130 : public DeviceWalkSlide {
public:
    using DeviceWalkSlide::DeviceWalkSlide;

    bool OnNext() override
    {
        // False leaves the step to the slide's default next, which the table below sets to kBrand.
        // True means that the slide has dealt with Next itself, here by staying put under the
        // error box.
        if (Devices().StartProgrammingDevice())
            return false;
        Box().Show({"Error", "There is no devcies to be pre-programmed"});
        return true;
    }
};

// Asks for the brand of the device whose turn it is. Next either takes the brand at once or opens
// a box whose button arrives later in OnMessageBoxResult, so m_typed and m_found carry both
// candidate names across that gap.
class Slide_0140 : public DeviceWalkSlide {
public:
    using DeviceWalkSlide::DeviceWalkSlide;

    void OnShow() override
    {
        // Slide_0170 reads this kind at the end of a device to choose between the next brand and
        // the next activity.
        Config().SetListKind(ListKind::Devices);
        // This picks the device that the rest of the walk works on, so it must run before the
        // brand list and the current name are fetched. When no device is left, the slide jumps on
        // without presenting itself.
        if (!Devices().SetUnprogrammedToNowProgramimg()) {
            JumpToSlide(slide::kDevicesDone);
            return;
        }
        SetVariable("flob.ls_blst", Manual().GetBrandList());
        Device().SetVariableCurrentDeviceName();
        SetVariable("flob.ls_bran", Manual().GetBrandName());
        // There is no way back into a device that is finished.
        constexpr std::array kEntrances{slide::kManagedInputs, slide::kMainMenu, slide::kWelcome, slide::kOpenFile};
        // Back is offered if the user came in through one of the four entrances. Arriving here
        // from the end of the previous device matches none of them, and the button stays off.
        PresentWithProgress(std::ranges::any_of(kEntrances, [&](int entrance) { return CameThrough(entrance, 2); }));
    }

    bool OnNext() override
    {
        m_typed = GetVariable("flob.ls_bran").Trimmed();
        const auto [name, exact] = Manual().SerachBrandName(m_typed);
        m_found = name;
        // The search above has run on an empty text too, so emptiness is tested before its answer
        // is looked at.
        if (m_typed.IsEmpty())
            Box().Show({"Brand Name", "\n    Please enter brand name", kPleaseEnterBox});
        else if (!exact)
            Box().ShowBrandNotFound(m_typed, m_found);
        else
            TakeBrand(m_found, Method::BrandAndModel);
        return true;
    }

    void OnMessageBoxResult(int button, int boxId) override
    {
        // Enter keeps the user's own spelling and gives up the database for this device. Continue
        // accepts the name that the search came up with and stays with the database.
        if (boxId != kPleaseEnterBox && button == box_result::kEnter)
            TakeBrand(m_typed, Method::EnteredCode);
        else if (boxId != kPleaseEnterBox && button == box_result::kContinue)
            TakeBrand(m_found, Method::BrandAndModel);
    }

private:
    void TakeBrand(const CString& brand, Method method)
    {
        // The method is kept on the device because the model slide is a new object: its
        // IsFromDatabase reads the choice from there.
        Device().SetPreprogrammedMethod(method);
        Manual().SetBrandName(brand);
        JumpToSlide(slide::kModel);
    }

    CString m_found;
    CString m_typed;
};

// Asks for the model in one of two modes, set by the brand slide. With BrandAndModel the name is
// looked up and the device programmed from the database; otherwise a name that isn't empty is
// accepted as typed and the code has to be found another way.
class Slide_0150 : public DeviceWalkSlide {
public:
    using DeviceWalkSlide::DeviceWalkSlide;

    void OnShow() override
    {
        Processor().CustomSlides().SetCustomSlide(nullptr);
        Device().SetVariableCurrentDeviceName();
        SetVariable("flob.ls_mlst", IsFromDatabase() ? Manual().GetModelList() : CString());
        if (IsFromDatabase())
            FillModelField();
        else
            SetVariable("flob.ls_mono", "");
        PresentWithProgress();
    }

    void OnCommand() override
    {
        // Controls other than the list's selection are ignored here.
        if (Control() != "_select")
            return;
        // The model is stored before the field is filled, since FillModelField reads the name and
        // the setup number back through Manual() and Device() and not from the argument.
        Manual().SetModelName(Arguments());
        FillModelField();
    }

    bool OnNext() override
    {
        // The field may still hold what FillModelField wrote, so the number has to go before the
        // name is searched for, or a known model would not match.
        m_typed = WithoutSetupNumber(GetVariable("flob.ls_mono")).Trimmed();
        if (m_typed.IsEmpty()) {
            Box().Show({"Model Name", "\n    Please enter model name", kPleaseEnterBox});
            return true;
        }
        // There is nothing to compare the name with in this mode, so the search and its "not
        // found" box are passed over.
        if (!IsFromDatabase()) {
            KeepModel();
            return JumpToSlide(slide::kSearchOrLearn);
        }
        const auto [name, exact] = Manual().SerachModelName(m_typed);
        m_found = name;
        if (exact)
            TakeModel();
        else
            Box().ShowModelNotFound(m_typed, m_found);
        return true;
    }

    void OnMessageBoxResult(int button, int boxId) override
    {
        // The "please enter" box falls through both branches, which leaves the user on the slide
        // to type a name.
        if (boxId != kPleaseEnterBox && button == box_result::kContinue) {
            TakeModel();
        } else if (boxId != kPleaseEnterBox && button == box_result::kEnter) {
            // From here on IsFromDatabase is false for this device. Coming back to the slide shows
            // an empty model list and an empty field.
            Device().SetPreprogrammedMethod(Method::EnteredCode);
            KeepModel();
            JumpToSlide(slide::kSearchOrLearn);
        }
    }

private:
    bool IsFromDatabase() const { return Device().GetPreprogrammedMethod() == Method::BrandAndModel; }

    void FillModelField()
    {
        const CString model = Manual().GetModelName();
        const int setupNumber = Device().GetPreProgramInfo().value_or(R2DKLDevice::PreProgramInfo()).setupNumber;
        // Model X1 with setup number 42 is shown as X1, the mark and 042; without a name or a
        // number the bare name is written. WithoutSetupNumber undoes this form, so the two must
        // change together.
        const bool numbered = !model.IsEmpty() && setupNumber != kNoSetupNumber;
        SetVariable("flob.ls_mono", numbered ? model + kSetupNumberMark + Format("%03d", setupNumber) : model);
        Movie().SetBatchComplete();
    }

    // A model that the database lacks is still what the user has: it names the device where a known one would.
    void KeepModel() const
    {
        if (!Manual().SetModelName(m_found))
            Device().SetPreprogrammedModelName(m_typed);
    }

    void TakeModel()
    {
        // The device is programmed only after the model has been accepted. A refusal at either
        // step leads to the search instead of ending the device's setup.
        if (Manual().SetModelName(m_found) && Device().DoPreprogramDevice())
            ContinueAfterDeviceSetup();
        else
            JumpToSlide(slide::kSearchOrLearn);
    }

    CString m_found;
    CString m_typed;
};

// Test the device now, or later?
class Slide_0160 : public DeviceWalkSlide {
public:
    using DeviceWalkSlide::DeviceWalkSlide;

    void OnShow() override
    {
        // The answer given for the previous device is preset, as testLater lives in the
        // configuration and not in the slide.
        SetVariableRadioButton(Config().testLater ? kLater : kNow);
        Movie().SetFlag("flob.ls_chek", Config().keepTestChoice != 0);
        PresentWithProgress();
    }

    bool OnNext() override
    {
        Config().keepTestChoice = Movie().GetFlag("flob.ls_chek") ? 1 : 0;
        Config().testLater = GetVariableRadioButton() == kLater;
        // Testing now takes precedence over the road. If the test is put off, a tune-up returns to
        // its activities, and otherwise the walk moves to the next device.
        if (!Config().testLater)
            StartDeviceTest();
        else if (Processor().memory.road == SlideMemory::Road::TuneUp)
            JumpToSlide(slide::kTuneActivities);
        else
            ContinueWithNextDevice();
        return true;
    }

    void OnMessageBoxResult(int button, int boxId) override
    {
        if (boxId != kNotConnectedBox)
            return;
        // Retry runs the connection check again, which may bring the same box back. Another button
        // ends this device untested.
        if (button == box_result::kRetry)
            StartDeviceTest();
        else
            FinishDevice();
    }

private:
    // The values are the radio buttons' numbers, which start at 1.
    enum { kLater = 1, kNow };

    void StartDeviceTest()
    {
        // When the check fails nothing jumps from here; the user's answer comes in through
        // OnMessageBoxResult.
        if (CheckConnected(CWMessageBox::Type::RetryTestLater))
            JumpBySameRoom(slide::kTestButtonsLive, slide::kTestButtonsByDownload);
    }
};

// Which device gets the volume keys of this device or activity?
class Slide_0170 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        m_devices = Devices().GetDeviceNameListEx2({.longNames = true});
        // The device that has the volume keys now is moved to the top of the choice.
        m_devices.MoveDataToTop(Device().GetPunchThrough(kVolumePunchThrough));
        Devices().SetVariableDeviceNames_Combo(m_devices);
        m_present = PresentTarget();
        SetVariable("flob.ls_deac", m_present.DeviceName());
        Device().SetVariableCurrentDeviceName();
        Present();
    }

    bool VetoLeave(Leaving leaving) override
    {
        // The choice is saved on the way out, and leaving is not prevented. Going to the main menu
        // or back drops it, an id of 0 or less is ignored, and an unchanged target is not written
        // again.
        const int chosen = m_devices.GetDataByString(GetVariable("flob.ls_devi"));
        if (leaving != Leaving::ToMain && leaving != Leaving::ToPrevious && chosen > 0 &&
            chosen != m_present.DeviceID())
            Device().SetPunchThrough(kVolumePunchThrough, true, chosen);
        return false;
    }

    bool OnNext() override
    {
        // This must be read before ClearHistory below, which wipes the steps that CameThrough
        // looks at.
        const bool fromActivity = CameThrough(slide::kActivityReview, 3);
        const CWDeviceProgram list(Wizard(), Config().GetListKind());
        list.SetCompleteProgrammingDevice();
        Config().ClearHistory();
        // With nothing left to program, the walk returns to the menu if it came from the activity
        // review and otherwise ends at the closing slide for activities. While something is left,
        // the list kind decides where the next round begins.
        if (!list.IsHasUnprogrammedDevice())
            return JumpToSlide(fromActivity ? slide::kMainMenu : slide::kActivitiesDone);
        return JumpToSlide(Config().GetListKind() == ListKind::Activities ? slide::kNextActivity : slide::kBrand);
    }

private:
    R2DKLDevice PresentTarget() const
    {
        // The first that exists wins: the device's own target, the usual audio or TV device, the
        // device it is linked to, and at last the device itself.
        const CWDevice device = Device();
        if (const R2DKLDevice target = File().GetDevice(device.GetPunchThrough(kVolumePunchThrough)))
            return target;
        const PunchThrough mode = Config().punchThrough;
        // A mode that names neither device gives id 0, and unless the file has such a device the
        // search goes on to the link.
        const int usualId = mode == PunchThrough::AudioDevice ? Config().audioDeviceId
                            : mode == PunchThrough::TvDevice  ? Config().tvDeviceId
                                                              : 0;
        if (const R2DKLDevice usual = File().GetDevice(usualId)) {
            // The usual device is stored at once, because VetoLeave skips a choice equal to
            // m_present. Without this, a user who leaves the preset as it is would save nothing.
            device.SetPunchThrough(kVolumePunchThrough, true, usualId);
            return usual;
        }
        const R2DKLDevice linked = File().GetDevice(device.GetDeviceLinkID());
        return linked ? linked : device;
    }

    CStringArrayEx m_devices;
    R2DKLDevice m_present;
};

class Slide_0180 : public DeviceWalkSlide {
public:
    using DeviceWalkSlide::DeviceWalkSlide;

    // The explicit jump is needed, as the default next of this slide in the table is
    // kSearchByLearning.
    bool OnNext() override { return JumpToSlide(slide::kMainMenu); }
};

} // namespace CWSlideListA

SlideEntries BrandAndModelSlides()
{
    using namespace CWSlideListA;
    using namespace slide;
    // In each row the first number is the slide's own and the second its default next.
    return {
        EntryFor<Slide_0130>(kDeviceOverview, kBrand),
        EntryFor<Slide_0140>(kBrand, kModel),
        EntryFor<Slide_0150>(kModel, kTestDecision),
        EntryFor<Slide_0160>(kTestDecision, kPunchThroughDevice),
        EntryFor<Slide_0170>(kPunchThroughDevice, kDevicesDone),
        EntryFor<Slide_0180>(kDevicesDone, kSearchByLearning),
    };
}
