#include "launcher/download_folder.h"

#include "platform/files/installing.h"
#include "platform/prompts.h"

bool CheckUpdateSource(const CString& path)
{
    if (IsSafeFromOthers(path))
        return true;
    MessageBox("The update was not installed, because this is a link or other users can change it:\n\n" + path,
               "Error");
    return false;
}
