/*
 * Locates a theme's folder under the program's Graphics folder, and turns icon names into .png
 * paths that stay inside a given folder.
 */
#include "builder/themes.h"

#include "platform/files/file_system.h"
#include "platform/files/path.h"

#include <algorithm>

bool IsThemeName(const CString& name)
{
    return std::ranges::any_of(kThemeNames, [&](const char* theme) { return name == theme; });
}

CString GetGraphicsFolder()
{
    return ProgramFolder() + "Graphics/";
}

CString GetThemeFolder(const CString& theme)
{
    return GetGraphicsFolder() + (IsThemeName(theme) ? theme : kThemeNames.front()) + '/';
}

std::optional<CString> IconFileIn(const CString& folder, const CString& icon)
{
    // Leading backslashes go first, so that "\auxillary" is taken relative to the folder.
    const auto path = ConfineToFolder(folder, icon.TrimmedLeft("\\"));
    return path ? std::optional(*path + ".png") : std::nullopt;
}

bool IsIconName(const CString& icon)
{
    return IconFileIn({}, icon).has_value();
}
