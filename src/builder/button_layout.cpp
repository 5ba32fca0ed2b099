/*
 * Translates between wizard indexes, running button numbers and pairs of page and button id, and
 * creates the pages and buttons they name when a device lacks them. LCD buttons get a place in a
 * grid of columns, hard keys a name from a fixed table. The same table decides what a reset keeps:
 * known hard keys survive with their default names, while LCD buttons are deleted. Further
 * functions swap two buttons, clear bad marks, and read or set a button's icon.
 */
#include "builder/button_layout.h"

#include "builder/themes.h"
#include "irdb/ids.h"

#include <algorithm>

namespace {

using namespace db_button;
using namespace hard_key;
using enum HardButton::Group;

// WizardButtonIndexToButtonID picks rows by position, so moving or inserting one changes which key
// an index means.
constexpr HardButton kHardButtons[] = {
    {kPowerOn, "POWER ON", Power},
    {kPowerOff, "POWER OFF", Power},
    {kPreviousPage, "PAGE-", Remote},
    {kNextPage, "PAGE+", Remote},
    {kDevices, "DEVICES", Remote},
    {kActivities, "ACTIVITIES", Remote},
    {kVolumeUp, "VOL+", Volume},
    {kVolumeDown, "VOL-", Volume},
    {kChannelUp, "CH+", Channels},
    {kChannelDown, "CH-", Channels},
    {kPreviousChannel, "PREV CH", Channels},
    {kMute, "MUTE", Volume},
    {kMenu, "MENU", Menu},
    {kInfo, "INFO", Menu},
    {kGuide, "GUIDE", Menu},
    {kExit, "EXIT", Menu},
    {kSelect, "SEL", Menu},
    {kUp, "UP", Menu},
    {kDown, "DOWN", Menu},
    {kLeft, "LEFT", Menu},
    {kRight, "RIGHT", Menu},
    {kRewind, "REW", Transport},
    {kPlay, "PLAY", Transport},
    {kFastForward, "FF", Transport},
    {kRecord, "REC", Transport},
    {kStop, "STOP", Transport},
    {kPause, "PAUSE", Transport},
    {kSkipForward, "SKIP+", Transport},
    {kSkipBack, "SKIP-", Transport},
    {kDigit0 + 1, "1", Digits},
    {kDigit0 + 2, "2", Digits},
    {kDigit0 + 3, "3", Digits},
    {kDigit0 + 4, "4", Digits},
    {kDigit0 + 5, "5", Digits},
    {kDigit0 + 6, "6", Digits},
    {kDigit0 + 7, "7", Digits},
    {kDigit0 + 8, "8", Digits},
    {kDigit0 + 9, "9", Digits},
    {kDigit0, "0", Digits},
    {kPlus10, "10+", Digits},
    {kEnter, "ENT", Digits},
    {kHelp, "HELP", Remote},
};
// The table has one row more than there are hard key indexes: the last, HELP, is found by its id
// but never returned for a wizard index.
static_assert(std::size(kHardButtons) == kButtonIndexCount - kFirstHardButtonIndex + 1);

// The ids of a page run down the left column, then down the right one.
constexpr int kRows = 3;
constexpr int kTitleBarHeight = 24;
// The cell includes the margin on each side, so a button measures 84 by 54.
constexpr CSize kCell{88, 58};
constexpr int kCellMargin = 2;
constexpr int kButtonFont = 1;

int LcdButtonNumber(int lcdIndex)
{
    const int onPage = lcdIndex % kButtonsPerPage;
    // Wizard indexes run across the rows, ids down the columns. On the first page, index 1 gives
    // offset 3, the top of the right column, and index 2 gives offset 1, the second row on the
    // left.
    return R2Torv::kFirstSoftButton + (lcdIndex - onPage) + onPage % 2 * kRows + onPage / 2;
}

const HardButton* FindHardButton(int id)
{
    const auto found = std::ranges::find(kHardButtons, id, &HardButton::id);
    return found == std::end(kHardButtons) ? nullptr : found;
}

R2DKLButton AddLcdButton(const R2DKLPage& page, int id)
{
    const int place = id - R2Torv::kFirstSoftButton;
    const R2DKLButton button = page.AddButton(id);
    // Place 4 is column 1, row 1, so its cell starts at x 88 and y 24 + 58 = 82.
    const CPoint corner{place / kRows * kCell.cx, kTitleBarHeight + place % kRows * kCell.cy};
    button.SetPosition(CRect::At(corner, kCell).Inflated(-kCellMargin, -kCellMargin));
    button.GetBtnGraphic(0).SetTextColor(RGB(255, 255, 255));
    button.GetBtnGraphic(0).SetFontID(kButtonFont);
    return button;
}

R2DKLPage EnsurePage(const R2DKLDevice& device, int id)
{
    // An unbound device ends here too, with an unbound page, so nothing is added to it.
    if (const R2DKLPage page = device.GetPage(id); page || !device)
        return page;
    // The hard button page is created before any other page, whichever one was asked for.
    if (!device.GetHardbuttonPage())
        device.AddHardbuttonPage();
    return id == R2Torv::kHardButtonPage ? device.GetHardbuttonPage() : device.AddPage(id);
}

} // namespace

std::span<const HardButton> DefaultHardButtons()
{
    return kHardButtons;
}

