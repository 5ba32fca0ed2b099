#pragma once

// Signals of the common IR protocols, spelled here from their published timings and nowhere taken from the program.
// Durations are microseconds, mark first; a signal ends with its last mark, as a receiver passes it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace published {

// Marks are positive, spaces negative; neighbours of one kind merge, and silence before the first mark is dropped.
class Pulses {
public:
    Pulses& operator<<(int pulse)
    {
        if (m_durations.empty() && pulse < 0)
            return *this;
        if (!m_durations.empty() && (pulse > 0) == (m_durations.size() % 2 == 1))
            m_durations.back() += std::abs(pulse);
        else
            m_durations.push_back(std::abs(pulse));
        return *this;
    }
    Pulses& operator<<(const std::vector<int>& pulses)
    {
        for (const int pulse : pulses)
            *this << pulse;
        return *this;
    }
    // The bits of the value, least significant first, or most significant first.
    Pulses& Lsb(std::uint64_t value, int bits, const std::vector<int>& zero, const std::vector<int>& one)
    {
        for (int bit = 0; bit < bits; ++bit)
            *this << (value >> bit & 1 ? one : zero);
        return *this;
    }
    Pulses& Msb(std::uint64_t value, int bits, const std::vector<int>& zero, const std::vector<int>& one)
    {
        for (int bit = bits - 1; bit >= 0; --bit)
            *this << (value >> bit & 1 ? one : zero);
        return *this;
    }

    std::vector<int> Durations() const
    {
        std::vector<int> durations = m_durations;
        if (durations.size() % 2 == 0 && !durations.empty())
            durations.pop_back();
        return durations;
    }

private:
    std::vector<int> m_durations;
};

struct Frame {
    std::vector<int> durations; // ends with a mark
    int period;                 // from its start to the start of the next frame
};

inline Frame Nec(int address, int command)
{
    const std::vector<int> zero{562, -562};
    const std::vector<int> one{562, -1687};
    Pulses p;
    p << std::vector{9000, -4500};
    p.Lsb(address, 8, zero, one).Lsb(~address & 0xFF, 8, zero, one);
    p.Lsb(command, 8, zero, one).Lsb(~command & 0xFF, 8, zero, one) << 562;
    return {p.Durations(), 108000};
}

inline Frame NecRepeat()
{
    return {(Pulses() << std::vector{9000, -2250, 562}).Durations(), 108000};
}

// 12, 15 or 20 bits: seven of command, then five, eight or thirteen of address.
inline Frame Sony(int bits, int command, int address)
{
    Pulses p;
    p << std::vector{2400, -600};
    p.Lsb(command, 7, {600, -600}, {1200, -600}).Lsb(address, bits - 7, {600, -600}, {1200, -600});
    return {p.Durations(), 45000};
}

// Bi-phase of 889 us, a one as space then mark. The extended form takes the second start bit for command bit 6.
inline Frame Rc5(int toggle, int address, int command)
{
    Pulses p;
    const std::vector<int> zero{889, -889};
    const std::vector<int> one{-889, 889};
    p.Msb(1, 1, zero, one).Msb(command >> 6 & 1 ? 0 : 1, 1, zero, one).Msb(toggle, 1, zero, one);
    p.Msb(address, 5, zero, one).Msb(command & 0x3F, 6, zero, one);
    return {p.Durations(), 113778};
}

// Mode 0: leader, start bit, three mode bits and the toggle as the trailer bit of double length, then 16 bits. A one
// is mark then space.
inline Frame Rc6(int toggle, int address, int command)
{
    const std::vector<int> zero{-444, 444};
    const std::vector<int> one{444, -444};
    Pulses p;
    p << std::vector{2666, -889};
    p.Msb(1, 1, zero, one).Msb(0, 3, zero, one);
    p << (toggle ? std::vector{889, -889} : std::vector{-889, 889});
    p.Msb(address, 8, zero, one).Msb(command, 8, zero, one);
    return {p.Durations(), 106667};
}

// Held, the frame comes again without its lead.
inline Frame Jvc(int address, int command, bool lead)
{
    Pulses p;
    if (lead)
        p << std::vector{8400, -4200};
    p.Lsb(address, 8, {526, -526}, {526, -1574}).Lsb(command, 8, {526, -526}, {526, -1574}) << 526;
    return {p.Durations(), 55000};
}

// Five bits of address and ten of data in pulse distance, then a mark; the next frame follows `gap` after.
inline Frame FifteenBits(int address, int data, int mark, int zero, int one, int gap)
{
    Pulses p;
    p.Lsb(address, 5, {mark, -zero}, {mark, -one}).Lsb(data, 10, {mark, -zero}, {mark, -one}) << mark;
    const std::vector<int> durations = p.Durations();
    return {durations, std::accumulate(durations.begin(), durations.end(), 0) + gap};
}

