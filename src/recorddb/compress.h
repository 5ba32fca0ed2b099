#pragma once

#include "platform/files/file.h"

// The zlib streams and the checksum of the record-file format. The file forms read their source from its start and
// write at the destination's position.
class CCompressEx {
public:
    static std::optional<Bytes> Compress(ByteView content);
    // Nothing unless the stream ends properly within `limit` bytes. Memory is taken as the stream yields it, so the
    // limit may come from a file.
    static std::optional<Bytes> Decompress(ByteView stream, std::size_t limit);
    // Polynomial 0x04C11DB7, most significant bit first, starting at 0, not inverted.
    static std::uint32_t Crc(ByteView content);

    static bool Compress(CFile& source, CFile& destination);
    static bool Decompress(CFile& source, CFile& destination);
    static std::uint32_t Crc(CFile& file);
};
