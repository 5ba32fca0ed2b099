#pragma once

// What the power and input slides share with the objects that override them.

#include "builder/action_metadata.h"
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

// Plays compiled actions on the connected remote.
CWActionMetadata::Player LivePlayer(const CWizardSlidePage& page);
// Starts the download of a test file, if it could be built.
void DownloadTest(const CWizardSlidePage& page, R2DKLFile& test, bool built);
void ShowSelectButtonNote(const CWizardSlidePage& page);

// A slide on which the user points out buttons of the programming device, which the movie reports by name.
class ButtonChoiceSlide : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

protected:
    void ShowButtons() { SetVariableRemotePicture(Device(), m_names); }
    // How the movie names the button that the record presses; without one, the button that has the likely name.
    CString ShownButtonOf(const R2DKLMetadata& record, const CString& likelyName = {}) const;
    // The same for a button with that name, whatever its case and blanks. Empty when there is none.
    CString ButtonCalled(const CString& name) const;
    R2DKLButton ButtonNamedIn(const CString& variable) const;
    // The same, telling the user when there is no such button.
    R2DKLButton RequireButtonNamedIn(const CString& variable) const;
    // Makes pressing the button all that the record does; without a button it does nothing.
    static void Bind(const R2DKLMetadata& record, const R2DKLButton& button);

private:
    CFunctionNameHandler m_names;
};

// A delay as a file can hold it.
int ClampDelay(double milliseconds);
