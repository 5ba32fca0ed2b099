#pragma once

// The remote's buttons. The movie names them by index: 0-47 on eight LCD pages, row by row; 50-90 the hard keys;
// 91-96 the scratch page of the button editor.

#include "remotefile/gen2/handles.h"

#include <span>

constexpr int kButtonsPerPage = 6;
constexpr int kLcdPageCount = 8;
constexpr int kMainLcdPageCount = 4;
constexpr int kLcdButtonCount = kButtonsPerPage * kLcdPageCount;
constexpr int kFirstHardButtonIndex = 50;
constexpr int kButtonIndexCount = 91;
constexpr int kScratchPage = R2Torv::kFirstLCDPage + kLcdPageCount;

// Hard keys that the IR database does not know.
namespace hard_key {
constexpr int kRecord = 0x122;
constexpr int kSkipBack = 0x126;
constexpr int kSkipForward = 0x127;
constexpr int kDevices = 1043;
constexpr int kActivities = 1044;
constexpr int kNextPage = 1045;
constexpr int kPreviousPage = 1046;
constexpr int kHelp = 1049;
} // namespace hard_key

struct HardButton {
    enum class Group { Power, Remote, Volume, Channels, Menu, Transport, Digits };

    int id;
    const char* name;
    Group group; // the keys of Group::Remote work the remote itself
};

// In the order of their indexes, followed by the help key, which has none.
std::span<const HardButton> DefaultHardButtons();

struct PageAndButton {
    int pageId;
    int buttonId;
};

// A hard key's id, or for an LCD button a number that runs on from page to page; 0 for no button.
int WizardButtonIndexToButtonID(int index);
PageAndButton ButtonIDToPageAndButton(int buttonNumber);

// Finds or adds the page, and on it the button, in its place on the screen.
R2DKLButton EnsureButton(const R2DKLDevice& device, PageAndButton where);
// Adds the hard-button page and as many of the first LCD pages as are missing.
void EnsurePages(const R2DKLDevice& device, int lcdPages);
// Default hard keys without actions, and eight empty LCD pages.
void ResetDevicePages(const R2DKLDevice& device);
// A hard key loses its actions and gets its default name back; an LCD button is deleted.
void ResetOrDeleteButton(const R2DKLButton& button);
// Exchanges what two buttons show and do. Each keeps its place on the screen.
bool SwapButtonContents(const R2DKLButton& first, const R2DKLButton& second);
void ClearButtonBadMarks(R2DKLFile& file);

// The name of a button's icon within its theme; empty when there is none, or when it would lead out of the theme.
CString GetButtonIcon(const R2DKLButton& button);
bool SetButtonIcon(const R2DKLButton& button, const CString& icon);
