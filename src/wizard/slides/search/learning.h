#pragma once

#include "link/usb_learning.h"
#include "wizard/engine/slide_page.h"

#include <optional>

// A learning object for the slide: it learns through the wizard's link, writes to its movie and asks the user to plug
// the remote in with the box of id 106, whose "Retry" answer resets the link.
CUsbLearning MakeLearning(const CWizardSlidePage& page,
                          std::function<CUsbLearning::Taken(int button, const PulseTrain&)> learned);

// Makes a learned record, named as its button is, the one thing that the button does, and takes its bad mark off.
// False, with nothing changed, when there is no such button or the record was refused.
bool StoreLearnedRecord(const R2DKLButton& button, const LearnedRecord& learned);
// The same for a signal that the user has just taught to the device's button of that wizard index, which is made when
// missing. One that a learned code could hold only in part, or whose lengths it would play as one or too far off, is
// refused with a message that says why, what the user can do, and what the button keeps, which is what it had.
CUsbLearning::Taken StoreLearnedSignal(const CWizardSlidePage& page, int index, const PulseTrain& signal);
// What the code search heard goes on the device's buttons of those names; a button that the user has taught keeps
// what it learned. Those that a learned button cannot hold are named, each with its reason and what its button keeps,
// in one box, and their buttons are left as they were, to be taught with the others.
void KeepWhatTheSearchHeard(const CWizardSlidePage& page);
// Why a learned button could not hold the signal last taught or heard for this button; nothing when it could, or
// when none was.
std::optional<LearnedRecord::Refusal> RefusalOf(const CWizardSlidePage& page, const R2DKLButton& button);
// Whether the key of this button was found to be one that cannot be learned, however it is pressed.
bool IsKnownUnlearnable(const CWizardSlidePage& page, const R2DKLButton& button);
