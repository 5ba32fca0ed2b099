#pragma once

#include "app/main_dialog.h"
#include "platform/ui/application.h"
#include "support/input.h"
#include "support/movie_user.h"

#include <gtest/gtest.h>

#include <initializer_list>

// The main program's window on screen, with the real wizard behind it and a user in front of it.
struct RunningProgram {
    explicit RunningProgram(const CStringArray& commandLine = {}) : dialog(commandLine)
    {
        dialog.Create();
        dialog.ShowWindow();
        PumpMessages();
    }

    CString Title() const { return user.TextOf("title"); }

    // Clicks the items in turn, on the screen with that title; after an earlier fatal failure it does nothing.
    void On(const char* title, std::initializer_list<const char*> items)
    {
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_EQ(Title(), title);
        for (const char* item : items)
            user.Click(item);
    }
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
