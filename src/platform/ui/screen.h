#pragma once

// The desktop: its measures, its colours and the mouse.

#include "platform/cstring.h"
#include "platform/seam.h"
#include "platform/ui/geometry.h"

#include <optional>

enum class SystemMetric { ScreenWidth, ScreenHeight, EdgeWidth, EdgeHeight, SmallCaptionHeight };

namespace SysColor {
constexpr COLORREF kWindow = RGB(255, 255, 255);
constexpr COLORREF kText = RGB(31, 41, 51);
constexpr COLORREF kButtonFace = RGB(243, 245, 248);
constexpr COLORREF kButtonHighlight = RGB(255, 255, 255);
constexpr COLORREF kButtonShadow = RGB(160, 168, 178);
constexpr COLORREF kSelection = RGB(37, 99, 185);
} // namespace SysColor

// What surrounds the program's windows.
class Desktop : public Seam<Desktop> {
public:
    static Desktop& Get();

    virtual ~Desktop() = default;
    virtual CSize ScreenSize();
    // The strip that the desktop keeps for its task bar, if any.
    virtual std::optional<CRect> TaskBarRect();
    // The rectangle of the top-level window with that title. The desktop shows a program only its own windows.
    virtual std::optional<CRect> FindWindow(const CString& title);
    virtual bool ShowsContentWhileDragging() { return true; }
};

// False when windows are drawn off screen, where nobody could answer them.
bool HasDisplay();
int GetSystemMetrics(SystemMetric metric);
CPoint GetCursorPos();
