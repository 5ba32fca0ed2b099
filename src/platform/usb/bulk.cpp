/*
 * Hands each packet to the simulated remote, and restarts that remote when it is unplugged.
 */
#include "platform/usb/bulk.h"

#include <cstdlib>

CUsbBulk::CUsbBulk() : m_remote(std::getenv("QZ_REMOTE")) {}

std::optional<UsbPacket> CUsbBulk::Exchange(const UsbPacket& packet)
{
    if (IsConnected())
        return m_remote.Answer(packet);
    Reset();
    return std::nullopt;
}
