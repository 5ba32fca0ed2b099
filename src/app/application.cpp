/*
 * Runs the main dialog as the whole program and turns its answer into the exit code. A second
 * instance only shows a message and fails.
 */
#include "app/application.h"

#include "app/main_dialog.h"
#include "platform/instance_lock.h"

#include <cstdlib>

bool CYKF34App::InitInstance()
{
    // Held until this method returns, so for as long as the dialog runs.
    const InstanceLock lock(GetAppName());
    if (lock.IsHeldByAnother()) {
        MessageBox(GetAppName() + " is already running.", {}, Icon::Information);
        m_exitCode = EXIT_FAILURE;
        return false;
    }

    CYKF34Dlg dialog(GetArguments());
    SetMainWnd(&dialog);
    m_exitCode = dialog.DoModal() == IDOK ? EXIT_SUCCESS : EXIT_FAILURE;
    SetMainWnd(nullptr);
    // The dialog's loop was the program's.
    return false;
}
