/*
 * Translates protocol descriptions with lengths in microseconds into the binary formats of the
 * database. ReadAll collects the properties and compiles them after the last line, when none can
 * change any more. Compile counts lengths in periods of the carrier, gathers them in one table
 * that the pulses refer to by position, and packs the result into a record. SystemCode and
 * DataCode arrange the bits of a key to suit the same description.
 */
#include "protocol.h"

#include "irdb/code/bits.h"
#include "irdb/names/lookup.h"

#include <cmath>

namespace {

// A length is stored as ticks + 1 in one byte, so 254 becomes 255, the largest that fits.
constexpr int kLongestPulse = 254;
// A pulse refers to its length with three bits: 1 to 7 are positions, and 0 is padding.
constexpr std::size_t kMostTimes = 7;

const std::map<CString, OutputStep> kStepNames{
    {"lead", OutputStep::Lead},
    {"system", OutputStep::System},
    {"~system", OutputStep::SystemInverted},
    {"data", OutputStep::Data},
    {"~data", OutputStep::DataInverted},
    {"end", OutputStep::End},
    {"toggle", OutputStep::Toggle},
    {"1", OutputStep::One},
    {"0", OutputStep::Zero},
    {"field", OutputStep::ExtraDataBit},
    {"stop", OutputStep::Stop},
    {"repeat", OutputStep::Repeat},
};

// Tries the carriers 1 to 255 and keeps the nearest; on a tie the lower one stays. The scale is
// the carrier's period in tenths of a microsecond: 263 gives 1e7 / 263, about 38023 Hz. 0 is left
// out because Compile takes it for a missing carrier.
std::uint8_t CarrierOf(std::uint32_t hertz)
{
    const auto error = [&](int carrier) { return std::abs(1e7 / YRObjTimer::ScaleOfCarrier(carrier) - hertz); };
    int best = 1;
    for (int carrier = 2; carrier <= 255; ++carrier)
        best = error(carrier) < error(best) ? carrier : best;
    return static_cast<std::uint8_t>(best);
}

// Two to a byte, the first in the high half.
Bytes PackNibbles(Bytes nibbles, std::uint8_t padding)
{
    // With an even count the padding finds no partner and is dropped: 1, 2 give 0x12, while 1, 2,
    // 3 padded with 0 give 0x12, 0x30. An empty list stays empty.
    nibbles.push_back(padding);
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < nibbles.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(nibbles[i] << 4 | nibbles[i + 1]));
    return bytes;
}

} // namespace

std::map<CString, Protocol> Protocol::ReadAll(const CString& path)
{
    std::map<CString, Protocol> protocols;
    Protocol* current = nullptr;
    ReadSource(path, [&](SourceLine& line) {
        const CString word = line.Word();
        if (word == "protocol") {
            const auto [entry, isNew] = protocols.try_emplace(line.Word());
            Require(isNew, "there is a protocol of this name already");
            current = &entry->second;
            current->m_place = line.Place();
            return;
        }
        Require(current, "a protocol must be named first");
        if (word != "like")
            return current->ReadProperty(word, line);
        // Copies the properties that the other protocol has so far, so it must stand above. They
        // replace what this one was given before; later lines change the copy.
        const auto model = protocols.find(line.Word());
        Require(model != protocols.end(), "there is no such protocol");
        // The copy brings the other protocol's place along, and errors from Compile would point
        // there.
        const CString place = current->m_place;
        *current = model->second;
        current->m_place = place;
    });
    for (auto& entry : protocols)
        WithPlace(entry.second.m_place, [&] { entry.second.Compile(); });
    return protocols;
}

void Protocol::ReadProperty(const CString& name, SourceLine& line)
{
    if (name == "carrier") {
        m_carrier = CarrierOf(line.Number(16000, 500000));
    } else if (name == "system") {
        m_systemBits = line.Number(1, 32);
    } else if (name == "data") {
        m_commandBits = line.Number(2, 24);
    } else if (name == "period") {
        m_period = line.Number(1000, 1000000);
    } else if (name == "msb-first") {
        // No word turns this or the checksum off again, so a protocol that copies them with "like"
        // keeps them.
        m_highBitFirst = true;
    } else if (name == "checksum") {
        m_checksum = true;
    } else if (name == "steps") {
        for (m_steps.clear(); !line.AtEnd();) {
            const CString step = line.Word();
            Require(kStepNames.contains(step), "there is no step \"" + step + "\"");
            m_steps.push_back(kStepNames.at(step));
        }
    } else {
        Require(name == "one" || name == "zero" || name == "lead" || name == "repeat" || name == "end",
                "a protocol has no \"" + name + "\"");
        // Clearing first makes the line replace a copied one. A "lead" without pulses removes the
        // lead.
        for (m_pulses[name].clear(); !line.AtEnd();) {
            const CString pulse = line.Word();
            Require(pulse[0] == '+' || pulse[0] == '-', "a pulse begins with + or -");
            const int length = ParseNumber(pulse.Mid(1), 100, 100000);
            m_pulses[name].push_back(pulse[0] == '+' ? length : -length);
        }
    }
}

bool Protocol::HasStep(OutputStep step) const
{
    return lookup::Contains(m_steps, step);
}

int Protocol::TicksOf(int microseconds) const
{
    // At a scale of 263, 560 microseconds are 5600 / 263 = 21.3, so 21 ticks. The sign of a space
    // is dropped.
    return static_cast<int>(std::lround(std::abs(microseconds) * 10.0 / YRObjTimer::ScaleOfCarrier(m_carrier)));
}

