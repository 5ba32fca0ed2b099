/*
 * Plays the remote's side of the bulk protocol against a folder. Answer passes a packet to Obey,
 * which picks the step for its type, and the step's yes or no becomes Done or Refused. A download
 * lives in m_download from BeginDownload over the data packets to EndDownload, which writes it
 * out. Learning is polled: BeginLearning sets m_learning, and while it is set a LearnedSignal
 * packet looks into the learn folder, where a file has to stand still in m_seen before it is
 * parsed and answered or refused.
 */
#include "platform/usb/simulated_remote.h"

#include "platform/clock.h"
#include "platform/encoding.h"
#include "platform/files/file_system.h"
#include "platform/files/path.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <utility>

bool SimulatedRemote::IsPluggedIn() const
{
    return !m_folder.IsEmpty() && FolderExists(m_folder);
}

UsbPacket SimulatedRemote::Answer(const UsbPacket& packet)
{
    // A refusal may say why.
    Bytes answer;
    const bool done = Obey(packet, answer);
    return {done ? UsbMessage::Done : UsbMessage::Refused, std::move(answer)};
}

bool SimulatedRemote::Obey(const UsbPacket& packet, Bytes& answer)
{
    // The steps take the reader by value, so each reads the payload from its start through its own
    // copy.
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
        // Also accepted while already learning. m_seen is kept on purpose: its older listening
        // number is how TakeLearnedSignal knows a file that began to arrive before this.
        m_learning = true;
        ++m_listening;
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
    // What follows the caption is the code, and an empty code is refused. The bytes 02 03 02 4F 4B
    // 1A 2B are logged as: learned "OK" x3 1A2B.
    const auto caption = in.Read(kind, repeatCount, captionLength) ? in.Take(captionLength) : std::nullopt;
    if (!caption || in.Remaining() == 0)
        return false;

    // A line break in the caption would split the entry, and the log holds one line for each code.
    const CString name = Utf8FromText(AsText(*caption)).Replaced("\r", " ").Replaced("\n", " ");
    CString line = Format("%s \"%s\" x%d ", UsbCodeKind{kind} == UsbCodeKind::Learned ? "learned" : "preprogrammed",
                          name.c_str(), repeatCount);
    while (const auto byte = in.U8())
        line += Format("%02X", *byte);
    std::ofstream log(JoinPath(m_folder, "sent.log").str(), std::ios::app);
    // std::endl flushes, so a failed write shows in the stream's state here, as a failed opening
    // does.
    return static_cast<bool>(log << line.str() << std::endl);
}

bool SimulatedRemote::BeginDownload(ByteReader in)
{
    // An unfinished download is dropped even when the new length cannot be read.
    m_download.reset();
    if (const auto length = in.U32())
        m_download = Download{*length};
    return m_download.has_value();
}

bool SimulatedRemote::TakeData(ByteReader in)
{
    // The offset must equal the bytes received so far, so a packet can neither skip, repeat nor
    // overtake another. A payload too short for an offset gives an empty optional, which equals no
    // size and is refused too.
    if (!m_download || in.U32() != m_download->received.size() || in.Remaining() > kDownloadPacketBytes)
        return false;
    const ByteView data = *in.Take(in.Remaining());
    m_download->received.insert(m_download->received.end(), data.begin(), data.end());
    // A packet takes one frame of the bus.
    Clock::Get().Sleep(1);
    // Surplus bytes stay in the buffer, so the download cannot be completed any more. With a
    // length of 300, packets of 256 and 45 bytes make 301: the second is refused, and so is
    // EndDownload.
    return m_download->received.size() <= m_download->length;
}

bool SimulatedRemote::EndDownload(ByteReader in)
{
    // The download is over whatever the outcome, and another try needs a new BeginDownload.
    // config.bin is replaced only after length and checksum have matched.
    const auto download = std::exchange(m_download, std::nullopt);
    return download && download->received.size() == download->length &&
           in.U16() == DownloadChecksum(download->received) &&
           ReplaceFile(JoinPath(m_folder, "config.bin"), download->received);
}

