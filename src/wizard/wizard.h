#pragma once

#include "platform/movie_variables.h"
#include "wizard/model/slots.h"

#include <memory>

class CStringArrayEx;
class CWizardConfigEx;
class CWizardProcessor;
class CWMLFile;
class CWnd;
class R2DKLDevice;
class WizardMovie;

enum class RemoteModel { YK34, QZ520 };

// Where the wizard's libraries and content lie, and where temporary files go. Both end in a slash.
CString GetModuleFolder();
CString GetTempFolder();

// The setup wizard as the main program drives it, and as its slides reach the document and each other's state.
class CWizardYKF34 {
public:
    CWizardYKF34();
    ~CWizardYKF34();

    // The command line may name the model ("_QZ520_", "_YK34_", or a program called so) and a setup file to open.
    // Without a window nothing is minimised or closed.
    void Initialize(CWnd* mainWindow, MovieVariables& movie, const CStringArray& commandLine);
    bool IsInitialized() const { return m_processor != nullptr; }
    RemoteModel GetModel() const { return m_model; }
    CString GetModelName() const { return m_model == RemoteModel::QZ520 ? "QZ-520" : "YK34"; }
    CString GetCaption() const { return GetModelName() + " Setupmate"; }
    CString GetMovieFolder() const { return GetModuleFolder() + "Movie/"; }

    // Declines a command only while not initialised.
    bool OnFlashCommand(const CString& command, const CString& arguments);
    void OnTimer();
    void OnKey(int code);
    // Whether the window may close now. If not, the user is asked, and the wizard closes it later.
    bool OnCloseRequest();
    void QuitApplication();
    bool IsQuitting() const { return m_quitting; }

    // All that follows needs an initialised wizard.
    CWizardProcessor& Processor() const { return *m_processor; }
    CWMLFile& File() const;
    CWizardConfigEx& Config() const;
    WizardMovie& Movie() const;
    // Asks the movie for the slide, in the variant that the model has.
    void GoToSlide(int number) const;

    // These tell the user when a file cannot be read or written, and the document then keeps its name.
    bool FileOpenDialog();
    bool FileSaveAsDialog(const CString& defaultName);
    bool SaveFile();
    CString GetFileName() const;
    // Where the document would be saved under that name: beside its present file, ending in ".duz".
    CString GetPathForName(const CString& name) const;
    void SetFileName(const CString& name);
    bool GetUseExistingFile() const;
    int GetResumeSlideNumber() const;

    // Creates, renames or, for an empty name, deletes the entry of the slot.
    void SetDeviceName(ListKind kind, int slot, const CString& name);
    void SetProgrammingDevice(const R2DKLDevice& device);
    // Whether there are devices and all of them are set up.
    bool HasCompletedManualOperation();
    void SetEnableToSendToRemote(bool enable);
    static CString GetThemeList();
    // The icons that the categories of a menu's entries suggest, without repeats, with the entries' ids.
    CStringArrayEx GetSuggestedIcons(ListKind kind);

private:
    bool SaveTo(const CString& path);

    RemoteModel m_model = RemoteModel::QZ520;
    bool m_quitting = false;
    std::unique_ptr<CWizardProcessor> m_processor;
};
