#pragma once

#include "irdb/scanner/scanner.h"
#include "link/connection.h"
#include "wizard/config.h"
#include "wizard/engine/message_box.h"
#include "wizard/engine/step_plan.h"
#include "wizard/model/categories.h"
#include "wizard/model/device.h"
#include "wizard/model/remote_file.h"
#include "wizard/model/string_array_ex.h"
#include "wizard/wizard.h"

#include <map>
#include <set>

class CDlgWizardHelp;
class CWizardCommandParser;

// Where the walk over the devices' power and inputs ends.
enum class ProgrammingMode { FirstSetup, Review, TuneUp };

// The punch-through slot of a device that holds where its volume keys go.
constexpr int kVolumePunchThrough = 2;

// What the slides remember while the program runs. None of it is saved.
struct SlideMemory {
    enum class Road { None, Setup, TuneUp };

    Road road = Road::None; // which menu was shown last
    ProgrammingMode programmingMode = ProgrammingMode::FirstSetup;
    std::map<int, int> menuChoices; // by slide
    int lastActivityId = 0;
    int lastReportedDeviceId = 0;
    CStringArrayEx editorDevices;
    // By device: what the code search heard, by the name of the button that it was heard for; and the buttons that
    // took it and hold it still, as against those that the user taught.
    std::map<int, std::map<CString, PulseTrain>> heardInSearch;
    std::map<int, std::vector<R2ButtonAddress>> learnedInSearch;
    // The buttons whose signal, as last taught or heard for them, a learned button could not hold, and why; a code
    // learned for one takes it off.
    std::vector<std::pair<R2ButtonAddress, LearnedRecord::Refusal>> refusedSignals;
};

// The state of a running wizard: the open document, the engine's parts and the way to the remote.
class CWizardProcessor {
public:
    struct ManagedInputLists {
        CStringArrayEx unmanaged;
        CStringArrayEx managed;
    };

    CWizardProcessor(CWizardYKF34& owner, CWnd* mainWindow, MovieVariables& movie);
    ~CWizardProcessor();

    CWnd* MainWindow() const { return m_mainWindow; }
    WizardMovie& Movie() { return m_movie; }
    CWMLFile& File() { return m_file; }
    CWizardConfigEx& Config() { return m_config; }
    const CWizardDeviceCategories& Categories() const { return m_categories; }
    CWMessageBox& Box() { return m_box; }
    CWizardStep& Plan() { return m_plan; }
    CCustomSlides& CustomSlides() { return m_customSlides; }
    CWizardCommandParser& Parser() { return *m_parser; }
    CDlgWizardHelp& SlideHelp() { return *m_slideHelp; }
    CDlgWizardHelp& SystemHelp() { return *m_systemHelp; }
    void HideHelp();
    CRCConnection& Connection() { return m_connection; }
    // Learned signals and the code sets that they may come from.
    CCDbScanner& Scanner() { return m_scanner; }
    // "<MODEL>" in the text stands for the model's name.
    void SetVariableModelText(const CString& name, const CString& text);

    // A file that cannot be read leaves the document as it was, and the user is told.
    bool OpenFile(const CString& path);
    // An empty document without a name, and default settings. The history stays.
    void NewFile();
    void SetFilePath(const CString& path);

    // With default pages and a button in its menu.
    CWDevice AddDevice(int slot, ListKind kind, const CString& name);
    // In the first free slot; tells the user when there is none.
    CWDevice AddActivity(const CString& name);
    CWDevice AddPhotosActivity() { return AddActivity("My Photos"); }
    // A device takes the activities that are about it along.
    void DeleteDevice(const R2DKLDevice& device);
    // Made when it is missing.
    R2DKLButton GetDeviceButton(int slot, ListKind kind);
    // Lets the power key of the activity menu start the first activity.
    void UpdateActivitiesHardButton();

    CWDevice GetAudioDevice();
    CWDevice GetTVDevice();
    void UpdateAudioAndTVDevices();
    void ApplyPunchThrough(const R2DKLDeviceEx& activity);

    ManagedInputLists GetManagedInputDeviceLists();
    // Displays first, then amplifiers, then the rest.
    std::vector<int> GetManagedInputDeviceOrder();
    void SetManagedInputDevices(const std::vector<int>& ids);

    CString filePath; // empty until the document has been read or written
    CString fileTitle;
    CString startupPath;
    bool useExistingFile = false;
    SlideMemory memory;

private:
    int FirstDeviceOfClass(int classId, bool needsVolume = false);

    CWizardYKF34& m_owner;
    CWnd* m_mainWindow;
    WizardMovie m_movie;
    CWizardConfigEx m_config;
    CWMLFile m_file;
    CWizardDeviceCategories m_categories;
    CWMessageBox m_box;
    CWizardStep m_plan;
    CCustomSlides m_customSlides;
    CRCConnection m_connection{m_box};
    CCDbScanner m_scanner;
    std::unique_ptr<CDlgWizardHelp> m_slideHelp;
    std::unique_ptr<CDlgWizardHelp> m_systemHelp;
    std::unique_ptr<CWizardCommandParser> m_parser;
};