// True with an empty answer means that nothing has been heard yet, so a missing learn folder or
// one without a usable file is no refusal.
bool SimulatedRemote::TakeLearnedSignal(Bytes& answer)
{
    if (!m_learning)
        return false;
    const CString folder = JoinPath(m_folder, "learn");
    const auto entries = ListFolder(folder, "*.txt");
    if (!entries)
        return true;
    // Names in m_refused are passed over, as a file that could not be moved away would otherwise
    // be picked at each poll and hold up those behind it.
    const auto file = std::ranges::find_if(*entries, [&](const FolderEntry& entry) {
        return entry.kind == FolderEntry::Kind::File && std::ranges::find(m_refused, entry.name) == m_refused.end();
    });
    if (file == entries->end())
        return true;
    const CString path = JoinPath(folder, file->name);
    const auto content = ReadWholeFile(path);
    if (!content) {
        // Fetched before FileExists, which may change the last error.
        const CString reason = LastErrorText();
        if (!FileExists(path))
            return true; // taken away before it could be read
        return Refuse(path, Format("it cannot be read (%s)", reason.c_str()), answer);
    }
    if (!IsStill(file->name, *content)) {
        answer = {kSignalArriving};
        return true;
    }
    // IsStill returns true only when m_seen describes this file, so it can be read here. A file
    // first seen in listening 3 that comes to rest in listening 4 is refused.
    if (m_seen->listening != m_listening)
        return Refuse(path,
                      "it was still coming in when the remote began to listen anew, for what may be another "
                      "button",
                      answer);
    const SignalFile parsed = ParseSignal(AsText(*content));
    if (!parsed.signal)
        return Refuse(path, parsed.problem, answer);
    // A signal is heard once.
    RemoveFile(path);
    m_seen.reset();
    // One signal ends the learning, and further LearnedSignal packets are refused until the next
    // BeginLearning.
    m_learning = false;
    answer = EncodeLearnedSignal(*parsed.signal);
    return true;
}

// Any change of name or content starts the wait anew. A file first read at tick 1000 and unchanged
// since is still from tick 3000 if it ends in a line feed, otherwise from tick 5000.
bool SimulatedRemote::IsStill(const CString& name, const Bytes& content)
{
    const std::int64_t now = Clock::Get().Ticks();
    if (!m_seen || m_seen->name != name || m_seen->content != content) {
        // A file that has grown keeps the listening in which it first appeared; another name
        // starts with the current one.
        const int listening = m_seen && m_seen->name == name ? m_seen->listening : m_listening;
        m_seen = SeenFile{name, content, now, listening};
        return false;
    }
    const bool ended = !content.empty() && content.back() == '\n';
    return now - m_seen->since >= (ended ? kStillMilliseconds : kStillWithoutLineEndMilliseconds);
}

// Ends the learning and returns false, so that callers can pass the result on as the refusal, with
// the reason as its payload.
bool SimulatedRemote::Refuse(const CString& path, const CString& problem, Bytes& answer)
{
    m_seen.reset();
    m_learning = false;
    // With this ending the name no longer matches *.txt, so later polls do not find the file. If
    // the move fails, m_refused does that job.
    const CString aside = path + ".refused";
    const CString name = Format("learn/%s", FileNameOf(path).c_str());
    CString text = Format("The remote could not learn from %s: %s.", name.c_str(), problem.c_str());
    if (MoveFile(path, aside))
        text += Format(" The file was put aside as %s.refused.", name.c_str());
    else
        m_refused.push_back(FileNameOf(path));
    answer = ToBytes(AsBytes(text.str()));
    return false;
}

namespace {

// A longer mark is rejected by ParseSignal, while a longer space is cut to this by Append:
// -2000000 counts as 1000000.
constexpr std::uint32_t kLongestDuration = 1'000'000;
// A space may be longer, as the silence that a receiver passes before a signal often is; it counts as the longest.
constexpr std::uint32_t kLongestSpace = std::numeric_limits<std::uint32_t>::max();
// A learned record keeps the carrier as one byte, its period in ticks of a 4.065 MHz clock cut to a whole number:
// 15879 hertz is the lowest whose period is 255 ticks or fewer. A lower one would play as 255 ticks, some 15941 hertz,
// and not as what was heard.
constexpr std::uint32_t kLowestCarrier = 15'879;
constexpr std::uint32_t kHighestCarrier = 500'000;
// What a file without a carrier line is heard at: the carrier that most remote controls use.
constexpr std::uint32_t kUsualCarrier = 38'000;

// The whole text has to be digits. "560us" fails because the end is not reached, "-5" because an
// unsigned number takes no sign, and an empty or overflowing text through the error code.
std::optional<std::uint32_t> Number(std::string_view text, std::uint32_t highest)
{
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > highest)
        return std::nullopt;
    return value;
}

