/*
 * Dresses the LCD pages in two passes: one gives soft buttons a picture and fits their names, the
 * other lays the theme's bars, arrows and texts around them. Both take pictures from the theme of
 * the device's style and let pages that are not theirs pass by returning true, since false would
 * stop the whole build. A picture that cannot be shown does not stop it either.
 */
#include "builder/page_steps.h"

#include "builder/button_layout.h"
#include "builder/label.h"
#include "platform/files/file_system.h"

using namespace R2Torv;

namespace {

constexpr int kLabelMargin = 2;
// Where the label's box begins when an icon stands above it.
constexpr int kIconHeight = 35;

constexpr int kMainBackground = 2561;
constexpr int kBackground = 2562;
constexpr int kPageBar = 2563;
constexpr int kTitleBar = 2564;
constexpr int kTitle = 2565;
constexpr int kPreviousArrow = 2566;
constexpr int kNextArrow = 2567;

constexpr CRect kScreenRect{0, 0, kScreenWidth, kScreenHeight};
constexpr CRect kTitleBarRect{0, 0, kScreenWidth, 24};
constexpr CRect kPageBarRect{0, kScreenHeight - 22, kScreenWidth, kScreenHeight};
constexpr CRect kPreviousArrowRect = CRect::At(kPageBarRect.TopLeft(), {22, 22});
// The same square moved to the right end of the page bar.
constexpr CRect kNextArrowRect = kPreviousArrowRect.Offset({kScreenWidth - 22, 0});

// Texts that the remote fills in itself.
struct PageBarText {
    int id;
    int type;
    int x;
    // Says which way the text grows from x: the page count ends at 150 and grows to the left.
    int anchor;
    bool shown;
};

constexpr std::array kPageBarTexts{
    PageBarText{2569, 0x20, 26, text_anchor::kStart, true},   // the time
    PageBarText{2570, 0x31, 150, text_anchor::kEnd, true},    // "1 of 3"
    PageBarText{2571, 0x11, 88, text_anchor::kMiddle, false}, // the date, for which this screen has no room
};

// Logos go by their bare names, whichever folder they lie in.
std::optional<CString> FindLogoFile(const CString& logo)
{
    const CString folder = CWFileBuilder::CTemplate::GetStationLogoFolder();
    // The first group that has the file wins.
    for (const char* group : {"National/", "Premium/", "Locals/"})
        if (const auto file = IconFileIn(folder + group, logo); file && FileExists(*file))
            return file;
    // Not checked for existence: a name found nowhere still gives a path, and the caller then
    // shows the "MissingIcon" picture.
    return IconFileIn(folder, logo);
}

R2DKLButton AddPart(const R2DKLPage& page, int id, const CRect& rect)
{
    const R2DKLButton button = page.AddButton(id);
    button.SetPosition(rect);
    button.GetBtnGraphic(0).SetTextColor(RGB(255, 255, 255));
    return button;
}

} // namespace

