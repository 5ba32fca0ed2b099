#include "recorddb/compress.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace {

constexpr std::uint32_t kPolynomial = 0x04C11DB7;
// Room for nearly every real stream at the first try.
constexpr std::size_t kUsualExpansion = 16;

constexpr auto kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t remainder = byte << 24;
        for (int bit = 0; bit < 8; ++bit)
            remainder = remainder << 1 ^ (remainder >> 31 ? kPolynomial : 0);
        table[byte] = remainder;
    }
    return table;
}();

} // namespace

std::optional<Bytes> CCompressEx::Compress(ByteView content)
{
    uLongf length = compressBound(content.size());
    Bytes stream(length);
    if (compress(stream.data(), &length, content.data(), content.size()) != Z_OK)
        return std::nullopt;
    stream.resize(length);
    return stream;
}

std::optional<Bytes> CCompressEx::Decompress(ByteView stream, std::size_t limit)
{
    z_stream state{};
    if (!std::in_range<uInt>(stream.size()) || inflateInit(&state) != Z_OK)
        return std::nullopt;
    state.next_in = stream.data();
    state.avail_in = stream.size();

    // One byte more than the limit tells a stream that is too long from one that just fits.
    const std::size_t capacity = std::min<std::size_t>(limit, std::numeric_limits<uInt>::max() - 1) + 1;
    Bytes content;
    int result = Z_OK;
    while (result == Z_OK && state.total_out < capacity) {
        content.resize(std::min(capacity, std::max(content.size() * 2, (stream.size() + 1) * kUsualExpansion)));
        state.next_out = content.data() + state.total_out;
        state.avail_out = content.size() - state.total_out;
        result = inflate(&state, Z_NO_FLUSH);
    }
    content.resize(state.total_out);
    inflateEnd(&state);
    if (result != Z_STREAM_END || content.size() > limit)
        return std::nullopt;
    return content;
}

std::uint32_t CCompressEx::Crc(ByteView content)
{
    std::uint32_t crc = 0;
    for (const std::uint8_t byte : content)
        crc = crc << 8 ^ kCrcTable[crc >> 24 ^ byte];
    return crc;
}

bool CCompressEx::Compress(CFile& source, CFile& destination)
{
    const auto content = source.ReadAll();
    const auto stream = content ? Compress(*content) : std::nullopt;
    return stream && destination.Write(*stream);
}

bool CCompressEx::Decompress(CFile& source, CFile& destination)
{
    const auto stream = source.ReadAll();
    const auto content = stream ? Decompress(*stream, std::numeric_limits<std::size_t>::max()) : std::nullopt;
    return content && destination.Write(*content);
}

std::uint32_t CCompressEx::Crc(CFile& file)
{
    return Crc(file.ReadAll().value_or(Bytes()));
}
