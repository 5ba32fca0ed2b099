#pragma once

// What the power and input slides share with the objects that override them.

#include "wizard/engine/slide_page.h"

// The box id of the notes below.
constexpr int kPostponedBox = 0;

// These mark the programming device's method as postponed and tell the user what that means.
void PostponePowerMethod(const CWizardSlidePage& page);
void PostponeInputMethod(const CWizardSlidePage& page);
// Takes the pause between the keys of an input change from the movie.
void StoreInterstepDelay(const CWizardSlidePage& page);
void ShowMissingCommandsNote(const CWizardSlidePage& page);
void ShowTuneUpNote(const CWizardSlidePage& page, int boxId);

// A delay as a file can hold it.
int ClampDelay(double milliseconds);
