#pragma once

#include "platform/files/file_system.h"
#include "support/recorders.h"
#include "wizard/engine/command_parser.h"

#include <cstdlib>
#include <utility>
#include <vector>

// Plays the movie's part against the real engine, over a plain map of variables: it loads the screens and popups
// that the engine asks for, and sends the commands that a user's clicks would. The remote starts out unplugged.
class EngineDriver : public MovieVariables {
public:
    explicit EngineDriver(const CStringArray& commandLine = {})
    {
        setenv("QZ_REMOTE", RemoteFolder().c_str(), 1);
        wizard.Initialize(nullptr, *this, commandLine);
        GoTo(slide::kWelcome);
    }
    ~EngineDriver() override { unsetenv("QZ_REMOTE"); }

    void SetVariable(const CString& name, const CString& value) override
    {
        m_variables[name] = value;
        if (name == "flob.ls_next") {
            m_screensToLoad.push_back(ToInt(value));
            asked.push_back(ToInt(value));
        } else if (name == "flob.ls_popu")
            m_popupToOpen = ToInt(value);
        else if (name == "flob.ls_exit")
            m_popup = 0;
    }

    CString GetVariable(const CString& name) const override
    {
        const auto found = m_variables.find(name);
        return found == m_variables.end() ? CString() : found->second;
    }

    // Variables by their short names: "rbtn" is "flob.ls_rbtn".
    CString Get(const CString& name) const { return GetVariable("flob.ls_" + name); }
    EngineDriver& Set(const CString& name, const CString& value)
    {
        m_variables["flob.ls_" + name] = value;
        return *this;
    }

    int Screen() const { return m_screen; }
    // Empty while no popup is open.
    CString PopupText() const { return m_popup ? Get("desc") : CString(); }
    int Popup() const { return m_popup; }

    // These answer the screen that is showing afterwards.
    int GoTo(int number)
    {
        m_screensToLoad.push_back(number);
        return Settle();
    }
    int Send(const CString& control, const CString& arguments = {})
    {
        wizard.OnFlashCommand(Format("%04d_%s", m_popup ? m_popup : m_screen, control.c_str()), arguments);
        return Settle();
    }
    int Next() { return Send("cb_next"); }
    int Back() { return Send("cb_prev"); }
    int Choose(int choice) { return Set("rbtn", Format("%d", choice)).Next(); }
    // Presses the popup's button with that caption; -1 when there is none.
    int Press(const CString& caption)
    {
        for (int button = 1; m_popup && button <= CWMessageBox::kButtonCount; ++button)
            if (Get(Format("b%dfl", button)) == "1" && Get(Format("b%dtx", button)) == caption)
                return Send(Format("cb_but%d", button));
        return -1;
    }
    int Tick()
    {
        wizard.OnTimer();
        return Settle();
    }

    CString RemoteFolder() const { return folder / "remote/"; }
    void PlugIn() const { CreateFolder(RemoteFolder()); }
    CWDevice Device(int id) { return {wizard, id}; }

    PrivateFolder folder;
    RecordedPrompts prompts;
    // Every screen that the engine asked for, also those that have no slide yet.
    std::vector<int> asked;

private:
    // Like the movie, it keeps screens waiting while a popup is open.
    int Settle()
    {
        while (!m_popup && (m_popupToOpen || !m_screensToLoad.empty())) {
            if (m_popupToOpen) {
                m_popup = std::exchange(m_popupToOpen, 0);
            } else {
                m_screen = m_screensToLoad.front();
                m_screensToLoad.pop_front();
            }
            wizard.OnFlashCommand(Format("%04d_fl_comp", m_popup ? m_popup : m_screen), "");
        }
        return m_screen;
    }

    std::map<CString, CString> m_variables;
    std::deque<int> m_screensToLoad;
    int m_popupToOpen = 0;
    int m_screen = 0;
    int m_popup = 0;

public:
    // Last, so that it goes before all that it uses.
    CWizardYKF34 wizard;
};
