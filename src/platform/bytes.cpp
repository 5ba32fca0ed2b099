/*
 * Text and bytes are viewed as one another without copying, so a view lasts only as long as its
 * source; reading is bounds-checked and writing appends.
 */
#include "platform/bytes.h"

ByteView AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

CString TextUpToZero(ByteView field)
{
    const std::string_view text = AsText(field);
    // Without a zero, find returns npos and the whole field is kept.
    return text.substr(0, text.find('\0'));
}

bool ByteReader::Seek(std::size_t position)
{
    if (position > m_bytes.size())
        return false;
    m_position = position;
    return true;
}

std::optional<ByteView> ByteReader::Take(std::size_t count)
{
    // Comparing with what remains avoids an overflowing sum; a failed read leaves the position
    // alone.
    if (count > Remaining())
        return std::nullopt;
    m_position += count;
    return m_bytes.subspan(m_position - count, count);
}

ByteWriter& ByteWriter::Append(ByteView bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteWriter& ByteWriter::Fill(std::size_t count, std::uint8_t value)
{
    m_bytes.insert(m_bytes.end(), count, value);
    return *this;
}

ByteWriter& ByteWriter::Text(std::string_view text, std::size_t width)
{
    // With width 4, "ab" gets two fill bytes and "abcde" loses its last letter.
    const std::string_view kept = text.substr(0, width);
    return Append(AsBytes(kept)).Fill(width - kept.size());
}
