#pragma once

#include "platform/cstring.h"

namespace CWFileBuilder {

// The base of the builder's steps.
class CTemplate {
public:
    static CString GetIconsFolder(const CString& theme);
    static CString GetStationLogoFolder();
};

} // namespace CWFileBuilder
