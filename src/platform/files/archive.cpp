#include "platform/files/archive.h"

#include "platform/encoding.h"

namespace {

constexpr std::uint8_t kLongerThanByte = 0xFF;
constexpr std::uint16_t kWideText = 0xFFFE;
constexpr std::uint16_t kLongerThanWord = 0xFFFF;

// Nothing when the mark of the wide form stands in the length's place.
std::optional<std::uint32_t> ReadLength(CArchive& archive)
{
    if (const auto length = archive.Get<std::uint8_t>(); length != kLongerThanByte)
        return length;
    const auto length = archive.Get<std::uint16_t>();
    if (length == kWideText)
        return std::nullopt;
    return length == kLongerThanWord ? archive.Get<std::uint32_t>() : length;
}

CString ReadWideText(CArchive& archive)
{
    const auto length = ReadLength(archive);
    if (!length)
        throw CArchiveException(CArchiveException::badData);
    const Bytes units = archive.ReadBlock(std::uint64_t{*length} * sizeof(char16_t));
    std::u16string wide;
    for (ByteReader in(units); const auto unit = in.U16();)
        wide += *unit;
    return TextFromWide(wide);
}

} // namespace

const char* CArchiveException::what() const noexcept
{
    switch (m_cause) {
    case writeFailed:
        return "The file could not be written.";
    case readOnly:
        return "A loading archive was written to.";
    case endOfFile:
        return "The file ends too early.";
    case writeOnly:
        return "A storing archive was read from.";
    case badData:
        break;
    }
    return "The file is damaged.";
}

std::size_t CArchive::Read(ByteSpan buffer)
{
    if (!IsLoading())
        throw CArchiveException(CArchiveException::writeOnly);
    return m_file.Read(buffer);
}

void CArchive::ReadExactly(ByteSpan buffer)
{
    if (Read(buffer) != buffer.size())
        throw CArchiveException(CArchiveException::endOfFile);
}

Bytes CArchive::ReadBlock(std::uint64_t count)
{
    if (IsLoading() && count > Remaining())
        throw CArchiveException(CArchiveException::endOfFile);
    Bytes block(count);
    ReadExactly(block);
    return block;
}

void CArchive::Skip(std::uint64_t count)
{
    if (count > Remaining())
        throw CArchiveException(CArchiveException::endOfFile);
    m_file.Seek(m_file.GetPosition() + count);
}

void CArchive::Write(ByteView data)
{
    if (!IsStoring())
        throw CArchiveException(CArchiveException::readOnly);
    if (!m_file.Write(data))
        throw CArchiveException(CArchiveException::writeFailed);
}

CArchive& CArchive::operator>>(CString& text)
{
    const auto length = ReadLength(*this);
    text = length ? CString(AsText(ReadBlock(*length))) : ReadWideText(*this);
    return *this;
}

CArchive& CArchive::operator<<(const CString& text)
{
    const auto length = static_cast<std::uint32_t>(text.GetLength());
    if (length < kLongerThanByte)
        *this << static_cast<std::uint8_t>(length);
    else if (length < kWideText)
        *this << kLongerThanByte << static_cast<std::uint16_t>(length);
    else
        *this << kLongerThanByte << kLongerThanWord << length;
    Write(AsBytes(text));
    return *this;
}
