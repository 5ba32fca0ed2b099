// Starting a setup or opening a saved one, and giving it a file name.

#include "platform/files/file_system.h"
#include "wizard/slides/slide_table.h"

#include <utility>

using namespace box_result;

namespace {

// The boxes of the file-name dialogue.
enum { kSameOrNewName = 0, kNameEntry = 1, kResume = 2, kOverwrite = 3 };
// Slide 0020's own.
constexpr int kLoseDevices = 4;

// A slide that asks whether an opened setup keeps its file name, and saves it under a new one if not.
class FileNameDialogue : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    // Each answer opens the next box or ends the dialogue. Yes to the first question asks for a
    // name, OK there checks it, and a name that is taken asks about overwriting. No to that
    // returns to the name box with the name just typed, and Cancel in the name box returns to the
    // first question.
    void OnMessageBoxResult(int button, int boxId) override
    {
        if (boxId == kSameOrNewName && button == kYes)
            Box().ShowNewFileName(Wizard().GetFileName());
        else if (boxId == kSameOrNewName)
            OnNameKept(button);
        else if (boxId == kNameEntry && button == kOk)
            OnNameTyped(Box().GetContent().name.Trimmed());
        else if (boxId == kNameEntry && button == kCancel)
            Box().ShowSaveFileNameChoice();
        else if (boxId == kOverwrite && button == kYes)
            SaveUnderNewName();
        else if (boxId == kOverwrite)
            Box().ShowNewFileName(m_newName);
    }

protected:
    // Gets the button of the first question when it wasn't Yes, or kNo when the user typed the
    // present name again. A derived slide may treat other buttons differently.
    virtual void OnNameKept(int button) = 0;
    // Runs after the attempt to save under a new name, whether or not the file could be written.
    virtual void OnRenamed() {}

private:
    void OnNameTyped(const CString& name)
    {
        // The name is kept in the slide because the overwrite question is answered later, in
        // another call.
        m_newName = name;
        const CString path = Wizard().GetPathForName(name);
        if (name.IsEmpty())
            Box().ShowNewFileName(Wizard().GetFileName());
        else if (EqualsNoCase(path, Processor().filePath))
            OnNameKept(kNo);
        else if (FileExists(path))
            ShowMessageBox("The file is already existing. Overwrite?", CWMessageBox::Type::YesNo, kOverwrite);
        else
            SaveUnderNewName();
    }

    // A setup that cannot be written under the new name keeps the old one. The user has been told, and goes on.
    void SaveUnderNewName()
    {
        // Path and title are copied before SetFileName replaces them, since a failed save must put
        // both back together.
        const CString oldPath = Processor().filePath;
        const CString oldTitle = Processor().fileTitle;
        Wizard().SetFileName(m_newName);
        if (!Wizard().SaveFile()) {
            Processor().filePath = oldPath;
            Processor().fileTitle = oldTitle;
        }
        OnRenamed();
    }

    CString m_newName;
};

} // namespace

namespace CWSlideListA {

class Slide_0000 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnCommand() override
    {
        // The application quits only if the save succeeded; after a failed one it stays open with
        // the setup still in memory.
        if (Control() == "cb_arch")
            Box().Show({.text = "Create Log in Name and password\nn\nUser name:\nPassword:\n",
                        .id = box_id::kArchive,
                        .buttons = {{"No", kNo}, {"Yes", kYes}}});
        else if (Control() == "cb_save" && Wizard().SaveFile())
            Wizard().QuitApplication();
    }
};

using Slide_0010 = CWizardSlidePage;

// Opens a saved setup.
class Slide_0110 : public FileNameDialogue {
public:
    using FileNameDialogue::FileNameDialogue;

    void OnShow() override
    {
        SetVariableRadioButton(1);
        Present();
    }

    bool OnNext() override
    {
        // The other choice does nothing, and the slide stays.
        if (GetVariableRadioButton() == 1)
            OpenSetup();
        return true;
    }

protected:
    void OpenSetup()
    {
        // If no file was opened, nothing is changed and no question about the name follows.
        if (!Wizard().FileOpenDialog())
            return;
        Config().saveEnabled = true;
        // The steps saved in the file were taken on another day.
        Config().ClearHistory();
        Box().ShowSaveFileNameChoice();
    }

    // Keeping the name and changing it lead to the same place, so the button doesn't matter.
    void OnNameKept(int) override { Continue(); }
    void OnRenamed() override { Continue(); }

private:
    // A setup whose manual steps are finished goes to the menu; another one resumes at the brand
    // slide, which picks the next device still to be programmed.
    void Continue() { JumpToSlide(Wizard().HasCompletedManualOperation() ? slide::kMainMenu : slide::kBrand); }
};

// A new setup, or a saved one?
class Slide_0020 : public Slide_0110 {
public:
    using Slide_0110::Slide_0110;

