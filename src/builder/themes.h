#pragma once

#include "platform/cstring.h"

#include <array>
#include <optional>

inline constexpr std::array kThemeNames{"Alpha",  "Fall",   "Glass",     "High Contrast", "Red",
                                        "Spring", "Summer", "Text Only", "Winter",        "Woodwork"};

// How the pages of the devices, or those of the activities, look on the remote.
struct MenuStyle {
    CString theme;
    bool largeText = false;

    friend bool operator==(const MenuStyle&, const MenuStyle&) = default;
};

struct MenuStyles {
    MenuStyle devices{"Winter"};
    MenuStyle activities{"Alpha"};

    friend bool operator==(const MenuStyles&, const MenuStyles&) = default;
};

bool IsThemeName(const CString& name);
CString GetGraphicsFolder();
// A name that is no theme's gets the first theme.
CString GetThemeFolder(const CString& theme);
// The picture file of an icon name such as "Audio\Tuner" or "\auxillary"; nothing for a name that leads elsewhere.
std::optional<CString> IconFileIn(const CString& folder, const CString& icon);
bool IsIconName(const CString& icon);
