#include "wizard/slides/search/learning.h"

#include "wizard/processor.h"

namespace {

// Why a learned button cannot hold a signal, worded to follow "This signal"; empty when it can, or when the signal
// holds nothing to learn, which the learning asks for again as one of no use.
CString RefusalReason(const LearnedRecord& learned)
{
    using enum LearnedRecord::Refusal;
    if (learned.refusal == TooLong)
        return Format("is too long to learn: a learned button keeps up to %zu marks and spaces, and this one has %zu",
                      learned.room, learned.needed);
    if (learned.refusal == TooManyLengths)
        return "has more different lengths than a learned button can hold: it would play some of them as one, or "
               "too far off";
    return {};
}

// What the search heard and a learned button could not hold, named in one box.
struct Refused {
    CString name; // of the button
    CString reason;
};

CString RefusedNotice(const std::vector<Refused>& refused)
{
    if (refused.size() == 1)
        return Format("The signal that the search heard for the button %s %s. You can teach %s again with the other "
                      "buttons.",
                      refused[0].name.c_str(), refused[0].reason.c_str(), refused[0].name.c_str());
    CStringArray names;
    CString reasons;
    for (const auto& [name, reason] : refused) {
        names.push_back(name);
        reasons += Format("\n\n%s: the signal %s.", name.c_str(), reason.c_str());
    }
    const CString last = names.back();
    names.pop_back();
    return Format("A learned button cannot hold the signals that the search heard for the buttons %s and %s. You can "
                  "teach them again with the other buttons.",
                  Join(names, ", ").c_str(), last.c_str()) +
           reasons;
}

} // namespace

bool StoreLearnedRecord(const R2DKLButton& button, const LearnedRecord& learned)
{
    if (!button || !learned)
        return false;
    const R2DKLActionList actions = button.GetBeforeActionList(true);
    actions.DeleteAll();
    actions.AddActionDefaultIRCode_Learned160(learned.bytes);
    // Named as a preprogrammed code is, so that whoever reads the codes can tell which button this one works.
    actions.GetActionIRCodeAt(0).SetCaptionName(button.ButtonName());
    button.SetBadMark(false);
    return true;
}

bool StoreLearnedSignal(const CWizardSlidePage& page, int index, const PulseTrain& signal)
{
    const LearnedRecord learned = LearnPulseTrain(signal);
    if (const CString reason = RefusalReason(learned); !reason.IsEmpty())
        page.Box().ShowNotice("This signal " + reason + ". The button keeps what it did before.");
    return learned && StoreLearnedRecord(page.Device().GetButtonByWizardButtonIndex(index, true), learned);
}

void KeepWhatTheSearchHeard(const CWizardSlidePage& page)
{
    const CWDevice device = page.Device();
    SlideMemory& memory = page.Processor().memory;
    CFunctionNameHandler names;
    names.LoadFromDevice(device);
    std::vector<R2ButtonAddress>& learned = memory.learnedInSearch[device.DeviceID()];
    learned.clear();
    std::vector<Refused> refused;
    for (const auto& [name, signal] : memory.heardInSearch[device.DeviceID()]) {
        const R2DKLButton button = names.GetButtonByName(name, device);
        if (!button)
            continue;
        const LearnedRecord record = LearnPulseTrain(signal);
        if (StoreLearnedRecord(button, record))
            learned.push_back(button.Address());
        else if (const CString reason = RefusalReason(record); !reason.IsEmpty())
            refused.push_back({name, reason});
    }
    if (!refused.empty())
        page.Box().ShowNotice(RefusedNotice(refused));
}
