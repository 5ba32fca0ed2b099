#pragma once

// Decoders of the common IR protocols, each reading a frame by its protocol's published rules as a receiver's decoder
// does, so that what a learned signal plays can be read back. Each gives the values that published_frames.h makes a
// frame of, or nothing when a duration fits no length that the protocol allows at its place, a check fails, or the
// frame ends early or late.
//
// Durations are microseconds, mark first, ending with the frame's last mark; a gap inside a frame (XMP's) is part of
// it. A receiver passes marks longer and spaces shorter by its stretch: the decoders are told it and take it back
// before they classify.

#include "support/published_frames.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace published {

// A code as the messages of tests show it: a number in hex, anything else as it prints itself.
template <typename Code>
std::string CodeText(const Code& code)
{
    std::ostringstream text;
    if constexpr (std::is_integral_v<Code>)
        text << "0x" << std::hex;
    text << code;
    return text.str();
}

using Durations = std::span<const int>;

// Reads a frame's durations one after the other. Each is the length, among those that the protocol allows at its
// place, that it lies within a quarter of, or within 100 us of a short one, and less than halfway to any other: an
// XMP nibble space is read within 67 us, an RC-MM pair's within 83 us. Once a duration fits none, so does the frame.
class Reader {
public:
    Reader(Durations durations, int stretch) : m_durations(durations), m_stretch(stretch) {}

    // Which of the lengths the next duration is, counted from 0; -1 once the frame has failed.
    int Take(std::span<const int> lengths)
    {
        if (m_failed || AtEnd())
            return Fail();
        const bool mark = m_next % 2 == 0;
        const int duration = m_durations[m_next++] + (mark ? -m_stretch : m_stretch);
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < lengths.size(); ++i)
            if (std::abs(duration - lengths[i]) < std::abs(duration - lengths[nearest]))
                nearest = i;
        const int length = lengths[nearest];
        const int off = std::abs(duration - length);
        for (std::size_t i = 0; i < lengths.size(); ++i)
            if (i != nearest && 2 * off >= std::abs(lengths[i] - length))
                return Fail();
        return 4 * off <= length || off <= 100 ? static_cast<int>(nearest) : Fail();
    }
    int Take(std::initializer_list<int> lengths) { return Take(std::span(lengths.begin(), lengths.size())); }
    bool Is(int length) { return Take({length}) == 0; }

    enum class Order { LsbFirst, MsbFirst };
    // Bits in pulse distance: each a mark, then a space that tells a zero from a one.
    std::uint64_t Distance(int count, int mark, int zero, int one, Order order)
    {
        std::uint64_t bits = 0;
        for (int bit = 0; bit < count; ++bit) {
            Is(mark);
            const std::uint64_t value = Take({zero, one}) == 1;
            bits |= order == Order::LsbFirst ? value << bit : value << (count - 1 - bit);
        }
        return bits;
    }

    bool AtEnd() const { return m_next == m_durations.size(); }
    bool Failed() const { return m_failed; }
    // Every duration read, each fitting, and the last a mark.
    bool Whole() const { return !m_failed && AtEnd() && m_durations.size() % 2 == 1; }

private:
    int Fail()
    {
        m_failed = true;
        return -1;
    }

    Durations m_durations;
    int m_stretch;
    std::size_t m_next = 0;
    bool m_failed = false;
};

using Levels = std::vector<std::uint8_t>;

// The levels of a bi-phase frame's half-bits, a mark as 1, from durations that each cover one half-bit or two;
// `halves` gives each half-bit's length. Those before `first` lie in the silence before the frame and are spaces, and
// a last half-bit that is a space lies in the gap after it.
inline std::optional<Levels> HalfBits(Reader& in, const std::vector<int>& halves, std::size_t first)
{
    Levels levels(first, false);
    levels.reserve(halves.size());
    for (bool mark = true; !in.AtEnd(); mark = !mark) {
        const std::size_t at = levels.size();
        if (at >= halves.size())
            return std::nullopt;
        const int covered =
            1 + (at + 1 < halves.size() ? in.Take({halves[at], halves[at] + halves[at + 1]}) : in.Take({halves[at]}));
        if (covered == 0)
            return std::nullopt;
        levels.push_back(mark);
        if (covered == 2)
            levels.push_back(mark);
    }
    if (levels.size() + 1 == halves.size() && levels.back())
        levels.push_back(false);
    if (levels.size() != halves.size())
        return std::nullopt;
    return levels;
}

