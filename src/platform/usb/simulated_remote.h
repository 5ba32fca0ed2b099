#pragma once

#include "platform/usb/packet.h"

// A remote that lives in a folder, and is plugged in while that folder exists:
//   config.bin    the last complete download
//   settings.bin  the last settings
//   sent.log      a line for each code that it was told to send
//   learn/*.txt   signals pointed at it while it learns, taken in name order and removed
class SimulatedRemote {
public:
    explicit SimulatedRemote(CString folder) : m_folder(std::move(folder)) {}

    bool IsPluggedIn() const;
    UsbPacket Answer(const UsbPacket& packet);
    // Forgets what it was in the middle of.
    void Restart()
    {
        m_download.reset();
        m_learning = false;
    }

private:
    // A signal file: microseconds as "+9000 -4500 ..." or as "pulse 9000" and "space 4500" lines, with an optional
    // "carrier 38000"; "#" begins a comment. Nothing for a file that holds no signal or anything else.
    static std::optional<LearnedSignal> ParseSignal(std::string_view text);

    struct Download {
        std::uint32_t length;
        Bytes received;
    };

    bool Obey(const UsbPacket& packet, Bytes& answer);
    bool SendCode(ByteReader in) const;
    bool BeginDownload(ByteReader in);
    bool TakeData(ByteReader in);
    bool EndDownload(ByteReader in);
    bool TakeLearnedSignal(Bytes& answer);

    const CString m_folder;
    std::optional<Download> m_download;
    bool m_learning = false;
};
