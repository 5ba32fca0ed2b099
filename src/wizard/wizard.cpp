/*
 * Passes the main program's events (movie commands, timer ticks, keys, a request to close) to the
 * parser of one processor object, and offers the slides operations on the document, settings and
 * movie which that object holds. Initialize creates the processor, and until then events are
 * dropped and closing is allowed. Both ways of saving meet in SaveTo, which adopts a path only
 * once the file is written. Closing by the user takes two rounds: the first request is turned into
 * a question, and QuitApplication then sets the flag that lets the second one through.
 */
#include "wizard/wizard.h"

#include "irdb/catalog/api.h"
#include "platform/encoding.h"
#include "platform/files/file_system.h"
#include "platform/files/path.h"
#include "platform/prompts.h"
#include "platform/ui/wnd.h"
#include "wizard/engine/command_parser.h"

namespace {

// Case is ignored, so "HOME.DUZ" is a setup file too and does not get a second extension from
// AsSetupFile.
bool IsSetupFile(const CString& path)
{
    return EqualsNoCase(ExtensionOf(path), ".duz");
}

// Appends and never replaces: "Films.v2" becomes "Films.v2.duz".
CString AsSetupFile(const CString& path)
{
    return IsSetupFile(path) ? path : path + ".duz";
}

FileRequest SetupFileRequest(const CWizardYKF34& wizard, FileRequest::Purpose purpose, const CString& fileName)
{
    return {purpose,  "duz",
            fileName, wizard.GetModelName() + " files (*.duz)|*.duz||",
            false,    wizard.Processor().MainWindow()};
}

} // namespace

CString GetModuleFolder()
{
    return ProgramFolder();
}

CString GetTempFolder()
{
    return TempFolder();
}

// Defined here because the header only declares CWizardProcessor, and the unique_ptr needs the
// complete type to delete it.
CWizardYKF34::CWizardYKF34() = default;
CWizardYKF34::~CWizardYKF34() = default;

void CWizardYKF34::Initialize(CWnd* mainWindow, MovieVariables& movie, const CStringArray& commandLine)
{
    // Comes before the loop, which stores the startup path in the processor.
    m_processor = std::make_unique<CWizardProcessor>(*this, mainWindow, movie);
    for (const CString& argument : commandLine) {
        // Tested first, so that "YK34 home.duz" is a file to open and not a choice of model. Where
        // several arguments name a file or a model, the last one wins.
        if (IsSetupFile(argument))
            m_processor->startupPath = argument;
        else if (argument == "_QZ520_")
            m_model = RemoteModel::QZ520;
        else if (argument == "_YK34_" || FileNameOf(argument).Upper().StartsWith("YK34"))
            m_model = RemoteModel::YK34;
    }
    // InitRtl runs only if the database is not loaded yet. A failure is reported, but the wizard
    // stays usable.
    if (CPlexaAPI& database = UDC_GetPtrApiRtl(); !database.IsLoaded() && !database.InitRtl())
        MessageBox("The IR code database could not be loaded. Devices can only be set up by learning.");
}

bool CWizardYKF34::OnFlashCommand(const CString& command, const CString& arguments)
{
    if (IsInitialized())
        m_processor->Parser().ParseCommand(command, arguments);
    return IsInitialized();
}

void CWizardYKF34::OnTimer()
{
    if (IsInitialized())
        m_processor->Parser().OnTimer();
}

void CWizardYKF34::OnKey(int code)
{
    if (IsInitialized())
        m_processor->Parser().SendKey(code);
}

bool CWizardYKF34::OnCloseRequest()
{
    // Without a current slide there is nothing on show to ask from, so the window may close at
    // once.
    if (m_quitting || !IsInitialized() || !m_processor->Parser().CurrentSlide())
        return true;
    // An open box keeps its place, and the exit question is left to the box object. Otherwise the
    // question is raised by the same command path that the movie uses.
    if (m_processor->Box().IsOpen())
        m_processor->Box().ShowExitQuestion();
    else
        OnFlashCommand("cb_exit", "");
    return false;
}

void CWizardYKF34::QuitApplication()
{
    // Set before the message is posted, so that the WM_CLOSE it causes is not answered with the
    // exit question again. Posting also lets the calling handler return before the window closes.
    m_quitting = true;
    if (CWnd* window = m_processor->MainWindow())
        window->PostMessage(WM_CLOSE);
}

CWMLFile& CWizardYKF34::File() const
{
    return m_processor->File();
}

CWizardConfigEx& CWizardYKF34::Config() const
{
    return m_processor->Config();
}

WizardMovie& CWizardYKF34::Movie() const
{
    return m_processor->Movie();
}

void CWizardYKF34::GoToSlide(int number) const
{
    if (m_model == RemoteModel::QZ520 && number == slide::kMainMenu)
        number = slide::kMainMenuQZ520;
    if (m_model == RemoteModel::QZ520 && number == slide::kDeviceNames)
        number = slide::kDeviceNamesWithImport;
    // The movie names its slides by four digits, so 20 is sent as "0020".
    Movie().SetVariable("flob.ls_next", Format("%04d", number));
}

