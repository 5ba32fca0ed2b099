/*
 * Finds the user's folders from the XDG variables, with a fallback below HOME, and creates them.
 */
#include "platform/user_folders.h"

#include "platform/files/path.h"

#include <cstdlib>
#include <filesystem>

namespace {

CString UserFolder(const char* variable, const char* belowHome)
{
    CString folder = std::getenv(variable);
    // Only an absolute path counts; a relative value is ignored, as the XDG standard asks.
    if (!folder.StartsWith("/"))
        folder = JoinPath(std::getenv("HOME"), belowHome);
    std::error_code ignored; // whoever writes there finds out
    std::filesystem::create_directories(folder.str(), ignored);
    // Joining an empty name adds the closing slash that callers rely on.
    return JoinPath(folder, "");
}

} // namespace

CString UserConfigFolder()
{
    return UserFolder("XDG_CONFIG_HOME", ".config");
}

CString UserDataFolder()
{
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

CString UserRuntimeFolder()
{
    return UserFolder("XDG_RUNTIME_DIR", ".cache");
}
