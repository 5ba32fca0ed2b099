#pragma once

#include "wizard/engine/slide_numbers.h"
#include "wizard/model/device_program.h"
#include "wizard/processor.h"

// Why the engine asks a slide whether it may go on.
enum class Leaving { ToMain, ToPrevious, ToNext, ToExit, Other /* save, send and close */ };

// The base of every slide and popup. A slide lives from the moment the movie has loaded its screen until the movie
// has loaded the next: asking for another slide does not end it.
class CWizardSlidePage {
public:
    CWizardSlidePage(CWizardYKF34& owner, int number, int next);
    CWizardSlidePage(const CWizardSlidePage&) = delete;
    CWizardSlidePage& operator=(const CWizardSlidePage&) = delete;
    virtual ~CWizardSlidePage() { StopThread(); }

    int Number() const { return m_number; }
    int DefaultNext() const { return m_next; }
    const CString& Control() const { return m_control; }
    const CString& Arguments() const { return m_arguments; }
    void SetCommand(const CString& control, const CString& arguments);
    void Show();
    // The buttons that every screen has. Answers whether nobody else is to see the command.
    bool HandleCommonCommand();

    // The hooks. Those with a result answer true when the slide has dealt with the event itself.
    virtual void OnShow();
    virtual void OnCommand() {}
    virtual void OnHelp();
    // Only for boxes that were shown while this slide was current.
    virtual void OnMessageBoxResult(int /*button*/, int /*boxId*/) {}
    virtual void OnTimer() {}
    virtual bool OnNext() { return false; }
    virtual bool OnBack() { return false; }
    virtual void OnMainMenu();
    virtual bool OnSend() { return false; }
    virtual void OnKey(int /*code*/) {}
    // True to stay.
    virtual bool VetoLeave(Leaving) { return false; }

    CWizardYKF34& Wizard() const { return m_owner; }
    CWizardProcessor& Processor() const { return m_owner.Processor(); }
    CWMLFile& File() const { return m_owner.File(); }
    CWizardConfigEx& Config() const { return m_owner.Config(); }
    WizardMovie& Movie() const { return m_owner.Movie(); }
    CWMessageBox& Box() const { return Processor().Box(); }
    CWDevice Device() const { return CWDevice::Load(m_owner); }
    CWDeviceProgram Devices() const { return CWDeviceProgram(m_owner); }
    CWDeviceActivities Activities() const { return CWDeviceActivities(m_owner); }
    CRCConnection& Connection() const { return Processor().Connection(); }
    bool IsConnected() const { return Connection().IsUsbConnected(); }
    // Tells the user when the remote is not connected.
    bool CheckConnected(CWMessageBox::Type buttons = CWMessageBox::Type::Ok) const;

    // Navigation. Those with a result always answer true, so that a hook can end with them.
    void GoToSlide(int number) const { m_owner.GoToSlide(number); }
    // Notes this slide in the history first. A slide that moves on while it is being shown is skipped on the way back.
    bool JumpToSlide(int number, int statusWord = 0) const;
    // Whether the slide is among the `steps` that were left last.
    bool CameThrough(int number, int steps) const { return Config().IsInHistory(number, steps - 1); }
    bool JumpBySameRoom(int live, int byDownload) const { return JumpToSlide(Config().sameRoom ? live : byDownload); }
    bool GoNextBySameRoom() const { return JumpBySameRoom(slide::kPowerTestLive, slide::kPowerTestByDownload); }

    // Where the setup goes on; see setup_flow.cpp.
    bool ContinueAfterDeviceSetup() const;
    // Marks the device complete, then on to the next one or the main menu.
    bool ContinueWithNextDevice() const;
    // The same, unless the user chooses where each device's volume keys go.
    bool FinishDevice() const;
    bool ContinuePowerSetup() const { return ContinuePowerSetupIn(ProgrammingMode::FirstSetup); }
    bool ContinuePowerSetupEx() const { return ContinuePowerSetupIn(ProgrammingMode::Review); }
    bool ContinueByProgrammingMode() const;
    bool ContinueInputSetup() const;
    bool ContinueInputSetupEx() const;
    bool ContinueInputSetupEx2() const;
    bool GoToActivitySetup(bool skipFavorites) const;

    void ShowMessageBox(const CString& text, CWMessageBox::Type type = CWMessageBox::Type::Ok, int boxId = 0) const;
    void ShowSystemMovie(const CString& fileName) const;

    void SetVariable(const CString& name, const CString& text) const { Movie().SetVariable(name, text); }
    CString GetVariable(const CString& name) const { return Movie().GetVariable(name); }
    void SetVariableInt(const CString& name, int number) const { Movie().SetNumber(name, number); }
    void SetVariableArray(std::string_view prefix, int count, const CStringArray& texts) const;
    void SetVariableRadioButton(int choice) const { SetVariableInt("flob.ls_rbtn", choice); }
    // -1 when nothing is chosen.
    int GetVariableRadioButton() const { return Movie().GetNumber("flob.ls_rbtn"); }
    void SetVariableDeviceNames(ListKind kind, bool wrap) const;
    CStringArray GetVariableDeviceNames() const { return Movie().GetFilledRows("flob.ls_de", kSlotCount); }
    void SetVariableDeviceIcons(ListKind kind) const;
    void SetVariableProgrammingStatus(ListKind kind) const;
    // All that the picture of the remote needs: theme, device name, button names and icons.
    void SetVariableRemotePicture(const CWDevice& device) const;
    // The same with names by which the user's choice of a button can be looked up.
    void SetVariableRemotePicture(const CWDevice& device, CFunctionNameHandler& names) const;
    void ClearVariableBadMarks() const;
    void SetVariableStatus(bool ready, bool connected) const;
    // Unless `send` is given, the settings decide.
    void SetVariableNavigationButtons(bool back, bool next, std::optional<bool> send = {}) const;
    void SetVariableSlideModule() const;
    // The last step of every OnShow: the navigation buttons, then the screen itself.
    void Present(bool back = true, std::optional<bool> send = {}) const;

protected:
    // For a slide with a worker of its own: asks it to stop and waits until it has.
    void StopThread();

    std::atomic<bool> m_stopRequested = false;
    std::atomic<bool> m_threadRunning = false;

private:
    void HandleNext();
    bool HandleBack();
    void HandleSend();
    void HandleResize();
    bool ContinuePowerSetupIn(ProgrammingMode afterwards) const;
    bool StartNextInputSetup() const;

    CWizardYKF34& m_owner;
    int m_number;
    int m_next;
    CString m_control;
    CString m_arguments;
    bool m_beingShown = false;
};
