#include "platform/usb/simulated_remote.h"

#include "platform/encoding.h"
#include "platform/files/file_system.h"
#include "platform/files/path.h"

#include <fstream>
#include <utility>

bool SimulatedRemote::IsPluggedIn() const
{
    return !m_folder.IsEmpty() && FolderExists(m_folder);
}

UsbPacket SimulatedRemote::Answer(const UsbPacket& packet)
{
    return {Obey(packet) ? UsbMessage::Done : UsbMessage::Refused};
}

bool SimulatedRemote::Obey(const UsbPacket& packet)
{
    const ByteReader in(packet.payload);
    switch (packet.type) {
    case UsbMessage::SendCode:
        return SendCode(in);
    case UsbMessage::BeginDownload:
        return BeginDownload(in);
    case UsbMessage::DownloadData:
        return TakeData(in);
    case UsbMessage::EndDownload:
        return EndDownload(in);
    case UsbMessage::Settings:
        return in.Remaining() == kSettingsBytes && ReplaceFile(JoinPath(m_folder, "settings.bin"), packet.payload);
    default:
        return false;
    }
}

bool SimulatedRemote::SendCode(ByteReader in) const
{
    std::uint8_t kind = 0;
    std::uint8_t repeatCount = 0;
    std::uint8_t captionLength = 0;
    const auto caption = in.Read(kind, repeatCount, captionLength) ? in.Take(captionLength) : std::nullopt;
    if (!caption || in.Remaining() == 0)
        return false;

    const CString name = Utf8FromText(AsText(*caption)).Replaced("\r", " ").Replaced("\n", " ");
    CString line = Format("%s \"%s\" x%d ", UsbCodeKind{kind} == UsbCodeKind::Learned ? "learned" : "preprogrammed",
                          name.c_str(), repeatCount);
    while (const auto byte = in.U8())
        line += Format("%02X", *byte);
    std::ofstream log(JoinPath(m_folder, "sent.log").str(), std::ios::app);
    return static_cast<bool>(log << line.str() << std::endl);
}

bool SimulatedRemote::BeginDownload(ByteReader in)
{
    m_download.reset();
    if (const auto length = in.U32())
        m_download = Download{*length};
    return m_download.has_value();
}

bool SimulatedRemote::TakeData(ByteReader in)
{
    if (!m_download || in.U32() != m_download->received.size() || in.Remaining() > kDownloadPacketBytes)
        return false;
    const ByteView data = *in.Take(in.Remaining());
    m_download->received.insert(m_download->received.end(), data.begin(), data.end());
    // A packet takes one frame of the bus.
    Clock::Get().Sleep(1);
    return m_download->received.size() <= m_download->length;
}

bool SimulatedRemote::EndDownload(ByteReader in)
{
    const auto download = std::exchange(m_download, std::nullopt);
    return download && download->received.size() == download->length &&
           in.U16() == DownloadChecksum(download->received) &&
           ReplaceFile(JoinPath(m_folder, "config.bin"), download->received);
}
