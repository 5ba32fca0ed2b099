/*
 * Moves about in a file of records that refer to each other by position, and computes the sums
 * over records and files. Space for a size or position is reserved first and patched once the
 * value is known.
 */
#include "remotefile/record_archive.h"

#include <numeric>

namespace {

// A sound file is walked once. The margin is for records that several tables share.
constexpr std::uint64_t kMostWalks = 4;
constexpr std::size_t kFirstSummedOffset = 4;

} // namespace

std::uint32_t RecordArchive::Seek(std::int64_t offset, Origin origin)
{
    if (origin == Origin::End)
        offset += static_cast<std::int64_t>(GetFile().GetLength());
    if (offset < 0)
        throw CArchiveException(CArchiveException::badData);
    GetFile().Seek(offset);
    return GetPosition();
}

void RecordArchive::SeekToRecord(std::uint32_t position)
{
    const std::uint64_t length = GetFile().GetLength();
    // Counts the bytes between the last record's start and here. The minimum keeps the unsigned
    // difference from wrapping when the archive has gone back before that start.
    m_bytesWalked += GetPosition() - std::min(m_recordStart, GetPosition());
    // A file of 1000 bytes fails once more than 4000 have been counted.
    if (position > length || m_bytesWalked > kMostWalks * length)
        throw CArchiveException(CArchiveException::badData);
    m_recordStart = Seek(position);
}

std::uint32_t RecordArchive::Reserve(std::size_t count)
{
    static constexpr std::array<std::uint8_t, 256> kZeros{};
    const std::uint32_t start = GetPosition();
    // Zeros go out in pieces of at most 256 bytes: 600 take 256, 256 and 88.
    for (std::size_t done = 0; done < count; done += kZeros.size())
        Write(ByteView(kZeros).first(std::min(kZeros.size(), count - done)));
    return start;
}

void RecordArchive::Patch(std::uint32_t position, ByteView bytes)
{
    const std::uint32_t end = GetPosition();
    Seek(position);
    Write(bytes);
    Seek(end);
}

bool HasStoredLength(ByteView file)
{
    ByteReader in(file);
    const auto length = in.Seek(kStoredLengthOffset) ? in.U32() : std::nullopt;
    return length && *length <= file.size();
}

std::uint16_t RecordChecksum(ByteView bytes)
{
    // The return keeps the low 16 bits; an empty range gives 1.
    return std::accumulate(bytes.begin(), bytes.end(), 1U);
}

std::uint16_t FileChecksum(ByteView file)
{
    std::uint16_t sum = 0;
    // An odd last byte is left out of the sum.
    for (std::size_t at = kFirstSummedOffset; at + 2 <= file.size(); at += 2)
        sum += LoadNumber<std::uint16_t>(file, at);
    return sum;
}
