#pragma once

#include "platform/usb/bulk.h"

// The packet protocol with the remote.
class CUsbFunctions {
public:
    const CUsbBulk& Link() const { return m_link; }

private:
    CUsbBulk m_link;
};