// Five bits of address, eight of command, the expansion and the check bit; the second frame has the command,
// expansion and check inverted, and follows 40 ms after.
inline Frame Sharp(int address, int command, bool inverted)
{
    const int data = inverted ? ~(command | 1 << 8) & 0x3FF : command | 1 << 8;
    return FifteenBits(address, data, 320, 680, 1680, 40000);
}

// 48 bits: the maker's 16, then parity, system and data.
inline Frame Kaseikyo(std::uint64_t bits)
{
    Pulses p;
    p << std::vector{3456, -1728};
    p.Lsb(bits, 48, {432, -432}, {432, -1296}) << 432;
    return {p.Durations(), 130000};
}

inline Frame Samsung(int address, int command)
{
    const std::vector<int> zero{560, -560};
    const std::vector<int> one{560, -1690};
    Pulses p;
    p << std::vector{4500, -4500};
    p.Lsb(address, 8, zero, one).Lsb(address, 8, zero, one);
    p.Lsb(command, 8, zero, one).Lsb(~command & 0xFF, 8, zero, one) << 560;
    return {p.Durations(), 108000};
}

// Five bits of address, eight of command and two of expansion; the second frame has command and expansion inverted.
// Each frame ends in a gap of 165 periods of 264 us, so that the second begins some 65 ms after the first.
inline Frame Denon(int address, int command, bool inverted)
{
    return FifteenBits(address, inverted ? ~command & 0x3FF : command & 0xFF, 264, 792, 1848, 165 * 264);
}

// 28 bits, most significant first: eight of address, sixteen of command and four of check.
inline Frame Lg(std::uint32_t bits)
{
    Pulses p;
    p << std::vector{8500, -4250};
    p.Msb(bits, 28, {550, -550}, {550, -1600}) << 550;
    return {p.Durations(), 108000};
}

inline Frame LgRepeat()
{
    return {(Pulses() << std::vector{8500, -2250, 550}).Durations(), 108000};
}

// Eight bits of address and eight of command, without a lead.
inline Frame Mitsubishi(int address, int command)
{
    Pulses p;
    p.Msb(address, 8, {300, -700}, {300, -1700}).Msb(command, 8, {300, -700}, {300, -1700}) << 300;
    return {p.Durations(), 53600};
}

// Two bits a mark of 167 us, told apart by the space after it; a lead of 417 and 278 us. Of 12, 24 or 32 bits.
inline Frame RcMm(std::uint32_t bits, int count)
{
    Pulses p;
    p << std::vector{417, -278};
    for (int symbol = count / 2 - 1; symbol >= 0; --symbol)
        p << std::vector{167, -(278 + 167 * static_cast<int>(bits >> 2 * symbol & 3))};
    p << 167;
    return {p.Durations(), 28000};
}

// Sixteen nibbles, a mark of 210 us each and a space of 760 us and 135 us for each count, in two halves 13 ms apart.
inline Frame Xmp(std::uint64_t nibbles)
{
    Pulses p;
    for (int nibble = 15; nibble >= 0; --nibble) {
        p << std::vector{210, -(760 + 135 * static_cast<int>(nibbles >> 4 * nibble & 0xF))};
        if (nibble == 8)
            p << std::vector{210, -13000};
    }
    p << 210;
    return {p.Durations(), 80000};
}

// One long frame such as an air conditioner sends: a lead and pulse-distance bits of 430 us, of whatever value.
inline Frame LongMessage(int durations, unsigned seed = 3)
{
    std::minstd_rand random(seed);
    Pulses p;
    p << std::vector{3500, -1750};
    for (int bit = 0; bit < (durations - 3) / 2; ++bit)
        p << (random() % 2 ? std::vector{430, -1290} : std::vector{430, -430});
    p << 430;
    return {p.Durations(), 0};
}

// The lengths of a long message in pulse distance: its lead's mark and space, and the mark of each bit with the space
// after it that tells a zero from a one.
struct MessageTiming {
    int leadMark;
    int leadSpace;
    int mark;
    int zero;
    int one;
};

// As air conditioners of several makes send their messages.
inline constexpr MessageTiming kThreeLengths{3500, 1750, 430, 430, 1290};
inline constexpr MessageTiming kSeventyTwoBits{4400, 4300, 543, 472, 1623};
inline constexpr MessageTiming kEvenLead{3000, 3000, 500, 400, 1450};