// The bits of pairs of half-bits, first first: a one is `oneStarts` and then the other level. Nothing where a pair's
// halves are alike.
inline std::optional<std::uint32_t> PhaseBits(const Levels& levels, bool oneStarts)
{
    std::uint32_t bits = 0;
    for (std::size_t at = 0; at + 1 < levels.size(); at += 2) {
        if (levels[at] == levels[at + 1])
            return std::nullopt;
        bits = bits << 1 | (levels[at] == oneStarts);
    }
    return bits;
}

struct NecCode {
    int address = 0;
    int command = 0;
    bool repeat = false; // a repeat code, which carries neither
    friend bool operator==(const NecCode&, const NecCode&) = default;
    friend std::ostream& operator<<(std::ostream& out, const NecCode& code)
    {
        return code.repeat ? out << "repeat" : out << code.address << "/" << code.command;
    }
};

struct AddressCommand {
    int address = 0;
    int command = 0;
    friend bool operator==(const AddressCommand&, const AddressCommand&) = default;
    friend std::ostream& operator<<(std::ostream& out, const AddressCommand& code)
    {
        return out << code.address << "/" << code.command;
    }
};

struct SonyCode {
    int bits = 0;
    int command = 0;
    int address = 0;
    friend bool operator==(const SonyCode&, const SonyCode&) = default;
    friend std::ostream& operator<<(std::ostream& out, const SonyCode& code)
    {
        return out << code.bits << " bits " << code.command << "/" << code.address;
    }
};

struct ToggleCode {
    int toggle = 0;
    int address = 0;
    int command = 0;
    friend bool operator==(const ToggleCode&, const ToggleCode&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ToggleCode& code)
    {
        return out << "toggle " << code.toggle << " " << code.address << "/" << code.command;
    }
};

struct JvcCode {
    int address = 0;
    int command = 0;
    bool lead = true;
    friend bool operator==(const JvcCode&, const JvcCode&) = default;
    friend std::ostream& operator<<(std::ostream& out, const JvcCode& code)
    {
        return out << code.address << "/" << code.command << (code.lead ? "" : " without lead");
    }
};

// A frame of a format that sends each press twice, the second time inverted.
struct PairedCode {
    int address = 0;
    int command = 0;
    bool inverted = false;
    friend bool operator==(const PairedCode&, const PairedCode&) = default;
    friend std::ostream& operator<<(std::ostream& out, const PairedCode& code)
    {
        return out << code.address << "/" << code.command << (code.inverted ? " inverted" : "");
    }
};

struct LgCode {
    std::uint32_t bits = 0;
    bool repeat = false;
    friend bool operator==(const LgCode&, const LgCode&) = default;
    friend std::ostream& operator<<(std::ostream& out, const LgCode& code)
    {
        return code.repeat ? out << "repeat" : out << std::hex << "0x" << code.bits << std::dec;
    }
};

struct RcMmCode {
    std::uint32_t bits = 0;
    int count = 0;
    friend bool operator==(const RcMmCode&, const RcMmCode&) = default;
    friend std::ostream& operator<<(std::ostream& out, const RcMmCode& code)
    {
        return out << code.count << " bits 0x" << std::hex << code.bits << std::dec;
    }
};

// A long message's bits, in the order sent.
struct MessageBits {
    std::vector<bool> bits;
    friend bool operator==(const MessageBits&, const MessageBits&) = default;
    // The count, then each byte of eight bits, the first sent as its lowest.
    friend std::ostream& operator<<(std::ostream& out, const MessageBits& code)
    {
        constexpr char kDigits[] = "0123456789abcdef";
        out << code.bits.size() << " bits";
        for (std::size_t first = 0; first < code.bits.size(); first += 8) {
            unsigned byte = 0;
            for (std::size_t bit = first; bit < std::min(first + 8, code.bits.size()); ++bit)
                byte |= unsigned{code.bits[bit]} << (bit - first);
            out << ' ' << kDigits[byte >> 4] << kDigits[byte & 0xF];
        }
        return out;
    }
};

