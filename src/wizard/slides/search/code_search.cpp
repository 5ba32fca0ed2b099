// Finds a device's code set by learning a few of its signals, or readies it to be set up button by button.

#include "wizard/slides/search/learning.h"

#include "link/usb_functions.h"
#include "wizard/model/remote_file.h"
#include "wizard/model/texts.h"
#include "wizard/slides/slide_table.h"

#include <utility>

using Method = R2DKLDeviceEx::PreprogrammedMethod;
using namespace box_result;

namespace {

constexpr int kMostListed = 10;
constexpr int kListWidth = 20;
constexpr int kOwnBox = 0;
constexpr int kTuneUpNoteBox = 1;
// Slide 0190 learns five buttons, in the order of its list.
constexpr int kSearchButtonCount = 5;
constexpr std::array<const char*, kSearchButtonCount> kSearchButtons{"POWER ON", "CH+", "VOL+", "1", "UP"};

// The learning object's box when the remote is not plugged in.
void ShowLearningNotConnected(CWMessageBox& box)
{
    box.Show({"Not Connected",
              "1. Check cable is plugged in securely\n\n2. Your remote must have batteries in it",
              box_id::kLearningNotConnected,
              {{"Retry", kRetry}, {"Cancel", kCancel}}});
}

// A code of the database, as a code set gives it, on any button; a learned one is no set's.
bool HoldsCodeOfASet(const R2DKLDevice& device)
{
    for (const R2DKLPage& page : device.GetPages(true))
        for (const R2DKLButton& button : page.GetButtons())
            for (const R2DKLAction& action : button.GetBeforeActionList(false).GetActions())
                if (action.GetType() == R2Torv::ActionType::IRCode && action.GetIRCode().IsPrep44())
                    return true;
    return false;
}

// Takes a code set's codes off the device. Where it holds any, its pages go back to the defaults, and each button
// that learned a signal gets it back in its place.
void DropCodeSet(const R2DKLDevice& device)
{
    if (!HoldsCodeOfASet(device))
        return;
    CDeviceBackup before;
    before.Backup(device);
    ResetDevicePages(device);
    for (const R2DKLPage& page : before.Copy().GetPages(true))
        for (const R2DKLButton& button : page.GetButtons())
            if (button.GetBeforeActionList(false).HasLearnedData())
                button.CopyTo(EnsureButton(device, {page.PageID(), button.Address().buttonId}));
}

} // namespace

CUsbLearning MakeLearning(const CWizardSlidePage& page,
                          std::function<CUsbLearning::Taken(int, const PulseTrain&)> learned)
{
    return CUsbLearning(page.Movie(), {
                                          .usb = [&page] { return &page.Connection().Usb(); },
                                          .showNotConnected = [&page] { ShowLearningNotConnected(page.Box()); },
                                          .showProblem = [&page](const CString& text) { page.Box().ShowNotice(text); },
                                          .busy = [&page] { return page.Box().IsOpen(); },
                                          .learned = std::move(learned),
                                      });
}

namespace CWSlideListA {

// Learn, or enter a code?
class Slide_0220 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        SetVariableRadioButton(kLearn);
        Present();
    }

    bool OnNext() override
    {
        return JumpToSlide(GetVariableRadioButton() == kLearn ? slide::kSearchByLearning : slide::kButtonNames);
    }

private:
    static constexpr int kLearn = 1;
};