// Adds a mark or a space; one of the same kind as the last lengthens it. False when there is no room for it.
bool Append(LearnedSignal& signal, bool mark, std::uint32_t microseconds)
{
    // Cutting first keeps the sum below at no more than 2,000,000, so it cannot wrap.
    microseconds = std::min(microseconds, kLongestDuration);
    if (signal.durations.empty() && !mark)
        return true; // silence before the first mark
    // Marks and spaces alternate from a first mark, so an odd count means that the last is a mark.
    // After +500, a +60 makes it 560, while a -60 starts a new entry.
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

SimulatedRemote::SignalFile SimulatedRemote::ParseSignal(std::string_view text)
{
    const auto wrong = [](int line, std::string_view token, const char* expected) {
        return SignalFile{std::nullopt, Format("line %d holds \"%.*s\" where %s belongs", line,
                                               static_cast<int>(token.size()), token.data(), expected)};
    };
    const auto empty = [](int line, std::string_view token, bool mark) {
        return SignalFile{std::nullopt, Format("line %d holds \"%.*s\", a %s of no length", line,
                                               static_cast<int>(token.size()), token.data(), mark ? "mark" : "space")};
    };
    const SignalFile tooLong{std::nullopt, Format("it holds more than %zu marks and spaces", kMostLearnedDurations)};
    constexpr const char* kDuration = "a mark such as +560 (in microseconds up to 1000000) or a space such as -560";
    constexpr const char* kPulse = "a number of microseconds up to 1000000";
    constexpr const char* kSpace = "a number of microseconds";
    const CString carrierRange = Format("a carrier of %u to %u hertz", kLowestCarrier, kHighestCarrier);

    LearnedSignal signal{.carrierHz = kUsualCarrier};
    int lineNumber = 0;
    for (const CString& rawLine : Split(text, '\n')) {
        // Counted before comments and blank lines are dropped, so a problem names the line as an
        // editor shows it.
        ++lineNumber;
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
        // The word form needs a line of its own. "pulse 560 space 560" has four tokens, falls
        // through to the signed form and is rejected at "pulse".
        if (tokens.size() == 2 && (tokens[0] == "carrier" || tokens[0] == "pulse" || tokens[0] == "space")) {
            const bool carrier = tokens[0] == "carrier";
            const bool pulse = tokens[0] == "pulse";
            const auto value = Number(tokens[1], carrier ? kHighestCarrier : pulse ? kLongestDuration : kLongestSpace);
            // A signal without a carrier is light that no receiver hears; one too low would be learned as another.
            if (!value || (carrier && *value < kLowestCarrier))
                return wrong(lineNumber, tokens[1], carrier ? carrierRange.c_str() : pulse ? kPulse : kSpace);
            // The carrier holds for the whole signal, wherever its line stands, and the last such
            // line wins.
            if (carrier)
                signal.carrierHz = *value;
            else if (*value == 0)
                return empty(lineNumber, tokens[1], pulse);
            else if (!Append(signal, pulse, *value))
                return tooLong;
            continue;
        }
        // "+9000 -4500 +560" becomes 9000, 4500, 560. A token without a sign gets no value and is
        // reported as wrong.
        for (const std::string_view token : tokens) {
            const bool mark = token.front() == '+';
            const auto value = mark || token.front() == '-'
                                   ? Number(token.substr(1), mark ? kLongestDuration : kLongestSpace)
                                   : std::nullopt;
            if (!value)
                return wrong(lineNumber, token, kDuration);
            if (*value == 0)
                return empty(lineNumber, token, mark);
            if (!Append(signal, mark, *value))
                return tooLong;
        }
    }
    // An even count ends in a space, so a signal that is accepted has an odd count and ends in a
    // mark.
    if (signal.durations.size() % 2 == 0 && !signal.durations.empty())
        signal.durations.pop_back(); // the silence after the last mark
    // Reached by an empty file and by one with only comments, a carrier or spaces, as Append drops
    // spaces before the first mark.
    if (signal.durations.empty())
        return {std::nullopt, "it holds no mark"};
    return {std::move(signal), {}};
}