// NEC: a lead of 9 ms and 4.5 ms, 32 bits least significant first in pulse distance of 562 us, 562 and 1687 us,
// each byte of address and command followed by its inverse, and a stop mark; a repeat code has a lead space of 2.25 ms
// and only the stop mark.
inline std::optional<NecCode> DecodeNec(Durations frame, int stretch)
{
    Reader in(frame, stretch);
    in.Is(9000);
    if (in.Take({4500, 2250}) == 1) {
        in.Is(562);
        return in.Whole() ? std::optional(NecCode{.repeat = true}) : std::nullopt;
    }
    const std::uint64_t bits = in.Distance(32, 562, 562, 1687, Reader::Order::LsbFirst);
    in.Is(562);
    const int address = bits & 0xFF, command = bits >> 16 & 0xFF;
    if (!in.Whole() || (bits >> 8 & 0xFF) != (~address & 0xFFu) || (bits >> 24 & 0xFF) != (~command & 0xFFu))
        return std::nullopt;
    return NecCode{address, command};
}

// Samsung: a lead of 4.5 ms and 4.5 ms, the address byte twice, the command and its inverse, least significant first in
// pulse distance of 560 us, 560 and 1690 us, and a stop mark.
inline std::optional<AddressCommand> DecodeSamsung(Durations frame, int stretch)
{
    Reader in(frame, stretch);
    in.Is(4500);
    in.Is(4500);
    const std::uint64_t bits = in.Distance(32, 560, 560, 1690, Reader::Order::LsbFirst);
    in.Is(560);
    const int address = bits & 0xFF, command = bits >> 16 & 0xFF;
    if (!in.Whole() || (bits >> 8 & 0xFF) != static_cast<std::uint64_t>(address) ||
        (bits >> 24 & 0xFF) != (~command & 0xFFu))
        return std::nullopt;
    return AddressCommand{address, command};
}

// Sony: a lead of 2.4 ms and 600 us, then bits in pulse width, least significant first, a mark of 600 us for a zero or
// 1200 us for a one with a space of 600 us between them: seven of command, then five, eight or thirteen of address.
inline std::optional<SonyCode> DecodeSony(Durations frame, int stretch)
{
    constexpr int kMostBits = 20;
    Reader in(frame, stretch);
    in.Is(2400);
    in.Is(600);
    int bits = 0, count = 0;
    while (!in.Failed() && count < kMostBits) {
        bits |= (in.Take({600, 1200}) == 1) << count++;
        if (in.AtEnd())
            break;
        in.Is(600);
    }
    if (!in.Whole() || (count != 12 && count != 15 && count != 20))
        return std::nullopt;
    return SonyCode{count, bits & 0x7F, bits >> 7};
}

// RC5: fourteen bi-phase bits of 1778 us, most significant first, a one as space then mark: a start bit of one, a
// second that is the inverse of command bit 6 (always one in the form without it), the toggle, five bits of address and
// six of command. The first half-bit lies in the silence before the frame.
inline std::optional<ToggleCode> DecodeRc5(Durations frame, int stretch)
{
    constexpr int kBits = 14;
    Reader in(frame, stretch);
    const std::optional<Levels> levels = HalfBits(in, std::vector(2 * kBits, 889), 1);
    const std::optional<std::uint32_t> bits = levels ? PhaseBits(*levels, false) : std::nullopt;
    if (!bits || !in.Whole() || (*bits >> 13 & 1) == 0)
        return std::nullopt;
    const int command = (*bits & 0x3F) | (*bits >> 12 & 1 ? 0 : 0x40);
    return ToggleCode{static_cast<int>(*bits >> 11 & 1), static_cast<int>(*bits >> 6 & 0x1F), command};
}

// RC6 mode 0: a leader of 2666 us and 889 us, then bi-phase bits of 889 us, most significant first, a one as mark then
// space: a start bit of one, three mode bits of zero, the toggle as the trailer bit of double length, eight bits of
// address and eight of command.
inline std::optional<ToggleCode> DecodeRc6(Durations frame, int stretch)
{
    constexpr std::size_t kTrailer = 8; // its first half-bit
    Reader in(frame, stretch);
    in.Is(2666);
    in.Is(889);
    std::vector<int> halves(42, 444);
    halves[kTrailer] = halves[kTrailer + 1] = 889;
    const std::optional<Levels> levels = HalfBits(in, halves, 0);
    const std::optional<std::uint32_t> bits = levels ? PhaseBits(*levels, true) : std::nullopt;
    if (!bits || !in.Whole() || (*bits >> 17) != 0b1000)
        return std::nullopt;
    return ToggleCode{static_cast<int>(*bits >> 16 & 1), static_cast<int>(*bits >> 8 & 0xFF),
                      static_cast<int>(*bits & 0xFF)};
}

