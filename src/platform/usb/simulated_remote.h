#pragma once

#include "platform/usb/packet.h"

// A remote that lives in a folder, and is plugged in while that folder exists:
//   config.bin    the last complete download
//   settings.bin  the last settings
//   sent.log      a line for each code that it was told to send
//   learn/*.txt   signals pointed at it while it learns, taken in name order and removed; one that it cannot make
//                 sense of is answered with what is wrong with it and put aside as *.txt.refused. A signal belongs to
//                 the listening during which its file first appeared, and no later one takes it.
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
        m_seen.reset();
    }

    // A file is taken once it has stood still this long and its last line has ended; without that line end, after
    // the longer time. So a file that is still being written is not taken in part, also when a script writes it a
    // line at a time with a pause between the lines.
    static constexpr std::int64_t kStillMilliseconds = 2000;
    static constexpr std::int64_t kStillWithoutLineEndMilliseconds = 4000;

private:
    struct SignalFile {
        std::optional<LearnedSignal> signal;
        // What is wrong with a file that holds no signal.
        CString problem;
    };

    // A signal file: microseconds as "+9000 -4500 ..." or as "pulse 9000" and "space 4500" lines, with an optional
    // "carrier 36000", without which it is heard at 38000 hertz; "#" begins a comment.
    static SignalFile ParseSignal(std::string_view text);

    // The learn file as last read, since when it has read so, and the listening during which it first appeared.
    struct SeenFile {
        CString name;
        Bytes content;
        std::int64_t since = 0;
        int listening = 0;
    };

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
    // Whether the file has stopped growing and is complete, by what it held at earlier polls.
    bool IsStill(const CString& name, const Bytes& content);
    bool Refuse(const CString& path, const CString& problem, Bytes& answer);

    const CString m_folder;
    std::optional<Download> m_download;
    bool m_learning = false;
    // Counts the times that it was told to listen.
    int m_listening = 0;
    std::optional<SeenFile> m_seen;
    // Those that could be neither read nor put aside.
    CStringArray m_refused;
};