// Learns a few signals of the old remote control, then looks for code sets that send them.
class Slide_0190 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        m_learning = std::make_unique<CUsbLearning>(
            MakeLearning(*this, [this](int button, const PulseTrain& signal) { return OnLearned(button, signal); }));
        Processor().Scanner().ClearAll();
        SetVariable("flob.ls_blst", Join(CStringArray(kSearchButtons.begin(), kSearchButtons.end()), "|"));
        Device().SetVariableCurrentDeviceName();
        ClearLearned();
        PrepareLearning();
        Present();
        PrepareLearning();
        m_paused = false;
    }

    void OnTimer() override
    {
        if (!m_learning || m_paused)
            return;
        m_learning->OnTimer();
        // A button that was given up is shown so, so that the search does not go on without it unseen; one whose
        // signal is kept stays learned.
        for (int row = 0; row < kSearchButtonCount; ++row)
            if (m_learning->GetSlotState(row) == CUsbLearning::SlotState::Failed && m_learned[row] == kToLearn) {
                m_learned[row] = kGivenUp;
                SetVariable("flob.ls_rlst", Join(m_learned, "|"));
            }
    }

    bool OnNext() override
    {
        m_paused = true;
        CCDbScanResult result;
        Processor().Scanner().DoScan(result);
        if (result.GetCount() > 0)
            return false;
        m_noMatchOpen = true;
        Box().ShowMessage(CWMessageBox::Type::OkCancel, "\nNo found similar device on our database", "<MODEL> Wizard",
                          kOwnBox, "Retry", "I will do learning");
        return true;
    }

    void OnMessageBoxResult(int button, int boxId) override
    {
        m_paused = false;
        if (boxId == box_id::kLearningNotConnected) {
            if (button == kCancel)
                LearnButtonByButton();
            else if (button == kRetry)
                m_learning->ResetUsbLink();
            return;
        }
        if (boxId != kOwnBox || !std::exchange(m_noMatchOpen, false))
            return;
        if (button != kOk)
            return LearnButtonByButton();
        for (int row = 0; row < kSearchButtonCount; ++row)
            SetVariable("flob.ls_retn", " ");
        Processor().Scanner().ClearAll();
        ClearLearned();
        for (int row = 0; row < kSearchButtonCount; ++row)
            m_learning->SetSlotState(row, CUsbLearning::SlotState::ToLearn);
        // The search starts over from its first button, which has its whole half minute: the time that the box
        // stood open counts for none.
        m_learning->SelectButton(0);
    }

private:
    void ClearLearned()
    {
        m_learned.assign(kSearchButtonCount, kToLearn);
        Processor().memory.heardInSearch.erase(Device().DeviceID());
        SetVariable("flob.ls_rlst", Join(m_learned, "|"));
    }

    void PrepareLearning()
    {
        m_learning->Prepare([](int) { return false; });
        for (int button = 0; button < CUsbLearning::kSlotCount; ++button)
            if (m_learning->GetSlotState(button) == CUsbLearning::SlotState::Untouched)
                m_learning->SetSlotState(button, button < kSearchButtonCount ? CUsbLearning::SlotState::ToLearn
                                                                             : CUsbLearning::SlotState::None);
    }

    // A signal without a frame is of no use to the search. One that a learned button cannot hold still serves it, and
    // is named once the search is done with.
    CUsbLearning::Taken OnLearned(int button, const PulseTrain& signal)
    {
        if (button < 0 || button >= static_cast<int>(m_learned.size()) || !Processor().Scanner().AddLearned(signal))
            return CUsbLearning::Taken::OfNoUse;
        m_learned[button] = kLearned;
        Processor().memory.heardInSearch[Device().DeviceID()][kSearchButtons[button]] = signal;
        SetVariable("flob.ls_rlst", Join(m_learned, "|"));
        return CUsbLearning::Taken::Kept;
    }

    void LearnButtonByButton()
    {
        Device().SetPreprogrammedMethod(Method::ButtonByButton);
        KeepWhatTheSearchHeard(*this);
        JumpToSlide(slide::kButtonNames);
    }

    // Of each row of the list: "0" still to be learned, "1" learned, "2" given up.
    static constexpr const char* kToLearn = "0";
    static constexpr const char* kLearned = "1";
    static constexpr const char* kGivenUp = "2";

    std::unique_ptr<CUsbLearning> m_learning;
    CStringArray m_learned;
    bool m_paused = false;
    bool m_noMatchOpen = false;
};

