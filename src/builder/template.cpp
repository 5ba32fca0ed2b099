#include "builder/template.h"

#include "builder/themes.h"

namespace CWFileBuilder {

CString CTemplate::GetIconsFolder(const CString& theme)
{
    return GetThemeFolder(theme) + "Icons/";
}

CString CTemplate::GetStationLogoFolder()
{
    return GetGraphicsFolder() + "stationLogo/";
}

} // namespace CWFileBuilder
