#pragma once

#include "platform/bytes.h"

#include <algorithm>

// Codes are bit fields of up to 64 bits. Stored as bytes, bit i is in byte i / 8 under the mask 1 << i % 8.
namespace code_bits {

constexpr int BytesFor(int bits)
{
    return (bits + 7) / 8;
}

constexpr std::uint64_t Low(std::uint64_t code, int bits)
{
    return bits <= 0 ? 0 : bits >= 64 ? code : code & ((std::uint64_t{1} << bits) - 1);
}

// The low `bits` bits in the opposite order.
constexpr std::uint64_t Reversed(std::uint64_t code, int bits)
{
    std::uint64_t result = 0;
    for (int i = 0; i < bits; ++i, code >>= 1)
        result = result << 1 | (code & 1);
    return result;
}

// Of the first eight bytes, or as many as there are.
constexpr std::uint64_t FromBytes(ByteView bytes)
{
    std::uint64_t code = 0;
    for (std::size_t i = std::min<std::size_t>(bytes.size(), 8); i-- > 0;)
        code = code << 8 | bytes[i];
    return code;
}

inline Bytes ToBytes(std::uint64_t code, int count)
{
    Bytes bytes(count);
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(code);
        code >>= 8;
    }
    return bytes;
}

} // namespace code_bits
