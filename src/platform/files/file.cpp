/*
 * Builds checked reads on the virtual Read and GetLength, and keeps a file in memory as a byte
 * vector.
 */
#include "platform/files/file.h"

#include <algorithm>

std::uint64_t CFile::Remaining() const
{
    const std::uint64_t length = GetLength();
    // The position may lie past the end, where a plain subtraction would wrap: length 10 and
    // position 12 give 10 - 10 = 0.
    return length - std::min(length, m_position);
}

std::optional<Bytes> CFile::ReadExactly(std::uint64_t count)
{
    if (count > Remaining())
        return std::nullopt;
    Bytes bytes(count);
    if (Read(bytes) != count)
        return std::nullopt;
    return bytes;
}

std::optional<Bytes> CFile::ReadAll()
{
    Seek(0);
    return ReadExactly(GetLength());
}

std::size_t CMemFile::Read(ByteSpan buffer)
{
    const std::size_t count = std::min<std::uint64_t>(buffer.size(), Remaining());
    // Past the end the count is 0, and the source pointer must not even be formed.
    if (count > 0)
        std::copy_n(m_content.data() + GetPosition(), count, buffer.data());
    Seek(GetPosition() + count);
    return count;
}

bool CMemFile::Write(ByteView data)
{
    const std::uint64_t end = GetPosition() + data.size();
    if (end > m_content.size())
        m_content.resize(end);
    std::ranges::copy(data, m_content.data() + GetPosition());
    Seek(end);
    return true;
}

bool CMemFile::WriteTaking(Bytes data)
{
    // The vector can be taken over only when nothing is there to keep and no gap to fill.
    if (!m_content.empty() || GetPosition() != 0)
        return Write(data);
    m_content = std::move(data);
    Seek(m_content.size());
    return true;
}
