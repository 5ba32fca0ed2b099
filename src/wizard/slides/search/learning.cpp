#include "wizard/slides/search/learning.h"

#include "wizard/processor.h"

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
    using enum LearnedRecord::Refusal;
    const LearnedRecord learned = LearnPulseTrain(signal);
    if (learned.refusal == TooLong)
        page.Box().ShowNotice(Format("This signal is too long to learn: a learned button keeps up to %zu marks and "
                                     "spaces, and this one has %zu. The button keeps what it did before.",
                                     learned.room, learned.needed));
    if (learned.refusal == TooManyLengths)
        page.Box().ShowNotice("This signal has more different lengths than a learned button can hold: it would play "
                              "some of them more than a quarter off. The button keeps what it did before.");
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