int WizardButtonIndexToButtonID(int index)
{
    if (index >= 0 && index < kLcdButtonCount)
        return LcdButtonNumber(index);
    if (index >= kFirstHardButtonIndex && index < kButtonIndexCount)
        return kHardButtons[index - kFirstHardButtonIndex].id;
    // These indexes follow the hard keys and continue the LCD numbering past kLcdButtonCount, for
    // one more page. Anything outside the three ranges gives 0.
    if (index >= kButtonIndexCount && index < kButtonIndexCount + kButtonsPerPage)
        return LcdButtonNumber(kLcdButtonCount + index - kButtonIndexCount);
    return 0;
}

PageAndButton ButtonIDToPageAndButton(int buttonNumber)
{
    // Hard keys have the numbers below the first soft button, and their number is already their
    // id.
    if (buttonNumber < R2Torv::kFirstSoftButton)
        return {R2Torv::kHardButtonPage, buttonNumber};
    // The page takes the quotient and the id the remainder: a running number of kButtonsPerPage +
    // 2 is the second LCD page, third id.
    const int running = buttonNumber - R2Torv::kFirstSoftButton;
    return {R2Torv::kFirstLCDPage + running / kButtonsPerPage, R2Torv::kFirstSoftButton + running % kButtonsPerPage};
}

R2DKLButton EnsureButton(const R2DKLDevice& device, PageAndButton where)
{
    const R2DKLPage page = EnsurePage(device, where.pageId);
    // An existing button is returned as it is; place, name and colours are set only on a new one.
    if (const R2DKLButton button = page.GetButton(where.buttonId))
        return button;
    if (!page.IsHardbuttonPage())
        return AddLcdButton(page, where.buttonId);
    // A key that the table does not know still gets a button, with an empty name.
    const HardButton* key = FindHardButton(where.buttonId);
    return page.AddButton(where.buttonId, key ? key->name : "");
}

void EnsurePages(const R2DKLDevice& device, int lcdPages)
{
    for (int id = R2Torv::kHardButtonPage; id < R2Torv::kFirstLCDPage + lcdPages; ++id)
        EnsurePage(device, id);
}

void ResetDevicePages(const R2DKLDevice& device)
{
    EnsurePages(device, kLcdPageCount);
    // The default keys are emptied, not deleted, so that the activities which borrow them keep them.
    for (const R2DKLButton& button : device.GetHardbuttonPage().GetButtons()) {
        if (FindHardButton(button.ButtonMapID()))
            ResetOrDeleteButton(button);
        else
            button.DeleteThis();
        button.SetBadMark(false);
    }
    // Adds the default keys that the page lacked; those already there are left alone.
    for (const HardButton& key : kHardButtons)
        EnsureButton(device, {R2Torv::kHardButtonPage, key.id});
    // Only the pages below kScratchPage are emptied.
    for (int id = R2Torv::kFirstLCDPage; id < kScratchPage; ++id)
        device.GetPage(id).DeleteAll();
}

void ResetOrDeleteButton(const R2DKLButton& button)
{
    if (!button.GetParentPage().IsHardbuttonPage()) {
        button.DeleteThis();
        return;
    }
    const HardButton* key = FindHardButton(button.ButtonMapID());
    // The keys of the Remote group, such as the page keys and DEVICES, keep their actions and
    // name.
    if (key && key->group == Remote)
        return;
    button.GetBeforeActionList(false).DeleteAll();
    button.GetAfterActionList(false).DeleteAll();
    // A hard key outside the table is emptied but keeps its name.
    if (key)
        button.SetButtonName(key->name);
}

bool SwapButtonContents(const R2DKLButton& first, const R2DKLButton& second)
{
    // Both places are read before the swap and written back after it, so that the buttons trade
    // contents while the layout stays the same.
    const CRect firstPlace = first.GetPosition();
    const CRect secondPlace = second.GetPosition();
    if (!first || !first.GetPtrParentFile()->SwapButton(first, second))
        return false;
    first.SetPosition(firstPlace);
    second.SetPosition(secondPlace);
    return true;
}

void ClearButtonBadMarks(R2DKLFile& file)
{
    for (const R2DKLDevice& device : file.GetDevices())
        for (const R2DKLPage& page : device.GetPages(true))
            for (const R2DKLButton& button : page.GetButtons())
                button.SetBadMark(false);
}

CString GetButtonIcon(const R2DKLButton& button)
{
    const CString icon = button.GetBtnGraphic(0).GetImage(false).GetThemeFileName();
    // A button whose image has some other theme name counts as having no icon.
    return IsIconName(icon) ? icon : CString();
}

bool SetButtonIcon(const R2DKLButton& button, const CString& icon)
{
    const R2DKLBtnGraphic graphic = button.GetBtnGraphic(0);
    if (!graphic || !IsIconName(icon))
        return false;
    // Leaves early so that setting the same icon again does not discard and recreate the image.
    if (GetButtonIcon(button) == icon)
        return true;
    // The former image may be shared with other buttons.
    graphic.DeleteImage();
    const R2DKLImage image = graphic.GetImage(true);
    image.SetFileName(icon + ".png");
    // GetButtonIcon reads this name back, so it is stored without the extension: "play" goes with
    // the file "play.png".
    image.SetThemeFileName(icon);
    return true;
}