    void OnShow() override
    {
        // The previous answer is preset, as useExistingFile outlasts the slide.
        SetVariableRadioButton(Processor().useExistingFile ? kOpenSaved : kStartNew);
        Present();
        // The path is taken and emptied in one step. If it stayed, each return to this slide would
        // open the same file again and jump away.
        const CString path = std::exchange(Processor().startupPath, {});
        if (path.IsEmpty() || !Processor().OpenFile(path))
            return;
        GoToSlide(slide::kMainMenu);
        Config().saveEnabled = true;
        Config().ClearHistory();
    }

    void OnCommand() override
    {
        if (Control() == "cb_demo")
            ShowSystemMovie("Setupmate on the QZ-520.swf");
    }

    bool OnNext() override
    {
        const bool openSaved = GetVariableRadioButton() == kOpenSaved;
        // The question comes up only when there is something to lose. Opening a saved setup goes
        // ahead without it.
        if (!openSaved && HoldsDevices())
            Box().Show({.text = "\nStart a new setup?\n\nThe devices and activities of the setup that is open now "
                                "will be lost.",
                        .id = kLoseDevices,
                        .buttons = {{"Start Anew", kYes}, {"Keep Them", kNo, true}}});
        else
            Start(openSaved);
        return true;
    }

    void OnMessageBoxResult(int button, int boxId) override
    {
        // The boxes of the file-name dialogue can appear on this slide too, after OpenSetup, so
        // their answers go to the base class.
        if (boxId != kLoseDevices) {
            Slide_0110::OnMessageBoxResult(button, boxId);
        } else if (button == kYes) {
            Start(false);
        } else if (button == kNo) {
            // Keeping the devices leaves out Start, and with it NewFile, so the names slide opens
            // with the present setup.
            Processor().useExistingFile = false;
            JumpToSlide(slide::kDeviceNames);
        }
    }

private:
    enum { kStartNew = 1, kOpenSaved };

    bool HoldsDevices() const
    {
        // Both groups are looked at, since a setup may hold activities alone. Main devices don't
        // count, so a setup with nothing else in it is replaced without a question.
        for (const int group : {R2Torv::kGroupDevices, R2Torv::kGroupActivities})
            for (const R2DKLDeviceEx device : File().GetDevices(group))
                if (!device.IsDeviceMain())
                    return true;
        return false;
    }

    void Start(bool openSaved)
    {
        // Both answers begin with a new file. The answer is then remembered, for the preset in
        // OnShow.
        Processor().NewFile();
        Processor().useExistingFile = openSaved;
        if (openSaved)
            OpenSetup();
        else
            JumpToSlide(slide::kDeviceNames);
    }
};

// Are the devices in the same room as the computer?
class Slide_0030 : public FileNameDialogue {
public:
    using FileNameDialogue::FileNameDialogue;

    void OnShow() override
    {
        SetVariableRadioButton(Config().sameRoom ? 1 : 2);
        Present();
    }

    bool OnNext() override
    {
        Config().sameRoom = GetVariableRadioButton() == 1;
        // A new setup has no file yet and goes to the slide that asks for a name. An opened one
        // has a file, and is asked whether to keep it.
        if (!Wizard().GetUseExistingFile())
            return JumpToSlide(slide::kFileName);
        Box().ShowSaveFileNameChoice();
        return true;
    }

    void OnMessageBoxResult(int button, int boxId) override
    {
        // The resume question belongs to this slide, and its answers must not reach the base
        // class, which has no branch for them.
        if (boxId != kResume)
            FileNameDialogue::OnMessageBoxResult(button, boxId);
        else if (button == kYes)
            GoToSlide(Wizard().GetResumeSlideNumber());
        else
            JumpToSlide(slide::kMainMenu);
    }

protected:
    // The file has its name, so the slide that asks for one is left out.
    void OnNameKept(int button) override
    {
        // A button other than No leaves the user on the slide.
        if (button == kNo)
            JumpToSlide(slide::kDeviceNames);
    }
    void OnRenamed() override { JumpToSlide(slide::kDeviceNames); }
};

// Names and saves a new setup.
class Slide_0040 : public CWizardSlidePage {
public:
    using CWizardSlidePage::CWizardSlidePage;

    void OnShow() override
    {
        Processor().SetVariableModelText("flob.ls_fnam", "My <MODEL> Test Drive");
        Present();
    }

    bool OnNext() override
    {
        Config().saveEnabled = true;
        // True keeps the user here when the file was not saved, so that Next can be tried again.
        if (!Wizard().FileSaveAsDialog(GetVariable("flob.ls_fnam")))
            return true;
        Config().ClearHistory();
        // With the file written, the default next from the table, kDeviceNames, is taken.
        return false;
    }
};

} // namespace CWSlideListA

SlideEntries StartSlides()
{
    using namespace CWSlideListA;
    using namespace slide;
    // The order of the rows has no effect, as slides are looked up by number.
    return {
        EntryFor<Slide_0000>(kArchive, kIntroduction), EntryFor<Slide_0010>(kIntroduction, kWelcome),
        EntryFor<Slide_0020>(kWelcome, kSameRoom),     EntryFor<Slide_0030>(kSameRoom, kFileName),
        EntryFor<Slide_0040>(kFileName, kDeviceNames), EntryFor<Slide_0110>(kOpenFile, kMainMenu),
    };
}
