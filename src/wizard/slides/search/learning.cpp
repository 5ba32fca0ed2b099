#include "wizard/slides/search/learning.h"

bool StoreLearnedRecord(const CWDevice& device, int index, const LearnedRecord& learned)
{
    const R2DKLButton button = learned ? device.GetButtonByWizardButtonIndex(index, true) : R2DKLButton();
    if (!button)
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
    return learned.refusal != TooLong && learned.refusal != TooManyLengths &&
           StoreLearnedRecord(page.Device(), index, learned);
}
