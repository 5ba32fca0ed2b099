#pragma once

#include "platform/usb/packet.h"

// A remote that lives in a folder, and is plugged in while that folder exists:
//   config.bin    the last complete download
//   settings.bin  the last settings
//   sent.log      a line for each code that it was told to send
class SimulatedRemote {
public:
    explicit SimulatedRemote(CString folder) : m_folder(std::move(folder)) {}

    bool IsPluggedIn() const;
    UsbPacket Answer(const UsbPacket& packet);
    // Forgets what it was in the middle of.
    void Restart() { m_download.reset(); }

private:
    struct Download {
        std::uint32_t length;
        Bytes received;
    };

    bool Obey(const UsbPacket& packet);
    bool SendCode(ByteReader in) const;
    bool BeginDownload(ByteReader in);
    bool TakeData(ByteReader in);
    bool EndDownload(ByteReader in);

    const CString m_folder;
    std::optional<Download> m_download;
};
