/*
 * Packs and unpacks zlib streams and computes the checksum. Both reading forms of Decompress wrap
 * their source in a callback and share Inflate, which asks for input whenever it has run out and
 * grows the output up to the limit. The forms with a destination write only after the whole result
 * is there.
 */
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
// Small enough to come from the heap rather than fresh pages.
constexpr std::size_t kInputBlockBytes = 64 * 1024;

// Each entry is what its byte leaves after eight shifts, worked out at compile time. For byte 1
// the bit reaches the top after seven shifts, and the eighth leaves the polynomial itself,
// 0x04C11DB7.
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
    // The bound covers the worst case, so one call is enough. length goes in as the room and comes
    // out as the bytes used.
    uLongf length = compressBound(content.size());
    Bytes stream(length);
    if (compress(stream.data(), &length, content.data(), content.size()) != Z_OK)
        return std::nullopt;
    stream.resize(length);
    return stream;
}

std::optional<Bytes> CCompressEx::Decompress(ByteView stream, std::size_t limit)
{
    // The stream is handed over in one piece, and zlib counts its input in a uInt.
    if (!std::in_range<uInt>(stream.size()))
        return std::nullopt;
    bool given = false;
    // The first call yields the stream, later ones nothing.
    return Inflate(stream.size(), limit, [&] { return std::exchange(given, true) ? ByteView() : stream; });
}

std::optional<Bytes> CCompressEx::Decompress(CFile& source, std::uint64_t length, std::size_t limit)
{
    if (length > source.Remaining())
        return std::nullopt;
    Bytes block(std::min<std::uint64_t>(length, kInputBlockBytes));
    return Inflate(length, limit, [&] {
        // A length of 150000 is read as 65536, 65536 and 18928 bytes, then as nothing. The block
        // can be reused because Inflate asks again only when the last input is used up. A short
        // read also yields nothing and so fails the stream.
        const std::size_t count = std::min<std::uint64_t>(block.size(), length);
        length -= count;
        return source.Read(ByteSpan(block).first(count)) == count ? ByteView(block).first(count) : ByteView();
    });
}

std::optional<Bytes> CCompressEx::Inflate(std::uint64_t streamLength, std::size_t limit,
                                          const std::function<ByteView()>& nextInput)
{
    z_stream state{};
    if (inflateInit(&state) != Z_OK)
        return std::nullopt;

    // One byte more than the limit tells a stream that is too long from one that just fits.
    const std::size_t capacity = std::min<std::size_t>(limit, std::numeric_limits<uInt>::max() - 1) + 1;
    const std::uint64_t usualSize = (std::min<std::uint64_t>(streamLength, capacity) + 1) * kUsualExpansion;
    Bytes content;
    int result = Z_OK;
    while (result == Z_OK && state.total_out < capacity) {
        if (state.avail_in == 0) {
            const ByteView input = nextInput();
            state.next_in = input.data();
            state.avail_in = input.size();
        }
        if (state.avail_out == 0) {
            // A stream of 1000 bytes with a limit of 50000 gets 16016 bytes, then 32032, then
            // 50001.
            content.resize(std::min<std::uint64_t>(capacity, std::max<std::uint64_t>(content.size() * 2, usualSize)));
            // Growing may move the bytes, so the output pointer is set anew from what has been
            // written.
            state.next_out = content.data() + state.total_out;
            state.avail_out = content.size() - state.total_out;
        }
        result = inflate(&state, Z_NO_FLUSH);
    }
    content.resize(state.total_out);
    inflateEnd(&state);
    // A stream cut short or damaged never reaches Z_STREAM_END. One that is a byte too long may
    // reach it just as the capacity fills, hence the second test.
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
    // The length passed below is that of the whole file, which is there to read only from its
    // start.
    source.Seek(0);
    const auto content = Decompress(source, source.GetLength(), std::numeric_limits<std::size_t>::max());
    return content && destination.Write(*content);
}

std::uint32_t CCompressEx::Crc(CFile& file)
{
    return Crc(file.ReadAll().value_or(Bytes()));
}
