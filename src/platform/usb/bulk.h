#pragma once

#include "platform/cstring.h"

// The bulk link to the remote. Behind it stands a simulated remote that lives in the folder named by QZ_REMOTE.
class CUsbBulk {
public:
    CUsbBulk();

    // The remote is plugged in while its folder exists.
    bool IsConnected() const;

private:
    CString m_folder;
};
