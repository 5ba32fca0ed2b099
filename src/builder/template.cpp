/*
 * Walks a file's devices, pages and buttons for the build steps, which override the page or button
 * hook. The walk stops at the first hook that returns false, and that result goes up to the
 * caller, so a step that skips something must return true. It also finds theme files and gives
 * buttons their pictures, sharing one image among buttons that show the same file.
 */
#include "builder/template.h"

#include "platform/files/file_system.h"

#include <algorithm>

namespace CWFileBuilder {

bool CTemplate::Apply(R2DKLFile& file)
{
    return std::ranges::all_of(file.GetDevices(), [&](const R2DKLDeviceEx& device) { return Apply(device); });
}

bool CTemplate::Apply(const R2DKLDeviceEx& device)
{
    return std::ranges::all_of(device.GetPages(true), [&](const R2DKLPage& page) { return OnFoundPage(page, device); });
}

bool CTemplate::OnFoundPage(const R2DKLPage& page, const R2DKLDeviceEx& device)
{
    // A step that overrides the page hook sees no buttons unless it calls this one.
    return std::ranges::all_of(page.GetButtons(), [&](const auto& button) { return OnFoundButton(button, device); });
}

CString CTemplate::GetIconsFolder(const CString& theme)
{
    return GetThemeFolder(theme) + "Icons/";
}

CString CTemplate::GetStationLogoFolder()
{
    return GetGraphicsFolder() + "stationLogo/";
}

const MenuStyle& CTemplate::StyleOf(const R2DKLDevice& device) const
{
    // Every group but the activities takes the style of the devices.
    return device.DeviceGroup() == R2Torv::kGroupActivities ? m_styles.activities : m_styles.devices;
}

CString CTemplate::ElementFile(const R2DKLDevice& device, const CString& element) const
{
    return GetThemeFolder(StyleOf(device).theme) + "Elements/" + element + ".png";
}

bool CTemplate::ShowPicture(const R2DKLButton& button, const CString& path)
{
    // Checked before anything is changed, so the button keeps its image and the caller can try
    // another picture.
    if (!FileExists(path))
        return false;
    const R2DKLBtnGraphic graphic = button.GetBtnGraphic(0);
    graphic.DeleteImage();
    // A path seen for the first time gets an empty entry here, which is filled below.
    R2DKLImage& image = m_pictures[path];
    // An image goes with the last button that shows it, and a new one may then take its id.
    if (image.GetPtrParentFile() == button.GetPtrParentFile() &&
        image.GetFileName() == path.Mid(ProgramFolder().GetLength()))
        return graphic.SetImage(image);
    image = graphic.GetImage(true);
    // The name without the program folder is also what the check above compares, to tell whether
    // the image is still this picture.
    image.SetFileName(path.Mid(ProgramFolder().GetLength()));
    return image.SetBinaryData(path);
}

} // namespace CWFileBuilder
