#pragma once

#include "builder/template.h"

// The steps that give LCD pages their look. The file must have its fonts.
namespace CWFileBuilder {

// Gives each soft button its face or icon, and lays out its name.
class C18ApplyFunctionIcons : public CTemplate {
public:
    using CTemplate::CTemplate;

    bool OnFoundPage(const R2DKLPage& page, const R2DKLDeviceEx& device) override;

protected:
    bool OnFoundButton(const R2DKLButton& button, const R2DKLDeviceEx& device) override;
};

// Puts the theme's background, title bar and page bar behind a page's buttons.
class C20BackgroundTemplete : public CTemplate {
public:
    using CTemplate::CTemplate;

    bool OnFoundPage(const R2DKLPage& page, const R2DKLDeviceEx& device) override;
};

} // namespace CWFileBuilder
