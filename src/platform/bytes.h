#pragma once

#include "platform/cstring.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using ByteSpan = std::span<std::uint8_t>;

enum class Endian { Little, Big };

ByteView AsBytes(std::string_view text);
std::string_view AsText(ByteView bytes);
// The text of a fixed-size field: up to its first zero, or all of it.
CString TextUpToZero(ByteView field);
inline Bytes ToBytes(ByteView bytes)
{
    return {bytes.begin(), bytes.end()};
}

// A number as the nearest value that `To` holds: beyond its range it is the largest or smallest, a fraction is dropped,
// and a value that is not a number is zero. For times and counts, where the limit is a better stand-in than a wrapped
// value.
template <std::integral To, typename From>
constexpr To SaturatedCast(From value)
{
    using Limits = std::numeric_limits<To>;
    if constexpr (std::is_floating_point_v<From>) {
        if (value != value)
            return 0;
        if (value >= static_cast<From>(Limits::max()))
            return Limits::max();
        if (value <= static_cast<From>(Limits::lowest()))
            return Limits::lowest();
    } else {
        if (std::cmp_greater(value, Limits::max()))
            return Limits::max();
        if (std::cmp_less(value, Limits::lowest()))
            return Limits::lowest();
    }
    return static_cast<To>(value);
}

// A number inside a block whose size the caller has already checked.
template <typename T>
constexpr T LoadNumber(ByteView block, std::size_t offset, Endian order = Endian::Little)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value = value << 8 | block[offset + (order == Endian::Big ? i : sizeof(T) - 1 - i)];
    return static_cast<T>(value);
}

template <typename T>
constexpr void StoreNumber(ByteSpan block, std::size_t offset, std::type_identity_t<T> value,
                           Endian order = Endian::Little)
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        block[offset + (order == Endian::Big ? sizeof(T) - 1 - i : i)] = static_cast<std::uint8_t>(value >> 8 * i);
}

// Reads fields from bytes that it does not own. A read past the end answers nothing and consumes nothing.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes, Endian order = Endian::Little) : m_bytes(bytes), m_order(order) {}

    std::size_t Position() const { return m_position; }
    std::size_t Remaining() const { return m_bytes.size() - m_position; }
    bool Seek(std::size_t position);
    bool Skip(std::size_t count) { return Take(count).has_value(); }

    std::optional<ByteView> Take(std::size_t count);
    std::optional<std::uint8_t> U8() { return Number<std::uint8_t>(); }
    std::optional<std::uint16_t> U16() { return Number<std::uint16_t>(); }
    std::optional<std::uint32_t> U32() { return Number<std::uint32_t>(); }

    // Fills the fields in order, each by the width of its type; false when the bytes run out.
    template <typename... Fields>
    bool Read(Fields&... fields)
    {
        if ((sizeof(Fields) + ...) > Remaining())
            return false;
        ((fields = *Number<Fields>()), ...);
        return true;
    }

private:
    template <typename T>
    std::optional<T> Number()
    {
        const auto field = Take(sizeof(T));
        return field ? std::optional(LoadNumber<T>(*field, 0, m_order)) : std::nullopt;
    }

    ByteView m_bytes;
    Endian m_order;
    std::size_t m_position = 0;
};

// Builds a block of bytes field by field.
class ByteWriter {
public:
    explicit ByteWriter(Endian order = Endian::Little) : m_order(order) {}

    ByteWriter& U8(std::uint8_t value) { return Number(value); }
    ByteWriter& U16(std::uint16_t value) { return Number(value); }
    ByteWriter& U32(std::uint32_t value) { return Number(value); }
    ByteWriter& Append(ByteView bytes);
    ByteWriter& Fill(std::size_t count, std::uint8_t value = 0);
    // Exactly `width` bytes: the text, cut or padded with zeros.
    ByteWriter& Text(std::string_view text, std::size_t width);

    std::size_t Size() const { return m_bytes.size(); }
    const Bytes& Data() const { return m_bytes; }
    Bytes& Data() { return m_bytes; }

private:
    template <typename T>
    ByteWriter& Number(T value)
    {
        Fill(sizeof(T));
        StoreNumber<T>(m_bytes, m_bytes.size() - sizeof(T), value, m_order);
        return *this;
    }

    Bytes m_bytes;
    Endian m_order;
};
