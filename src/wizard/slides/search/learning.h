#pragma once

#include "link/usb_learning.h"
#include "wizard/engine/slide_page.h"

// A learning object for the slide: it learns through the wizard's link, writes to its movie and asks the user to plug
// the remote in with the box of id 106, whose "Retry" answer resets the link.
CUsbLearning MakeLearning(const CWizardSlidePage& page, std::function<bool(int button, const PulseTrain&)> learned);

// Makes a learned record, named as its button is, the one thing that the button does, and takes its bad mark off.
// False, with nothing changed, when there is no such button or the record was refused.
bool StoreLearnedRecord(const R2DKLButton& button, const LearnedRecord& learned);
// The same for a signal that the user has just taught to the device's button of that wizard index, which is made when
// missing: one that a learned code could hold only in part, or whose lengths it would play as one or too far off, is
// refused with a message that says so, and the button keeps what it had.
bool StoreLearnedSignal(const CWizardSlidePage& page, int index, const PulseTrain& signal);
// What the code search heard goes on the device's buttons of those names, which are then not asked for again. One that
// a learned button cannot hold is named, with its button and reason, in one box for all of them, and its button is
// left as it was, to be taught with the others.
void KeepWhatTheSearchHeard(const CWizardSlidePage& page);