bool CWizardYKF34::FileOpenDialog()
{
    const auto path = ChooseFile(SetupFileRequest(*this, FileRequest::Purpose::Open, ""));
    return path && m_processor->OpenFile(*path);
}

bool CWizardYKF34::FileSaveAsDialog(const CString& defaultName)
{
    // Each round offers the name chosen last. "No" to overwriting asks for another name, while
    // "Cancel" there or in the file dialog gives up and returns false.
    CString suggestion = GetPathForName(defaultName);
    while (const auto chosen = ChooseFile(SetupFileRequest(*this, FileRequest::Purpose::Save, suggestion))) {
        suggestion = AsSetupFile(*chosen);
        // Checked after the extension is added: a typed "Films" has to be compared with the
        // "Films.duz" that would be overwritten.
        const Answer answer = FileExists(suggestion)
                                  ? MessageBox("Overwrite existing file?", {}, Icon::Question, Buttons::YesNoCancel)
                                  : Answer::Yes;
        if (answer != Answer::No)
            return answer == Answer::Yes && SaveTo(suggestion);
    }
    return false;
}

bool CWizardYKF34::SaveFile()
{
    const CString path = m_processor->filePath;
    if (!path.IsEmpty())
        return SaveTo(path);
    return FileSaveAsDialog(GetFileName().IsEmpty() ? "My " + GetModelName() : GetFileName());
}

bool CWizardYKF34::SaveTo(const CString& path)
{
    if (!File().SaveWithoutScratchPages(path)) {
        MessageBox("Failed to save file!");
        return false;
    }
    m_processor->SetFilePath(path);
    return true;
}

CString CWizardYKF34::GetFileName() const
{
    return m_processor->fileTitle;
}

CString CWizardYKF34::GetPathForName(const CString& name) const
{
    // The name is text while paths are UTF-8, hence the conversion. Blanks and any folder in the
    // name are dropped first: " a/Films " gives "Films.duz" in the present folder.
    return FolderOf(m_processor->filePath) + AsSetupFile(Utf8FromText(FileNameOf(name.Trimmed())));
}

// No file is renamed here; only the path that the next SaveFile writes to changes.
void CWizardYKF34::SetFileName(const CString& name)
{
    // A document that has no folder yet keeps asking for one.
    if (!m_processor->filePath.IsEmpty())
        m_processor->filePath = GetPathForName(name);
    m_processor->fileTitle = name;
}

bool CWizardYKF34::GetUseExistingFile() const
{
    return m_processor->useExistingFile;
}

int CWizardYKF34::GetResumeSlideNumber() const
{
    // A setup left on a slide numbered below the naming of devices resumes at the naming.
    return std::max<int>(Config().currentSlide, slide::kDeviceNames);
}

void CWizardYKF34::SetDeviceName(ListKind kind, int slot, const CString& name)
{
    const CWDevice device = CWDeviceProgram(*this, kind).At(slot);
    // Comes before the test for an empty slot, so that clearing a slot never adds a nameless
    // entry.
    if (name.IsEmpty())
        return m_processor->DeleteDevice(device);
    if (!device) {
        m_processor->AddDevice(slot, kind, name);
        return;
    }
    // The name is kept on the device and on its button, and both have to change together.
    device.SetDeviceName(ListSafe(name));
    device.GetDeviceButton().SetButtonName(ListSafe(name));
}

void CWizardYKF34::SetProgrammingDevice(const R2DKLDevice& device)
{
    Config().SetProgrammingDevice(device.DeviceID(), device.DeviceGroup());
}

bool CWizardYKF34::HasCompletedManualOperation()
{
    // The list is checked for entries first, because a setup without devices has no unprogrammed
    // one either and would pass as complete.
    return !File().GetMenuDevices(ListKind::Devices).empty() && !CWDeviceProgram(*this).IsHasUnprogrammedDevice();
}

void CWizardYKF34::SetEnableToSendToRemote(bool enable)
{
    Config().sendEnabled = enable;
}

CString CWizardYKF34::GetThemeList()
{
    return Join({kThemeNames.begin(), kThemeNames.end()}, "|");
}

CStringArrayEx CWizardYKF34::GetSuggestedIcons(ListKind kind)
{
    CStringArrayEx icons;
    for (const R2DKLDeviceEx& entry : File().GetMenuDevices(kind)) {
        const bool isActivity = kind == ListKind::Activities;
        // An activity has no category of its own here; it is looked up through the device that it
        // links to.
        const CWDevice device(*this, isActivity ? entry.GetDeviceLinkID() : entry.DeviceID());
        const DeviceCategory* category = m_processor->Categories().FindByName(device.GetSourceDeviceType());
        if (!category)
            continue;
        // For a device the first of the two is empty and is skipped. An icon already listed is not
        // added again, so two entries of one category share one icon, with the id of the first.
        for (const CString& icon : {isActivity ? category->activityIcon : CString(), category->icon})
            if (!icon.IsEmpty() && !icons.FindString(icon))
                icons.Add(icon, entry.DeviceID());
    }
    return icons;
}
