/*
 * Answers questions about the screen, the cursor and the program's own windows from Qt. The
 * functions that ask Qt first make sure that its application exists, since a query may come before
 * any window is made.
 */
#include "platform/ui/screen.h"

#include "platform/ui/qt/bridge.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int kEdgeThickness = 2;
constexpr int kSmallCaptionHeight = 18;

const QScreen& MainScreen()
{
    EnsureQtApplication();
    return *QGuiApplication::primaryScreen();
}

} // namespace

Desktop& Desktop::Get()
{
    static Desktop usual;
    return Current(usual);
}

CSize Desktop::ScreenSize()
{
    return FromQt(MainScreen().size());
}

std::optional<CRect> Desktop::TaskBarRect()
{
    // What the screen has beyond its available area: 1920 x 1080 with the upper 1920 x 1040
    // available leaves a strip of 1920 x 40. When several sides are reserved, only the first
    // rectangle is returned.
    const QRegion reserved = QRegion(MainScreen().geometry()) - MainScreen().availableGeometry();
    return reserved.isEmpty() ? std::nullopt : std::optional(FromQt(*reserved.begin()));
}

std::optional<CRect> Desktop::FindWindow(const CString& title)
{
    EnsureQtApplication();
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == ToQt(title))
            return FromQt(window->geometry());
    return std::nullopt;
}

bool HasDisplay()
{
    EnsureQtApplication();
    return QGuiApplication::platformName() != "offscreen";
}

int GetSystemMetrics(SystemMetric metric)
{
    switch (metric) {
    case SystemMetric::ScreenWidth:
        return Desktop::Get().ScreenSize().cx;
    case SystemMetric::ScreenHeight:
        return Desktop::Get().ScreenSize().cy;
    case SystemMetric::SmallCaptionHeight:
        return kSmallCaptionHeight;
    case SystemMetric::EdgeWidth:
    case SystemMetric::EdgeHeight:
        break;
    }
    return kEdgeThickness;
}

CPoint GetCursorPos()
{
    EnsureQtApplication();
    return FromQt(QCursor::pos());
}
