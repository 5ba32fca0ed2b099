#include "toolkit/hex_file.h"

#include "platform/files/disk_file.h"
#include "platform/files/file_system.h"
#include "platform/trace.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace {

constexpr std::size_t kCountColumn = 1;
constexpr std::size_t kAddressColumn = 3;
constexpr std::size_t kTypeColumn = 7;
constexpr std::size_t kDataColumn = 9;
constexpr std::size_t kChecksumDigits = 2;
constexpr std::size_t kLongestFirstLine = 999;
constexpr std::uint8_t kErased = 0xFF;
constexpr std::string_view kEndText = ":00000001FF";
constexpr std::string_view kLongEndText = ":000000010000FF";
// Editors of old ended a text file with Ctrl-Z.
constexpr std::string_view kFiller = " \t\r\n\x1A";

std::string_view TakeLine(std::string_view& text)
{
    text.remove_prefix(std::min(text.find_first_not_of('\n'), text.size()));
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

std::optional<unsigned> ParseHex(std::string_view digits)
{
    unsigned value = 0;
    const char* const end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value, 16).ptr != end)
        return std::nullopt;
    return value;
}

bool CarriesNoData(std::string_view line)
{
    return line.substr(kTypeColumn, 2) == "22";
}

void FillUpTo(Bytes& image, std::size_t length)
{
    image.resize(std::max(image.size(), length), kErased);
}

CString RecordLine(std::size_t offset, ByteView data)
{
    ByteWriter record(Endian::Big);
    record.U8(data.size()).U16(offset).U8(0).Append(data);
    record.U8(-std::accumulate(record.Data().begin(), record.Data().end(), 0));

    CString line = ":";
    for (const std::uint8_t byte : record.Data())
        line += Format("%02X", byte);
    return line + "\r\n";
}

} // namespace

bool TLHexFile::SaveAsHexFile(const CString& path, ByteView image) const
{
    const std::size_t bytesPerRecord = m_flavour == Flavour::Addressed ? 32 : 16;
    CString text;
    std::size_t offset = 0;
    do {
        text += RecordLine(offset, image.subspan(offset, std::min(bytesPerRecord, image.size() - offset)));
        offset += bytesPerRecord;
    } while (offset < image.size());

    if (m_flavour != Flavour::NoEndText)
        text += CString(m_flavour == Flavour::Addressed ? kEndText : kLongEndText) + "\r\n";
    return ReplaceFile(path, AsBytes(text));
}

bool TLHexFile::ReadHexFile(CFile& output, CFile& input, int limit) const
{
    const auto text = input.ReadAll();
    Bytes image;
    const bool decoded = text && Decode(AsText(*text), limit, input.GetFilePath(), image);
    return output.Write(image) && decoded;
}

std::optional<std::size_t> TLHexFile::ReadHexFile(ByteSpan buffer, const CString& path) const
{
    CDiskFile input;
    if (!input.Open(path)) {
        Trace("File open error\n" + path);
        return std::nullopt;
    }
    CMemFile image;
    if (!ReadHexFile(image, input))
        return std::nullopt;
    image.Seek(0);
    image.Read(buffer);
    return image.GetLength();
}

bool TLHexFile::IsEndText(std::string_view line) const
{
    return line == kEndText || (line == kLongEndText && m_flavour != Flavour::Addressed);
}

bool TLHexFile::Decode(std::string_view text, int limit, const CString& path, Bytes& image) const
{
    const bool addressed = m_flavour == Flavour::Addressed;
    while (limit < 0 || std::ssize(image) < limit) {
        const bool atEnd = text.find_first_not_of(kFiller) == std::string_view::npos;
        const std::string_view line = TakeLine(text);
        if (atEnd || line.size() <= kTypeColumn) {
            Trace("Incorrect file format E1 \n" + path);
            return atEnd;
        }
        if (IsEndText(line)) {
            if (addressed && limit > 0)
                FillUpTo(image, limit);
            return true;
        }

        const auto address = addressed && !CarriesNoData(line) ? ParseHex(line.substr(kAddressColumn, 4)) : 0u;
        const auto data = w_ConvertHexLineToBin(line);
        if (!address || !data) {
            Trace("File reading error (TLH:RH2)\n" + path);
            return false;
        }
        FillUpTo(image, *address);
        image.insert(image.end(), data->begin(), data->end());
    }
    return true;
}

// The line's length says how much data there is; its count field is not trusted.
std::optional<Bytes> TLHexFile::w_ConvertHexLineToBin(std::string_view line)
{
    if (!line.starts_with(':') || line.size() < kDataColumn + kChecksumDigits || (line.size() - kDataColumn) % 2 != 0)
        return std::nullopt;
    Bytes data;
    if (CarriesNoData(line))
        return data;
    for (std::size_t column = kDataColumn; column + kChecksumDigits < line.size(); column += 2) {
        const auto byte = ParseHex(line.substr(column, 2));
        if (!byte)
            return std::nullopt;
        data.push_back(*byte);
    }
    return data;
}

std::optional<TLHexFile::Flavour> TLHexFile::GetFormatType(const CString& path)
{
    CDiskFile file;
    if (!file.Open(path)) {
        Trace("File open error\n" + path);
        return std::nullopt;
    }
    Bytes start(kLongestFirstLine + 1);
    start.resize(file.Read(start));
    std::string_view text = AsText(start);
    const CString line = TakeLine(text);
    if (line.str().size() > kLongestFirstLine) {
        Trace("File reading error (TLH) \n" + path);
        return std::nullopt;
    }

    const char count = line.StartsWith(":") ? line[kCountColumn] : '\0';
    const char type = line[kTypeColumn];
    if (count == '1' && type == '0')
        return Flavour::Plain;
    if ((count == '1' || count == '2') && type == '2')
        return Flavour::Addressed;
    Trace("Unknown file format");
    return std::nullopt;
}