namespace CWFileBuilder {

bool C18ApplyFunctionIcons::OnFoundPage(const R2DKLPage& page, const R2DKLDeviceEx& device)
{
    // The hard-button page has no faces to draw, so its buttons are not visited.
    return page.IsHardbuttonPage() || CTemplate::OnFoundPage(page, device);
}

bool C18ApplyFunctionIcons::OnFoundButton(const R2DKLButton& button, const R2DKLDeviceEx& device)
{
    const R2DKLBtnGraphic graphic = button.GetBtnGraphic(0);
    const MenuStyle& style = StyleOf(device);
    // The font must be set before FitLabel measures with it. Menus take the style's font, while
    // other devices keep a font that was already chosen.
    if (device.DeviceGroup() == kGroupDevices || device.DeviceGroup() == kGroupActivities)
        graphic.SetFontID(style.largeText ? remote_font::kLarge : remote_font::kRegular);
    else if (graphic.GetFontID() == 0)
        graphic.SetFontID(remote_font::kRegular);
    // Buttons outside the soft range get a font but neither a picture nor a new label.
    if (button.ButtonMapID() < kFirstSoftButton || button.ButtonMapID() > kLastSoftButton)
        return true;

    const bool isLogo = device.IsFavoriteDevice();
    const CString icon = GetButtonIcon(button);
    const auto iconFile = isLogo ? FindLogoFile(icon) : IconFileIn(GetIconsFolder(style.theme), icon);
    // A named icon that cannot be shown becomes "MissingIcon". A button without an icon gets the
    // plain face, unless it already has an image.
    if (iconFile && !ShowPicture(button, *iconFile))
        ShowPicture(button, ElementFile(device, "MissingIcon"));
    else if (!graphic.IsHasImage())
        ShowPicture(button, ElementFile(device, "Button"));

    // The box is measured from the button's own corner, not the screen's. Below an icon its top
    // moves from 2 to 35; the "Text Only" theme leaves the whole button to the name, except for
    // logos.
    CRect box = CRect::At({}, button.GetPosition().Size()).Inflated(-kLabelMargin, -kLabelMargin);
    if (iconFile && (isLogo || style.theme != "Text Only"))
        box.top = kIconHeight;
    // Read before FitLabel centres the text and overwrites it. For a logo a place other than (0,
    // 0) counts as chosen and is put back.
    const CPoint chosenPlace = graphic.GetTextPosition();
    FitLabel(graphic, box);
    if (isLogo && chosenPlace != CPoint())
        graphic.SetTextPosition(chosenPlace);
    return true;
}

bool C20BackgroundTemplete::OnFoundPage(const R2DKLPage& page, const R2DKLDeviceEx& device)
{
    if (page.IsHardbuttonPage() || device.DeviceGroup() == kGroupProgress || device.IsSlideshowDevice())
        return true;
    // Background buttons from before would otherwise lie among the new ones.
    for (int id = kFirstBackgroundButton; id <= kLastBackgroundButton; ++id)
        page.DeleteButton(id);

    struct Picture {
        int id;
        CRect rect;
        const char* element;
    };
    const bool isMenu = device.IsDeviceMain();
    const std::array backToFront{
        Picture{isMenu ? kMainBackground : kBackground, kScreenRect, "Background"},
        Picture{kTitleBar, kTitleBarRect, isMenu ? "MainTitleBar" : "TitleBar"},
        Picture{kPageBar, kPageBarRect, "PageBar"},
        Picture{kPreviousArrow, kPreviousArrowRect, "PreviousPage"},
        Picture{kNextArrow, kNextArrowRect, "NextPage"},
    };
    // Each part is sent behind everything already there, so the list is walked from its end: the
    // background comes last and lies lowest, and the arrows stay above the page bar.
    for (auto picture = backToFront.rbegin(); picture != backToFront.rend(); ++picture) {
        const R2DKLButton button = AddPart(page, picture->id, picture->rect);
        ShowPicture(button, ElementFile(device, picture->element));
        button.BringToBack();
    }
    // The arrows get their jumps here, after the loop has added their buttons.
    for (const auto& [id, jump] : {std::pair(kPreviousArrow, kJumpPrevious), std::pair(kNextArrow, kJumpNext)})
        page.GetButton(id).GetBeforeActionList(true).AddActionGeneric().SetAction_PageJumpEx(jump, 0, 0, 0);

    // Added after the pictures and not sent back, so the name stays above its bar.
    const R2DKLBtnGraphic title = AddPart(page, kTitle, kTitleBarRect).GetBtnGraphic(0);
    title.SetText(device.DeviceName());
    title.SetFontID(remote_font::kRegular);
    // FitLabel wants a box within the button. The bar starts at (0, 0), so its screen rectangle
    // serves as one.
    FitLabel(title, kTitleBarRect.Inflated(-kLabelMargin, 0));

    for (const PageBarText& text : kPageBarTexts) {
        // The button is one pixel wide and serves as a point to hang the text on; its height of 22
        // puts the text's middle at 11.
        const CRect place = CRect::At({text.x, kPageBarRect.top}, {1, kPageBarRect.Height()});
        const R2DKLBtnGraphic graphic = AddPart(page, text.id, place).GetBtnGraphic(0);
        graphic.SetTextType(text.type);
        graphic.SetFontID(remote_font::kSmall);
        graphic.SetTextPosition({0, place.Height() / 2});
        graphic.SetTextAlign(text.anchor, text_anchor::kMiddle);
        graphic.SetTextHide(!text.shown);
    }
    return true;
}

} // namespace CWFileBuilder