// Adds the lengths that it needs to `times`. A pulse that is too long for one of them is sent in equal parts.
Bytes Protocol::PulseBytes(const CString& name, std::size_t room, Bytes& times) const
{
    Bytes nibbles;
    for (const int pulse : m_pulses.contains(name) ? m_pulses.at(name) : std::vector<int>()) {
        // Rounds up. At a scale of 263, 9000 microseconds are 342 ticks, so (342 + 253) / 254 = 2
        // parts of 4500 microseconds, or 171 ticks, stored as 172.
        const int parts = (TicksOf(pulse) + kLongestPulse - 1) / kLongestPulse;
        // The timer sends one tick less than the time says.
        const auto time = static_cast<std::uint8_t>(TicksOf(pulse / parts) + 1);
        if (!lookup::Contains(times, time))
            times.push_back(time);
        // The high bit of the nibble stands for +, the rest is the position counted from 1: the
        // second length gives 0x0A for + and 0x02 for -.
        nibbles.insert(nibbles.end(), parts, (pulse > 0 ? 0x08 : 0) | (*lookup::IndexOf(times, time) + 1));
    }
    Require(nibbles.size() <= 2 * room, "\"" + name + "\" has too many or too long pulses");
    // Position 8 would run into the high bit of the nibble, so such a list must be refused here.
    Require(times.size() <= kMostTimes, "the protocol has too many different lengths");
    return PackNibbles(nibbles, 0);
}

void Protocol::Compile()
{
    Require(m_carrier && m_systemBits && m_commandBits && m_period, "carrier, system, data or period is missing");
    Require(!m_steps.empty() && m_steps.size() <= YRObjFormat::kSteps, "a protocol has 1 to 16 steps");
    Require(TicksOf(m_period) <= 0xFFFF, "the period is too long for this carrier");

    // Shared by the five calls, so a length that several of them use is stored once.
    Bytes times;
    const Bytes one = PulseBytes("one", 2, times);
    const Bytes zero = PulseBytes("zero", 2, times);
    const Bytes lead = PulseBytes("lead", 2, times);
    const Bytes repeat = PulseBytes("repeat", 2, times);
    const Bytes end = PulseBytes("end", 1, times);
    Require(!one.empty() && !zero.empty(), "the pulses of one or zero are missing");
    Bytes stepNibbles;
    for (const OutputStep step : m_steps)
        stepNibbles.push_back(static_cast<std::uint8_t>(step));
    const Bytes steps = PackNibbles(stepNibbles, static_cast<std::uint8_t>(OutputStep::Stop));

    constexpr int kHasOption1 = 0x08;
    constexpr int kHasOption3 = 0x80;
    constexpr int kRepeatStyle = 0x08;
    // One bit for each byte that is there.
    const auto presence = [](const Bytes& bytes) { return (1 << bytes.size()) - 1; };
    ByteWriter record(Endian::Big);
    // With 4 lengths and 5 steps, which take 3 bytes, this is 0x40 | 0x08 | 2 = 0x4A.
    record.U8(times.size() << 4 | kHasOption1 | (steps.size() - 1));
    record.U8(kHasOption3 | presence(end) << 6 | presence(repeat) << 4 | presence(lead) << 2 | (zero.size() - 1) << 1 |
              (one.size() - 1));
    record.U8(HasStep(OutputStep::Stop) && HasStep(OutputStep::Repeat) ? kRepeatStyle : 0);
    // The data count lies below the flag in bit 5. It is at most 24 + 8 - 1 = 31, which just fits.
    record.U8(HasStep(OutputStep::ExtraDataBit) << 5 | (m_commandBits + (m_checksum ? 8 : 0) - 1)).U8(m_systemBits - 1);
    record.Append(steps).Append(one).Append(zero).Append(lead).Append(repeat).Append(end).Append(times);
    record.U16(TicksOf(m_period));

    UDObjData code;
    // The format class reads the record back, so the order and the bits above must be what
    // FormatFromBuffer expects.
    Require(code.GetPtrFormat().FormatFromBuffer(record.Data(), 0) && code.AsQZ6KCodeOutFormat() &&
                m_steps.front() != OutputStep::Stop,
            "a remote cannot hold this protocol");
    m_format = code.GetPtrFormat();
}

std::uint32_t Protocol::LargestAddress() const
{
    return code_bits::Low(UINT32_MAX, m_systemBits);
}

std::uint32_t Protocol::LargestCommand() const
{
    // The field step carries one more bit of the command: 6 data bits then allow 0 to 127.
    return code_bits::Low(UINT32_MAX, m_commandBits + HasStep(OutputStep::ExtraDataBit));
}

std::uint64_t Protocol::SystemCode(std::uint32_t address) const
{
    // Bit 0 is sent first, so for an order from the high bit the address is reversed: 0x01 in 8
    // bits becomes 0x80.
    return m_highBitFirst ? code_bits::Reversed(address, m_systemBits) : address;
}

std::uint64_t Protocol::DataCode(std::uint32_t address, std::uint32_t command) const
{
    std::uint64_t code = 0;
    int bits = 0;
    const auto append = [&](std::uint32_t value, int count) {
        code |= (m_highBitFirst ? code_bits::Reversed(value, count) : code_bits::Low(value, count)) << bits;
        bits += count;
    };
    append(command, m_commandBits);
    // The shifts come before the ^, and the low 8 bits count: command 0x3D with address 0x20010000
    // gives 0x3D ^ 0x01 ^ 0x20 = 0x1C.
    append(command ^ address >> 16 ^ address >> 24, m_checksum ? 8 : 0);
    // The field is the command's top bit, inverted: with 6 data bits, command 10 gives 1 and
    // command 74 gives 0.
    append(~command >> m_commandBits, HasStep(OutputStep::ExtraDataBit));
    return code;
}