// A long message such as an air conditioner sends: a lead, the bits in pulse distance, and a stop mark; by default a
// lead of 3.5 ms and 1.75 ms and bits of 430 us, 430 and 1290 us. The next frame, or the next part of the message,
// follows `gap` after.
inline Frame PulseDistanceMessage(const std::vector<bool>& bits, int gap, const MessageTiming& timing = kThreeLengths)
{
    Pulses p;
    p << std::vector{timing.leadMark, -timing.leadSpace};
    for (const bool bit : bits)
        p << std::vector{timing.mark, -(bit ? timing.one : timing.zero)};
    p << timing.mark;
    const std::vector<int> durations = p.Durations();
    return {durations, std::accumulate(durations.begin(), durations.end(), 0) + gap};
}

// A mark alone, as some air conditioners send one before their message; the message follows `gap` after.
inline Frame LoneMark(int mark, int gap)
{
    return {{mark}, mark + gap};
}

// Twelve bits in pulse width, most significant first, as fans and humidifiers send them: a one is a mark of 1200 us
// and a space of 400 us, a zero the other way round. The last bit's space is part of the gap, so that a frame has 23
// marks and spaces; a held key sends the next frame `gap` after the last mark.
inline Frame TwelveBitsInPulseWidth(std::uint32_t bits, int gap)
{
    Pulses p;
    p.Msb(bits, 12, {400, -1200}, {1200, -400});
    const std::vector<int> durations = p.Durations();
    return {durations, std::accumulate(durations.begin(), durations.end(), 0) + gap};
}

// Three messages of 100 bits that differ, as a key held on a remote that counts its frames sends them 40 ms apart: none
// repeats another, so that they are the parts of one message to all that hears them, longer together than a learned
// button holds.
inline std::vector<Frame> DifferentMessages()
{
    std::vector<Frame> frames;
    for (int frame = 0; frame < 3; ++frame) {
        std::vector<bool> bits;
        for (int bit = 0; bit < 100; ++bit)
            bits.push_back((bit * 5 + frame) % 3 == 0);
        frames.push_back(PulseDistanceMessage(bits, 40000));
    }
    return frames;
}

// A key held for six frames of 32 bits and then let go, when the remote sends a frame of its own: longer than a
// learned button holds, while a briefer press, of fewer repeats, fits.
inline std::vector<Frame> HeldAndLetGo()
{
    std::vector<bool> held;
    std::vector<bool> letGo;
    for (int bit = 0; bit < 32; ++bit) {
        held.push_back(bit % 3 == 0);
        letGo.push_back(bit % 4 == 1);
    }
    std::vector<Frame> frames(6, PulseDistanceMessage(held, 40000));
    frames.push_back(PulseDistanceMessage(letGo, 40000));
    return frames;
}

// The frames one after the other, each gap making up its frame's period; a frame without one gets a 40 ms gap.
inline std::vector<int> Signal(const std::vector<Frame>& frames)
{
    std::vector<int> durations;
    for (const Frame& frame : frames) {
        durations.insert(durations.end(), frame.durations.begin(), frame.durations.end());
        const int length = std::accumulate(frame.durations.begin(), frame.durations.end(), 0);
        durations.push_back(frame.period > length ? frame.period - length : 40000);
    }
    durations.pop_back();
    return durations;
}

// As a receiver passes a signal: marks longer and spaces shorter by the same time, and every length a little off.
inline std::vector<int> AsReceived(std::vector<int> durations, unsigned seed, int stretch = 80, int jitter = 20)
{
    std::minstd_rand random(seed);
    for (std::size_t i = 0; i < durations.size(); ++i)
        durations[i] += (i % 2 == 0 ? stretch : -stretch) + static_cast<int>(random() % (2 * jitter + 1)) - jitter;
    return durations;
}

// The same with lengths off by a normally distributed time of deviation `sigma`, as a receiver that now and then
// passes a length much further off than it mostly does. Its own draws, so that every library gives the same signal.
inline std::vector<int> AsReceivedNormally(std::vector<int> durations, unsigned seed, int stretch, double sigma)
{
    constexpr double kTurn = 6.283185307179586;
    std::minstd_rand random(seed);
    const auto uniform = [&] {
        return (static_cast<double>(random() - std::minstd_rand::min()) + 0.5) /
               static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min() + 1);
    };
    for (std::size_t i = 0; i < durations.size(); ++i) {
        const double radius = std::sqrt(-2 * std::log(uniform()));
        const double normal = radius * std::cos(kTurn * uniform());
        durations[i] += (i % 2 == 0 ? stretch : -stretch) + static_cast<int>(std::lround(sigma * normal));
        durations[i] = std::max(durations[i], 1);
    }
    return durations;
}

} // namespace published