// JVC: a lead of 8.4 ms and 4.2 ms, left out when a held key sends the frame again, then eight bits of address and
// eight of command, least significant first, in pulse distance of 526 us, 526 and 1574 us, and a stop mark.
inline std::optional<JvcCode> DecodeJvc(Durations frame, int stretch)
{
    constexpr int kMark = 526, kZero = 526, kOne = 1574;
    Reader in(frame, stretch);
    // The first mark is the lead's or the first bit's.
    const bool lead = in.Take({8400, kMark}) == 0;
    std::uint64_t bits = 0;
    if (lead) {
        in.Is(4200);
        bits = in.Distance(16, kMark, kZero, kOne, Reader::Order::LsbFirst);
    } else {
        bits = in.Take({kZero, kOne}) == 1;
        bits |= in.Distance(15, kMark, kZero, kOne, Reader::Order::LsbFirst) << 1;
    }
    in.Is(kMark);
    if (!in.Whole())
        return std::nullopt;
    return JvcCode{static_cast<int>(bits & 0xFF), static_cast<int>(bits >> 8), lead};
}

// Five bits of address and ten of data, least significant first, in pulse distance, and a stop mark.
inline std::optional<std::pair<int, int>> FifteenBits(Durations frame, int stretch, int mark, int zero, int one)
{
    Reader in(frame, stretch);
    const std::uint64_t bits = in.Distance(15, mark, zero, one, Reader::Order::LsbFirst);
    in.Is(mark);
    if (!in.Whole())
        return std::nullopt;
    return std::pair(static_cast<int>(bits & 0x1F), static_cast<int>(bits >> 5));
}

// Sharp: fifteen bits of 320 us, 680 and 1680 us, the data being eight bits of command, an expansion bit of one and a
// check bit of zero. The second frame of a press has command, expansion and check inverted.
inline std::optional<PairedCode> DecodeSharp(Durations frame, int stretch)
{
    const std::optional<std::pair<int, int>> read = FifteenBits(frame, stretch, 320, 680, 1680);
    if (!read)
        return std::nullopt;
    const auto [address, sent] = *read;
    const bool inverted = sent >> 8 == 0b10;
    const int data = inverted ? ~sent & 0x3FF : sent;
    if (data >> 8 != 0b01)
        return std::nullopt;
    return PairedCode{address, data & 0xFF, inverted};
}

// Denon: fifteen bits of 264 us, 792 and 1848 us, the data being eight bits of command and two expansion bits of zero.
// The second frame of a press has command and expansion inverted.
inline std::optional<PairedCode> DecodeDenon(Durations frame, int stretch)
{
    const std::optional<std::pair<int, int>> read = FifteenBits(frame, stretch, 264, 792, 1848);
    if (!read)
        return std::nullopt;
    const auto [address, sent] = *read;
    const bool inverted = sent >> 8 == 0b11;
    const int data = inverted ? ~sent & 0x3FF : sent;
    if (data >> 8 != 0)
        return std::nullopt;
    return PairedCode{address, data, inverted};
}

// Kaseikyo: a lead of 3456 us and 1728 us, 48 bits least significant first in pulse distance of 432 us, 432 and
// 1296 us, and a stop mark. All 48 bits, maker's code and parity with them.
inline std::optional<std::uint64_t> DecodeKaseikyo(Durations frame, int stretch)
{
    Reader in(frame, stretch);
    in.Is(3456);
    in.Is(1728);
    const std::uint64_t bits = in.Distance(48, 432, 432, 1296, Reader::Order::LsbFirst);
    in.Is(432);
    return in.Whole() ? std::optional(bits) : std::nullopt;
}

// LG: a lead of 8.5 ms and 4.25 ms, 28 bits most significant first in pulse distance of 550 us, 550 and 1600 us, and
// a stop mark; a repeat code has a lead space of 2.25 ms and only the stop mark. All 28 bits, check with them.
inline std::optional<LgCode> DecodeLg(Durations frame, int stretch)
{
    Reader in(frame, stretch);
    in.Is(8500);
    const bool repeat = in.Take({4250, 2250}) == 1;
    const std::uint64_t bits = repeat ? 0 : in.Distance(28, 550, 550, 1600, Reader::Order::MsbFirst);
    in.Is(550);
    return in.Whole() ? std::optional(LgCode{static_cast<std::uint32_t>(bits), repeat}) : std::nullopt;
}

