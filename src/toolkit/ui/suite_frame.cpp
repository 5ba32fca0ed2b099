/*
 * Keeps windows clear of a launcher bar at the top of the screen by changing the rectangles
 * proposed for them. ParseCommandLine should run before any window is placed, because the bar's
 * height counts as 0 until m_ORSEnabled is set.
 */
#include "toolkit/ui/suite_frame.h"

namespace {

constexpr int kTallestBar = 100;
constexpr int kTallestBarWithoutEdge = 10;
// Windows may cover this much of the launcher bar, and of the task bar.
constexpr int kCoverableEdge = 3;

} // namespace

bool COmnireachSuite::ParseCommandLine(CCommandLineInfo& commandLine)
{
    if (commandLine.shellCommand != CCommandLineInfo::FileOpen || commandLine.fileName != "__KWZFNCJQQDIL__")
        return false;
    m_ORSEnabled = true;
    commandLine.shellCommand = CCommandLineInfo::FileNothing;
    return true;
}

std::optional<CRect> COmnireachSuite::FindWindowORS()
{
    const std::optional<CRect> release = Desktop::Get().FindWindow("Omnireach Suite");
    return release ? release : Desktop::Get().FindWindow("Omnireach Suite (beta)");
}

int COmnireachSuite::GetORSHeight()
{
    if (!m_ORSEnabled)
        return 0;
    // No window gives 0. A height of 40 becomes 37, 150 is capped and becomes 97, and 10 stays 10.
    const int height = std::min(FindWindowORS().value_or(CRect()).Height(), kTallestBar);
    return height <= kTallestBarWithoutEdge ? height : height - kCoverableEdge;
}

int COmnireachSuite::GetSystemMetricsORS(SystemMetric metric)
{
    return GetSystemMetrics(metric) - (metric == SystemMetric::ScreenHeight ? GetORSHeight() : 0);
}

void COmnireachSuite::OnSizingMainFrame(CRect& rect)
{
    // Only the top edge gives way, whereas a move shifts the whole rectangle and keeps its size.
    if (const int bar = GetORSHeight(); bar > 0)
        rect.top = std::max(rect.top, bar);
}

void COmnireachSuite::OnMovingMainFrame(CRect& rect)
{
    if (const int bar = GetORSHeight(); bar > 0 && rect.top < bar)
        rect = rect.Offset({0, bar - rect.top});
}

void COmnireachSuite::OnWindowPosChangingMainFrame(CRect& rect)
{
    if (!m_ORSEnabled && rect.bottom >= GetSystemMetrics(SystemMetric::ScreenHeight))
        rect = rect.Offset({0, -rect.top});
    if (GetORSHeight() == 0)
        return;

    OnMovingMainFrame(rect);
    int tallest = GetSystemMetricsORS(SystemMetric::ScreenHeight);
    // Only a task bar lying horizontally takes height away. With a screen of 1080, a launcher
    // height of 37 and a task bar of 40, the tallest window is 1006.
    if (const auto taskBar = Desktop::Get().TaskBarRect(); taskBar && taskBar->Width() > taskBar->Height())
        tallest -= taskBar->Height() - kCoverableEdge;
    rect.bottom = std::min(rect.bottom, rect.top + tallest);
}
