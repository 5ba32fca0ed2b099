#include "platform/files/file_system.h"
#include "support/recorders.h"

#include <QCoreApplication>
#include <QEvent>
#include <gmock/gmock.h>

#include <QString>

#include <cstdio>
#include <cstdlib>

// Leaks inside the system's font and graphics libraries are not ours to mend.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:QSGTexture::QSGTexture\n";
}

namespace {

// Leaves out what Qt says about having no display, and about drags that leave a window.
void PrintUnexpected(QtMsgType, const QMessageLogContext&, const QString& message)
{
    for (const char* expected : {"This plugin does not support", "Mouse event at", "QStandardPaths: wrong permissions"})
        if (message.startsWith(expected))
            return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    // No test touches the user's home, display or remote.
    const PrivateFolder home;
    setenv("HOME", home.Path().c_str(), 1);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        CreateFolder(home / variable);
        setenv(variable, (home / variable).c_str(), 1);
    }
    // For the programs that tests start.
    if (ReplaceFile(home / "leaks", AsBytes(__lsan_default_suppressions())))
        setenv("LSAN_OPTIONS", ("suppressions=" + home / "leaks").c_str(), 1);
    unsetenv("QZ_REMOTE");
    setenv("QT_QPA_PLATFORM", std::getenv("QZ_TEST_ON_DISPLAY") ? "xcb" : "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);

    qInstallMessageHandler(PrintUnexpected);
    const RecordedPrompts keepsOutputQuiet;
    testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // The widgets of the last test's windows are still waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
