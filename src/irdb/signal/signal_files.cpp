// The stored forms of a signal: its own record, and the captures of two instruments.

#include "irdb/signal/signal.h"

#include "platform/trace.h"
#include "toolkit/file_ex.h"

#include <algorithm>

namespace {

// A record is the header, the info block, the texts and then two bytes per word. Writer and reader
// must keep to that order, as no marker separates the parts.
constexpr std::size_t kHeaderBytes = 24;
constexpr std::size_t kInfoBytes = 64;
constexpr std::uint8_t kTag = 0xDA;
constexpr std::uint8_t kOldVersion = 0x10;
constexpr std::uint8_t kVersion = 0x11;
// The top bit of a stored word is its level and the lower 15 bits its length, so a high state of
// 100 units is stored as 0x8064.
constexpr std::uint16_t kHighBit = 0x8000;

} // namespace

bool CWObjSignalInfo::ReadFrom(CFile& file)
{
    const auto block = file.ReadExactly(kInfoBytes);
    if (!block)
        return false;
    // The byte offsets here and below mirror the order in which WriteTo puts out its fields; a
    // field moved in one must move in the other.
    m_source = Source{(*block)[3]};
    m_division = TimeDivision{(*block)[5]};
    m_hasData = (*block)[8] & 1;
    m_frequency = LoadNumber<std::uint32_t>(*block, 12);
    for (std::size_t i = 0; i < m_moduleInfo.size(); ++i)
        m_moduleInfo[i] = LoadNumber<std::uint16_t>(*block, 16 + 2 * i);
    return m_texts.CollectionReadFromHandle(file);
}

bool CWObjSignalInfo::WriteTo(CFile& file) const
{
    ByteWriter out;
    out.U16(32).U8(0).U8(static_cast<std::uint8_t>(m_source)).U8(0).U8(static_cast<std::uint8_t>(m_division)).U16(0);
    out.U32(m_hasData).U32(m_frequency);
    for (const std::uint16_t value : m_moduleInfo)
        out.U16(value);
    // The fields above take 24 bytes, so 40 bytes of filler bring the block to its fixed size. The
    // texts follow it and have a length of their own.
    return file.Write(out.Fill(kInfoBytes - out.Size()).Data()) && m_texts.CollectionWriteToHandle16(file);
}

bool CWObjSignal::SignalWriteToFileHandle(CFile& file) const
{
    ByteWriter header;
    // Puts the count at byte 4, the id at 10 and the kept word at 14, where ReadRecord looks for
    // them. The flags that CompareSignal leaves on single words are not stored.
    header.U8(kTag).U8(kVersion).U16(m_flags & kStoredFlags).U32(GetCount());
    header.U16(0).U16(m_id).U16(0).U16(m_keptWord).Fill(8);
    ByteWriter words;
    for (const Word& word : m_words)
        words.U16(word.length | (word.high ? kHighBit : 0));
    return (file.Write(header.Data()) && m_info.WriteTo(file) && file.Write(words.Data())) ||
           TraceFailure("File write error");
}

bool CWObjSignal::SignalReadFromFileHandle(CFile& file)
{
    const auto header = file.ReadExactly(kHeaderBytes);
    // A header that could not be read passes both checks and is reported at the end as a read
    // error.
    if (header && (*header)[0] != kTag) {
        TLFileEx::Msg_UnknownFileFormat(file.GetFilePath());
        return TraceFailure("Unknown object format");
    }
    if (header && (*header)[1] != kVersion && (*header)[1] != kOldVersion) {
        TLFileEx::Msg_UnknownFileVersion(file.GetFilePath());
        return TraceFailure("Unkown object version");
    }
    // The record is read into a separate signal, so one that breaks off halfway leaves this object
    // as it was.
    CWObjSignal read;
    return header && read.ReadRecord(file, *header) ? SignalFromObject(read) : TraceFailure("File read error");
}

