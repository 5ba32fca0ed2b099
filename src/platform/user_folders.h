#pragma once

#include "platform/cstring.h"

// Where the desktop keeps a user's own files. Each is made when missing and ends in a slash.

CString UserConfigFolder();
CString UserDataFolder();
// For what lasts only as long as the user is logged in.
CString UserRuntimeFolder();