// Mitsubishi: no lead, eight bits of address and eight of command, most significant first, in pulse distance of
// 300 us, 700 and 1700 us, and a stop mark.
inline std::optional<AddressCommand> DecodeMitsubishi(Durations frame, int stretch)
{
    Reader in(frame, stretch);
    const std::uint64_t bits = in.Distance(16, 300, 700, 1700, Reader::Order::MsbFirst);
    in.Is(300);
    if (!in.Whole())
        return std::nullopt;
    return AddressCommand{static_cast<int>(bits >> 8), static_cast<int>(bits & 0xFF)};
}

// RC-MM: a lead of 417 us and 278 us, then two bits at a time, most significant first, each pair a mark of 167 us and
// a space of 278, 445, 612 or 779 us for 0 to 3, and a stop mark: twelve, 24 or 32 bits.
inline std::optional<RcMmCode> DecodeRcMm(Durations frame, int stretch)
{
    constexpr int kMostPairs = 16;
    Reader in(frame, stretch);
    in.Is(417);
    in.Is(278);
    std::uint32_t bits = 0;
    int pairs = 0;
    for (in.Is(167); !in.Failed() && !in.AtEnd() && pairs < kMostPairs; in.Is(167), ++pairs)
        bits = bits << 2 | static_cast<std::uint32_t>(in.Take({278, 445, 612, 779}));
    if (!in.Whole() || (pairs != 6 && pairs != 12 && pairs != 16))
        return std::nullopt;
    return RcMmCode{bits, 2 * pairs};
}

// A long message such as an air conditioner sends: a lead, then bits in pulse distance, as many as there are, and a
// stop mark.
inline std::optional<MessageBits> DecodeMessage(Durations frame, int stretch, const MessageTiming& timing)
{
    Reader in(frame, stretch);
    in.Is(timing.leadMark);
    in.Is(timing.leadSpace);
    MessageBits read;
    for (in.Is(timing.mark); !in.Failed() && !in.AtEnd(); in.Is(timing.mark))
        read.bits.push_back(in.Take({timing.zero, timing.one}) == 1);
    return in.Whole() ? std::optional(read) : std::nullopt;
}

// The same with a lead of 3.5 ms and 1.75 ms and bits of 430 us, 430 and 1290 us.
inline std::optional<MessageBits> DecodePulseDistanceMessage(Durations frame, int stretch)
{
    return DecodeMessage(frame, stretch, kThreeLengths);
}

// A mark alone, of the length given; its value is that length.
inline std::optional<int> DecodeLoneMark(Durations frame, int stretch, int mark)
{
    Reader in(frame, stretch);
    in.Is(mark);
    return in.Whole() ? std::optional(mark) : std::nullopt;
}

// Twelve bits in pulse width, most significant first: a mark of 400 us for a zero or 1200 us for a one, and between
// the bits a space of the other length.
inline std::optional<std::uint32_t> DecodeTwelveBitsInPulseWidth(Durations frame, int stretch)
{
    constexpr int kBits = 12;
    Reader in(frame, stretch);
    std::uint32_t bits = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        const int one = in.Take({400, 1200});
        bits = bits << 1 | static_cast<std::uint32_t>(one == 1);
        if (bit + 1 < kBits && in.Take({1200, 400}) != one)
            return std::nullopt;
    }
    return in.Whole() ? std::optional(bits) : std::nullopt;
}

// XMP: sixteen nibbles, most significant first, each a mark of 210 us and a space of 760 us and 135 us more for each
// count; after the eighth a mark and 13 ms part the halves, and a stop mark ends the frame.
inline std::optional<std::uint64_t> DecodeXmp(Durations frame, int stretch)
{
    std::array<int, 16> spaces{};
    for (std::size_t count = 0; count < spaces.size(); ++count)
        spaces[count] = 760 + 135 * static_cast<int>(count);
    Reader in(frame, stretch);
    std::uint64_t nibbles = 0;
    for (int half = 0; half < 2; ++half) {
        for (int nibble = 0; nibble < 8; ++nibble) {
            in.Is(210);
            nibbles = nibbles << 4 | static_cast<std::uint64_t>(in.Take(spaces) & 0xF);
        }
        in.Is(210);
        if (half == 0)
            in.Is(13000);
    }
    return in.Whole() ? std::optional(nibbles) : std::nullopt;
}

} // namespace published
