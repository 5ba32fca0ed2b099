#pragma once

#include "link/usb_learning.h"
#include "wizard/engine/slide_page.h"

// A learning object for the slide: it learns through the wizard's link, writes to its movie and asks the user to plug
// the remote in with the box of id 106, whose "Retry" answer resets the link.
CUsbLearning MakeLearning(const CWizardSlidePage& page, std::function<bool(int button, const PulseTrain&)> learned);

// Makes a signal that the remote heard the one thing that the programming device's button of that wizard index does,
// and takes its bad mark off. A signal that a learned code could hold only in part is refused with a message that
// says so; the button then keeps what it had. False when nothing was stored.
bool StoreLearnedSignal(const CWizardSlidePage& page, int index, const PulseTrain& signal);
