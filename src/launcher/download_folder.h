#pragma once

#include "platform/cstring.h"

// Below the program folder; where the live update leaves what it fetched.
constexpr const char* kDownloadFolder = "Download";

// Updates carry no signature, so they are taken only from where nobody else could have put them. Tells the user
// when the file or folder is not such a place.
bool CheckUpdateSource(const CString& path);
