/*
 * Builds a toolbar out of a command list and two picture strips, and takes tool tips from the
 * command strings. Buttons get their pictures by position, so a strip must follow the order of its
 * command list.
 */
#include "toolkit/ui/tool_bar.h"

#include "platform/ui/resources.h"

namespace {

constexpr COLORREF kMaskColor = RGB(0xC0, 0xC0, 0xC0);
constexpr int kLongestToolTip = 79;

CBitmap LoadStrip(int id)
{
    CBitmap strip = ResourceModule::LoadBitmap(id);
    strip.MaskColor(kMaskColor);
    return strip;
}

} // namespace

bool TLToolBarCtrl::LoadToolBar(int toolBarId, int hotBitmapId)
{
    const auto commands = ResourceModule::LoadToolBar(toolBarId);
    if (!commands)
        return false;
    SetImages(LoadStrip(toolBarId), LoadStrip(hotBitmapId));
    return SetButtons(*commands);
}

bool TLToolBarCtrl::SetButtons(const std::vector<int>& commands)
{
    DeleteAllButtons();
    int nextImage = 0;
    // A 0 becomes a separator and uses up no picture: commands 5, 0, 7 get picture 0, none and
    // picture 1. The first button that fails ends the loop.
    return std::ranges::all_of(commands, [&](int command) {
        return AddButton(command == 0 ? ToolBarButton{.separator = true} : ToolBarButton{command, nextImage++});
    });
}

bool TLToolBarCtrl::SetSizes(CSize button, CSize image)
{
    SetBitmapSize(image);
    SetButtonSize(button);
    return IsWindow();
}

std::optional<CString> TLToolBarCtrl::SmOnToolTipText(int command)
{
    const std::optional<CString> text = command == 0 ? CString() : ResourceModule::LoadString(command);
    if (!text)
        return std::nullopt;
    const CStringArray parts = Split(*text, '\n');
    return parts.size() > 1 ? parts[1].Left(kLongestToolTip) : CString();
}
