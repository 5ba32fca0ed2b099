#pragma once

#include "builder/themes.h"
#include "remotefile/gen2/handles.h"

#include <map>

namespace CWFileBuilder {

// The base of the builder's steps: it walks the pages of a file, and the buttons of each.
class CTemplate {
public:
    explicit CTemplate(const MenuStyles& styles) : m_styles(styles) {}
    virtual ~CTemplate() = default;

    bool Apply(R2DKLFile& file);
    bool Apply(const R2DKLDeviceEx& device);
    virtual bool OnFoundPage(const R2DKLPage& page, const R2DKLDeviceEx& device);

    static CString GetIconsFolder(const CString& theme);
    static CString GetStationLogoFolder();

protected:
    virtual bool OnFoundButton(const R2DKLButton&, const R2DKLDeviceEx&) { return true; }

    const MenuStyle& StyleOf(const R2DKLDevice& device) const;
    CString ElementFile(const R2DKLDevice& device, const CString& element) const;
    // Makes the picture file the button's image. Each file is read once, and its image shared.
    bool ShowPicture(const R2DKLButton& button, const CString& path);

private:
    MenuStyles m_styles;
    std::map<CString, R2DKLImage> m_pictures;
};

} // namespace CWFileBuilder
