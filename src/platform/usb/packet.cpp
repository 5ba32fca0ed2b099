/*
 * Turns a heard signal into its payload and back, refusing a payload whose count and size
 * disagree.
 */
#include "platform/usb/packet.h"

Bytes EncodeLearnedSignal(const LearnedSignal& signal)
{
    ByteWriter out;
    out.U32(signal.carrierHz).U16(static_cast<std::uint16_t>(signal.durations.size()));
    for (const std::uint32_t duration : signal.durations)
        out.U32(duration);
    return out.Data();
}

std::optional<LearnedSignal> DecodeLearnedSignal(ByteView payload)
{
    ByteReader in(payload);
    LearnedSignal signal;
    std::uint16_t count = 0;
    // A count of 3 needs exactly 12 bytes after it, so the loop below ends with the payload.
    if (!in.Read(signal.carrierHz, count) || count > kMostLearnedDurations || in.Remaining() != count * 4u)
        return std::nullopt;
    while (const auto duration = in.U32())
        signal.durations.push_back(*duration);
    return signal;
}
