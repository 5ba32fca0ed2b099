#include "wizard/slides/search/learning.h"

#include "wizard/processor.h"

bool StoreLearnedRecord(const R2DKLButton& button, const LearnedRecord& learned)
{
    if (!button || !learned)
        return false;
    const R2DKLActionList actions = button.GetBeforeActionList(true);
    actions.DeleteAll();
    actions.AddActionDefaultIRCode_Learned160(learned.bytes);
    button.SetBadMark(false);
    return true;
}

bool StoreLearnedSignal(const CWizardSlidePage& page, int index, const PulseTrain& signal)
{
    const LearnedRecord learned = LearnPulseTrain(signal);
    if (learned.refusal == LearnedRecord::Refusal::TooLong) {
        page.Box().ShowNotice(Format("This signal is too long to learn: a learned button keeps up to %zu marks and "
                                     "spaces, and this one has %zu. The button keeps what it did before.",
                                     learned.room, learned.durations));
        return false;
    }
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
    for (const auto& [name, signal] : memory.heardInSearch[device.DeviceID()])
        if (const R2DKLButton button = names.GetButtonByName(name, device);
            StoreLearnedRecord(button, LearnPulseTrain(signal)))
            learned.push_back(button.Address());
}
