#include "platform/usb/simulated_remote.h"

#include "platform/encoding.h"
#include "platform/files/file_system.h"
#include "platform/files/path.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <utility>

bool SimulatedRemote::IsPluggedIn() const
{
    return !m_folder.IsEmpty() && FolderExists(m_folder);
}

UsbPacket SimulatedRemote::Answer(const UsbPacket& packet)
{
    Bytes answer;
    const bool done = Obey(packet, answer);
    return {done ? UsbMessage::Done : UsbMessage::Refused, done ? std::move(answer) : Bytes()};
}

bool SimulatedRemote::Obey(const UsbPacket& packet, Bytes& answer)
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
    case UsbMessage::BeginLearning:
        m_learning = true;
        return true;
    case UsbMessage::LearnedSignal:
        return TakeLearnedSignal(answer);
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

bool SimulatedRemote::TakeLearnedSignal(Bytes& answer)
{
    if (!m_learning)
        return false;
    const CString folder = JoinPath(m_folder, "learn");
    const auto entries = ListFolder(folder, "*.txt");
    if (!entries)
        return true;
    const auto file = std::ranges::find(*entries, FolderEntry::Kind::File, &FolderEntry::kind);
    if (file == entries->end())
        return true;
    const CString path = JoinPath(folder, file->name);
    const auto content = ReadWholeFile(path);
    // A signal is heard once, whether the remote could make sense of it or not.
    RemoveFile(path);
    const auto signal = content ? ParseSignal(AsText(*content)) : std::nullopt;
    if (!signal)
        return false;
    m_learning = false;
    answer = EncodeLearnedSignal(*signal);
    return true;
}

namespace {

constexpr std::uint32_t kLongestDuration = 1'000'000;
constexpr std::uint32_t kHighestCarrier = 500'000;

std::optional<std::uint32_t> Number(std::string_view text, std::uint32_t highest)
{
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > highest)
        return std::nullopt;
    return value;
}

// Adds a mark or a space; one of the same kind as the last lengthens it.
bool Append(LearnedSignal& signal, bool mark, std::uint32_t microseconds)
{
    if (signal.durations.empty() && !mark)
        return true; // silence before the first mark
    if ((signal.durations.size() % 2 == 1) == mark) {
        signal.durations.back() = std::min(signal.durations.back() + microseconds, kLongestDuration);
        return true;
    }
    if (signal.durations.size() == kMostLearnedDurations)
        return false;
    signal.durations.push_back(microseconds);
    return true;
}

} // namespace

std::optional<LearnedSignal> SimulatedRemote::ParseSignal(std::string_view text)
{
    LearnedSignal signal;
    for (const CString& rawLine : Split(text, '\n')) {
        CString line = rawLine;
        if (const int comment = line.Find('#'); comment >= 0)
            line = line.Left(comment);
        const CStringArray words = Split(line.Replaced("\t", " ").Replaced("\r", " ").str(), ' ');
        std::vector<std::string_view> tokens;
        for (const CString& word : words)
            if (!word.IsEmpty())
                tokens.push_back(word.str());
        if (tokens.empty())
            continue;
        if (tokens.size() == 2 && (tokens[0] == "carrier" || tokens[0] == "pulse" || tokens[0] == "space")) {
            const auto value = Number(tokens[1], tokens[0] == "carrier" ? kHighestCarrier : kLongestDuration);
            if (!value)
                return std::nullopt;
            if (tokens[0] == "carrier")
                signal.carrierHz = *value;
            else if (!Append(signal, tokens[0] == "pulse", *value))
                return std::nullopt;
            continue;
        }
        for (const std::string_view token : tokens) {
            const bool mark = token.front() == '+';
            const auto value =
                token.front() == '+' || token.front() == '-' ? Number(token.substr(1), kLongestDuration) : std::nullopt;
            if (!value || !Append(signal, mark, *value))
                return std::nullopt;
        }
    }
    if (signal.durations.size() % 2 == 0 && !signal.durations.empty())
        signal.durations.pop_back(); // the silence after the last mark
    if (signal.durations.empty())
        return std::nullopt;
    return signal;
}
