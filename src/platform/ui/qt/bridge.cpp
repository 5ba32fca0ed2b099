/*
 * Starts Qt's application object once per process and converts text between the suite's strings
 * and Qt's.
 */
#include "platform/ui/qt/bridge.h"

#include "platform/encoding.h"

#include <QApplication>

void EnsureQtApplication()
{
    if (QCoreApplication::instance())
        return;
    // Set before the application is constructed, which reads it; a platform that the environment
    // names is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    static char name[] = "Setupmate";
    static char* arguments[] = {name, nullptr};
    // Qt keeps references to the count and the arguments, so they must live as long as the
    // application.
    static int count = 1;
    // Never destroyed: at exit, Qt's own statics go before ours would.
    alignas(QApplication) static std::byte storage[sizeof(QApplication)];
    std::construct_at(reinterpret_cast<QApplication*>(storage), count, arguments);
}

QString ToQt(const CString& text)
{
    return QString::fromStdString(Utf8FromText(text).str());
}

CString TextFromQt(const QString& text)
{
    return TextFromWide(text.toStdU16String());
}

CString PathFromQt(const QString& path)
{
    // Stays UTF-8, without the conversion that TextFromQt makes.
    return path.toStdString();
}
