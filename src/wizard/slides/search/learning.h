#pragma once

#include "link/usb_learning.h"
#include "wizard/engine/slide_page.h"

// A learning object for the slide: it learns through the wizard's link, writes to its movie and asks the user to plug
// the remote in with the box of id 106, whose "Retry" answer resets the link.
CUsbLearning MakeLearning(const CWizardSlidePage& page, std::function<bool(int button, const PulseTrain&)> learned);
