#pragma once

#include "platform/usb/simulated_remote.h"

// The bulk link to the remote. Behind it stands the simulated remote of the folder named by QZ_REMOTE.
// Any thread may ask whether it is connected; all else is for one thread at a time.
class CUsbBulk {
public:
    CUsbBulk();

    bool IsConnected() const { return m_remote.IsPluggedIn(); }
    // Sends the packet and waits for the answer; nothing when the remote is gone.
    std::optional<UsbPacket> Exchange(const UsbPacket& packet);
    // Closes the link and opens it again.
    void Reset() { m_remote.Restart(); }

private:
    SimulatedRemote m_remote;
};
