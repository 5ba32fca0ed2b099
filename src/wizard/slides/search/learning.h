#pragma once

#include "link/usb_learning.h"
#include "wizard/engine/slide_page.h"

// A learning object for the slide: it learns through the wizard's link, writes to its movie and asks the user to plug
// the remote in with the box of id 106, whose "Retry" answer resets the link.
CUsbLearning MakeLearning(const CWizardSlidePage& page, std::function<bool(int button, const PulseTrain&)> learned);

// Puts a learned signal on the device's button of that wizard index, in place of what it did, and clears its bad mark.
// A signal that a learned record cannot hold is not stored.
bool StoreLearnedSignal(const CWDevice& device, int index, const PulseTrain& signal);
