#pragma once

#include "app/main_dialog.h"
#include "platform/ui/application.h"
#include "support/input.h"
#include "support/movie_user.h"

// The main program's window on screen, with the real wizard behind it and a user in front of it.
struct RunningProgram {
    explicit RunningProgram(const CStringArray& commandLine = {}) : dialog(commandLine)
    {
        dialog.Create();
        dialog.ShowWindow();
        PumpMessages();
    }

    CString Title() const { return user.TextOf("title"); }
    CString Variable(const CString& key) { return dialog.Movie().GetVariable("flob.ls_" + key); }

    bool HasEnded() const
    {
        PumpMessages();
        PumpMessages();
        return !dialog.IsShown();
    }

    CYKF34Dlg dialog;
    MovieUser user{dialog.Movie()};
};