// The code sets that the learned signals may come from. Pressing a button of the picture tries the marked set on the
// device. The device itself takes a set only when the user picks one, or goes on with one marked; back, or on with
// none, it keeps what it had.
class Slide_0200 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        Devices().SetVariableTheme_Devices();
        m_before.Backup(Device());
        FillCodeList();
        SetVariableRemotePicture(Shown());
        Present();
    }

    void OnCommand() override
    {
        if (Arguments().IsEmpty())
            return;
        if (Control() == "rb_sele")
            m_picked |= Choose(ToInt(Arguments().str()));
        else if (Control() == "cb_butn")
            TestButton(Arguments());
    }

    bool OnBack() override
    {
        UndoPicks();
        return false;
    }

    bool OnNext() override
    {
        if (const auto chosen = ChosenEntry()) {
            if (!HoldsEntry(*chosen))
                Choose(*chosen);
            return JumpToSlide(slide::kTestDecision);
        }
        // Every set was turned down: the device keeps none of them, nor the class of one, but each button that was
        // taught keeps what it learned; what the search heard goes on its own buttons.
        UndoPicks();
        if (const CWDevice device = Device()) {
            DropCodeSet(device);
            const int ownClass = device.GetCatetoryGroupDeviceID();
            device.SetPreProgramInfo(ownClass > 0 ? ownClass : device.GetPreprogrammedDeviceID(), kNoSetupNumber);
        }
        Device().SetPreprogrammedMethod(Method::ButtonByButton);
        KeepWhatTheSearchHeard(*this);
        return JumpToSlide(slide::kButtonNames);
    }

private:
    void FillCodeList()
    {
        Processor().Scanner().DoScan(m_result);
        m_result.ReduceListTo(kMostListed);
        m_listed = std::min(m_result.GetCount(), kMostListed);
        const std::optional<int> chosen = FirstChoice();
        CStringArray texts;
        CStringArray flags;
        for (int entry = 0; entry < m_listed; ++entry) {
            CString text = m_result.GetBrandModelName(entry);
            if (text.GetLength() > kListWidth)
                text = WrapText(text, kListWidth);
            texts.push_back(entry == 0 ? text + " (Recommended)" : text);
            flags.push_back(entry == chosen ? "1" : "0");
        }
        SetVariable("flob.ls_clst", Join(texts, "|"));
        SetVariable("flob.ls_work", Join(flags, "|"));
    }

    // The set that the device holds already, none when every set was turned down for it, else the recommendation: so
    // that going on again keeps what was done with the device since.
    std::optional<int> FirstChoice() const
    {
        for (int entry = 0; entry < m_listed; ++entry)
            if (HoldsEntry(entry))
                return entry;
        const auto info = Device().GetPreProgramInfo();
        if (m_listed == 0 || (info && info->setupNumber == kNoSetupNumber))
            return std::nullopt;
        return 0;
    }

    // The device takes the entry's set, in place of all that it had.
    bool Choose(int entry) const
    {
        if (entry < 0 || entry >= m_listed)
            return false;
        const CWDevice device = Device();
        GiveSet(device, entry);
        device.SetPreprogrammedMethod(Method::ButtonByButton);
        SetVariableRemotePicture(device);
        return static_cast<bool>(device);
    }

    void GiveSet(const CWDevice& device, int entry) const
    {
        device.SetPreProgramInfo(m_result.GetClassID(entry), m_result.GetSetupNumber(entry));
        device.DoPreprogramDevice();
    }

    // A set picked here is taken back: the device is again as it was when the list was shown.
    void UndoPicks()
    {
        if (std::exchange(m_picked, false))
            m_before.Restore(Device());
    }

    // Whether the device holds the entry's set already, so that going on with it keeps what was changed since.
    bool HoldsEntry(int entry) const
    {
        const auto info = Device().GetPreProgramInfo();
        return info && info->classId == m_result.GetClassID(entry) &&
               info->setupNumber == m_result.GetSetupNumber(entry);
    }

    // What the picture shows and a test sends: the marked set as the device would have it, on a copy of the device,
    // while the device itself holds another.
    CWDevice Shown()
    {
        const auto marked = ChosenEntry();
        if (!marked || HoldsEntry(*marked))
            return Device();
        if (m_trialEntry != marked) {
            m_trial.Backup(Device());
            GiveSet(CWDevice(Wizard(), m_trial.Copy()), *marked);
            m_trialEntry = marked;
        }
        return {Wizard(), m_trial.Copy()};
    }

    void TestButton(const CString& index)
    {
        if (!m_sendAllowed) {
            Box().ShowNotConnected(CWMessageBox::Type::Ok);
            return;
        }
        const R2DKLButton button = Shown().GetButtonByWizardButtonIndex(index, false);
        if (!button || Connection().SendButtonIRCodes(button))
            return;
        m_sendAllowed = false;
        Box().ShowNotConnected(CWMessageBox::Type::Ok);
    }

    // The entry whose flag in "flob.ls_work" is "1".
    std::optional<int> ChosenEntry() const
    {
        const CString flags = GetVariable("flob.ls_work");
        int position = 0;
        for (int entry = 0; entry < m_listed; ++entry) {
            if (position >= flags.GetLength())
                return std::nullopt;
            if (flags[position] == '1')
                return entry;
            ++position;
            if (position < flags.GetLength() && flags[position] == '|')
                ++position;
        }
        return std::nullopt;
    }

    CCDbScanResult m_result;
    int m_listed = 0;
    // Cleared by a failed send: from then on each press only says that the remote is not connected.
    bool m_sendAllowed = true;
    // The device as the list found it, and whether a set was picked since.
    CDeviceBackup m_before;
    bool m_picked = false;
    // The copy that a test sends from, and the entry whose set it holds.
    CDeviceBackup m_trial;
    std::optional<int> m_trialEntry;
};

