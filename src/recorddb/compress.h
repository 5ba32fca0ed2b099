#pragma once

#include "platform/files/file.h"

#include <functional>

// The zlib streams and the checksum of the record-file format. The file forms read their source from its start and
// write at the destination's position.
class CCompressEx {
public:
    static std::optional<Bytes> Compress(ByteView content);
    // Nothing unless the stream ends properly within `limit` bytes. Memory is taken as the stream yields it, so the
    // limit may come from a file.
    static std::optional<Bytes> Decompress(ByteView stream, std::size_t limit);
    // The same for the `length` bytes from the source's position, which must all be there.
    static std::optional<Bytes> Decompress(CFile& source, std::uint64_t length, std::size_t limit);
    // Polynomial 0x04C11DB7, most significant bit first, starting at 0, not inverted.
    static std::uint32_t Crc(ByteView content);

    static bool Compress(CFile& source, CFile& destination);
    static bool Decompress(CFile& source, CFile& destination);
    static std::uint32_t Crc(CFile& file);

private:
    // Inflates what `nextInput` yields until it yields nothing.
    static std::optional<Bytes> Inflate(std::uint64_t streamLength, std::size_t limit,
                                        const std::function<ByteView()>& nextInput);
};