bool CWObjSignal::ReadRecord(CFile& file, ByteView header)
{
    // The old version keeps a 16-bit count at byte 2, where the new one has its flags, and only
    // two flag bits in byte 6. The version therefore decides how each of the two is read.
    const bool old = header[1] == kOldVersion;
    const std::size_t count = old ? LoadNumber<std::uint16_t>(header, 2) : LoadNumber<std::uint32_t>(header, 4);
    m_flags = old ? header[6] & 0x03 : LoadNumber<std::uint16_t>(header, 2);
    m_id = LoadNumber<std::uint16_t>(header, 10);
    m_keptWord = LoadNumber<std::uint16_t>(header, 14);

    // The count is tested before anything is read, so a huge one never leads to a huge read;
    // exactly 512000 words is already too many. The info has to be read before the words because
    // it precedes them in the file.
    const auto words =
        count < GetLimitedDataLength() && m_info.ReadFrom(file) ? file.ReadExactly(2 * count) : std::nullopt;
    if (!words)
        return false;
    ByteReader in(*words);
    while (const auto word = in.U16())
        m_words.push_back({(*word & kHighBit) != 0, static_cast<std::uint16_t>(*word & ~kHighBit)});
    return true;
}

// A run is stored when the level changes, so the one that the capture ended in is left out.
void CWObjSignal::TakeBitStream(ByteView bits, bool onesAreHigh, CWObjSignalInfo::Source source, TimeDivision division)
{
    // Has to come first: it empties the object, and AddStateData below appends to what is there.
    SetMemorySizeMax();
    m_info.SetSource(source);
    m_info.SetTimeDivision(division);
    // Bits are taken from the top of each byte down: bit 10 is in byte 1, shifted left by 2 and
    // tested against 0x80.
    const auto bitAt = [&](std::size_t i) { return (bits[i / 8] << i % 8 & 0x80) != 0; };
    // With the bytes 0xF0 0x0F the level changes at bits 4 and 12, which stores runs of 4 and 8
    // units.
    for (std::size_t start = 0, i = 1; i < bits.size() * 8; ++i) {
        if (bitAt(i) == bitAt(start))
            continue;
        // When the signal has no room left, the runs stored so far are kept and the load still
        // counts as done.
        if (!AddStateData(bitAt(start) == onesAreHigh, i - start))
            break;
        start = i;
    }
}

bool CWObjSignal::SignalFromYDF(const CString& path)
{
    constexpr std::size_t kYdfHeaderBytes = 110;
    constexpr std::size_t kNameAt = 44;

    if (!TLFile::IsExistingFile(path))
        return TraceFailure("File not found");
    TLFile file;
    if (!file.Open(path, TLFile::kRead))
        return TraceFailure("File open error\n\n" + path);
    // The lower limit leaves at least 10 bytes of samples after the header.
    if (file.Remaining() < 120 || file.Remaining() > 279880)
        return false;
    const auto header = file.ReadBlock(kYdfHeaderBytes);
    if (!header)
        return TraceFailure("File reading error (CWSFR1)");
    const auto bits = file.ReadBlock(file.Remaining());
    if (!bits)
        return TraceFailure("File reading error (CWSFR2)");

    // Here a zero bit is a high state. The checks that can fail all come before this call, as it
    // discards the former signal.
    TakeBitStream(*bits, false, CWObjSignalInfo::Source::YdfCapture, TimeDivision::Ns500);
    m_info.GetTexts().ReplaceTextA(CWObjSignalInfo::kFunctionName, TextUpToZero(ByteView(*header).subspan(kNameAt)));
    v_OnDataLoaded();
    return true;
}

bool CWObjSignal::SignalFromAnalyzerV20(ByteView bits)
{
    if (bits.empty())
        return false;
    // The opposite polarity of the other capture: a one bit is a high state.
    TakeBitStream(bits, true, CWObjSignalInfo::Source::AnalyzerV20, TimeDivision::AnalyzerV20);
    v_OnDataLoaded();
    return true;
}