// A sample of how the list of code sets looks.
class Slide_0210 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        SetVariable("flob.ls_clst", "Samsung TV Code1|Sony TV Code2|Sony TV Code 3|Sony TV Code4");
        SetVariable("flob.ls_work", "0|1|0|0");
        Devices().SetVariableTheme_Devices();
        Device().SetVariableCurrentDeviceName();
        Present();
    }

    bool OnNext() override { return ContinueAfterDeviceSetup(); }
};

// Before a test by download, on the way back from editing buttons.
class Slide_0230 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    bool OnNext() override
    {
        constexpr int kNewestSteps = 3;
        if (!CameThrough(slide::kEditButtons, kNewestSteps))
            return JumpToSlide(slide::kButtonNames);
        if (IsConnected())
            return JumpToSlide(slide::kRelearnButtons);
        Box().ShowMessage(CWMessageBox::Type::RetryCancel, GetConnectionHelpText(), "Not Connected", kOwnBox);
        return true;
    }

    void OnMessageBoxResult(int button, int boxId) override
    {
        if (boxId == kOwnBox && button == kRetry)
            OnNext();
    }
};

// The names of the device's buttons, before they are learned one by one.
class Slide_0240 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        SetVariableRemotePicture(Device());
        Present();
    }

    bool OnNext() override
    {
        Device().GetVariableFunctionNamesEx(kButtonIndexCount);
        StartButtonTest();
        return true;
    }

    void OnMessageBoxResult(int button, int boxId) override
    {
        if (boxId == kOwnBox && button == kRetry)
            return StartButtonTest();
        // The note needs no answer: the device is left at once, and the next screen waits behind the note.
        if (boxId == kOwnBox) {
            Box().Show({.text = "After you've finished replacing all your other remotes, click on Tune Up to set up "
                                "this device.",
                        .id = kTuneUpNoteBox});
            FinishDevice();
        }
    }

    void StartButtonTest()
    {
        if (!IsConnected()) {
            Box().ShowMessage(CWMessageBox::Type::RetrySkipDevice, GetConnectionHelpText(), "Not Connected", kOwnBox);
            return;
        }
        const CWDevice device = Device();
        device.ButtonsBadmark(true);
        // A button that has learned a signal, in the search or taught since, is not asked for again.
        for (int index = 0; index < kButtonIndexCount; ++index)
            if (const R2DKLButton button = device.GetButtonByWizardButtonIndex(index, false);
                button.GetBeforeActionList(false).HasLearnedData())
                button.SetBadMark(false);
        JumpToSlide(slide::kLearnButtons);
    }
};

} // namespace CWSlideListA

SlideEntries CodeSearchSlides()
{
    using namespace CWSlideListA;
    using namespace slide;
    return {
        EntryFor<Slide_0190>(kSearchByLearning, kSearchResults), EntryFor<Slide_0200>(kSearchResults, kSampleCodes),
        EntryFor<Slide_0210>(kSampleCodes, kSearchOrLearn),      EntryFor<Slide_0220>(kSearchOrLearn, kBeforeLearning),
        EntryFor<Slide_0230>(kBeforeLearning, kButtonNames),     EntryFor<Slide_0240>(kButtonNames, kLearnButtons),
    };
}
