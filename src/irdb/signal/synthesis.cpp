/*
 * Plays a code the way a remote would and records the marks and spaces instead of sending them. A
 * test prepares the timer, format and registers, then sends three frames and, where the format
 * asks for it, an end command. A frame either follows the word steps of the format or runs a
 * routine that they name; both break down into bits, pulse bytes and finally nibbles, whose ticks
 * go to the timer. The count of ones and the word time still to fill are shared by these levels
 * and start afresh with each frame.
 */
#include "irdb/signal/synthesis.h"

#include "irdb/catalog/button_map.h"
#include "irdb/code/bits.h"

#include <utility>

namespace {

constexpr std::size_t kMostEntries = 1000;
constexpr int kFrames = 3;
// A pulse is one nibble: the top bit makes it a mark, the other three pick a time counted from 1.
// The byte 0x92 is a mark of the first time, then a space of the second.
constexpr int kMarkBit = 0x08;
constexpr int kTimeMask = 0x07;
// The program of a routine begins after the byte that names it.
constexpr int kStepAfterRoutine = 2;

enum Routine {
    kAlternatingWords = 1,
    kSecondCarrierBursts = 8,
    kTenRounds = 9,
    kNibblesAsPulses = 10,
    kTwoLengths = 11,
    kSquareWave = 13,
    kSpacesOnSecondCarrier = 14,
};

} // namespace

int YRObjTimer::ScaleOfCarrier(std::uint8_t carrier)
{
    // The result is cut to a whole number: a carrier value of 100 gives 256, or 25.6 microseconds
    // per tick.
    return static_cast<int>(static_cast<float>(carrier * 100 * 0.25 / 9.755));
}

void YRObjTimer::Record(bool mark)
{
    // Taking the ticks out of the field means that a second call without new ticks records
    // nothing.
    const int ticks = std::exchange(m_pending, 0);
    // Entries past the limit are dropped without notice. Multiplying first keeps the precision: 22
    // ticks at scale 256 make 563 microseconds. Neighbours of the same level are not merged.
    if (ticks > 0 && m_entries.size() < kMostEntries)
        m_entries.push_back({mark, ticks * m_scale / 10});
}

void YRObjTimer::CARRIER_OFF()
{
    if (!m_entries.empty())
        Record(false);
}

void YRObjTimer::ADD_LOW_DATA(int ticks)
{
    if (ticks > 0) {
        m_pending = ticks;
        Record(false);
    }
}

OutputStep YRObjFormat::StepAt(int index) const
{
    // One byte holds two steps, so step 5 is the low nibble of byte 2.
    const int pair = GetFields().wordSteps[index / 2];
    return static_cast<OutputStep>(index % 2 == 0 ? pair >> 4 : pair & 0x0F);
}

std::optional<int> YRObjFormat::GetRoutine() const
{
    // A first byte of 0xF9, for example, is Stop followed by 9 and so names kTenRounds.
    return StepAt(0) == OutputStep::Stop ? std::optional(static_cast<int>(StepAt(1))) : std::nullopt;
}

YRSignal::Registers YRSignal::RegistersOf(const UDObjData& code)
{
    const UDObjFormat& format = code.GetPtrFormat();
    Registers registers{code.GetPtrData().dataCode, code.GetPtrData().systemCode,
                        format.GetBitsPerDataExcludeIndexCode()};
    // A special entry takes the place of the system code in one kind of format. In the others it
    // becomes the data, and the system comes from the shared special data or from the former data
    // code.
    const auto entry = code.GetSpecialEntry();
    if (entry && format.IsMultiSystemCodeAndIndexCode()) {
        registers.system = code_bits::FromBytes(*entry);
    } else if (entry) {
        const bool sharedSystem = format.IsMultiSystemCodeAndMoxi();
        // Must run before the next line, which overwrites the data code that may be needed here.
        registers.system = sharedSystem ? code_bits::FromBytes(code.GetPtrSpecial().GetPtrData()) : registers.data;
        registers.data = code_bits::FromBytes(*entry);
    }
    return registers;
}

void YRSignal::Test(const UDObjData& code, int press)
{
    m_timer.Reset();
    m_format.FormatFromObject(code.GetPtrFormat());
    m_carrier = static_cast<std::uint8_t>(code.GetCarrierValue());
    m_press = press;
    // Needs to follow the reset of the timer, which also clears its scale.
    UseCarrier(m_carrier);

    const Registers registers = RegistersOf(code);
    for (int frame = 1; frame <= kFrames; ++frame) {
        m_frame = frame;
        if (frame == 1 && m_format.IsHasStartCommand())
            SendCommandFrame(registers);
        else if (frame > 1 && m_format.IsOutSytleRepeat() && !m_format.IsOutSytleSingle())
            SendRepeatFrame(registers);
        else
            SendFrame(registers);
    }
    if (m_format.IsHasEndCommand())
        SendCommandFrame(registers);
}

int YRSignal::WordTime(bool second) const
{
    // A negative second time falls back to the first, and a negative first time to 0, which means
    // that the frame is not filled up.
    const int time = m_format.Ex_GetWordTime_value(second);
    return time >= 0 ? time : std::max(m_format.Ex_GetWordTime_value(false), 0);
}

// The start and end command is kept in the last two word steps.
void YRSignal::SendCommandFrame(Registers code)
{
    const auto& steps = m_format.GetFields().wordSteps;
    // Replaces the low 16 bits only: data 0x12345 with a last step byte of 0x3F becomes 0x1FF3F.
    code.data = (code.data >> 16 << 16) | 0xFF00 | steps[7];
    if (!m_format.IsEvenParity())
        code.system = (code.system >> 8 << 8) | steps[6];
    // Makes SendFrame use the first word time and leave the codes uninverted, whichever frame was
    // sent before.
    m_frame = 1;
    SendFrame(code);
}

void YRSignal::SendFrame(Registers code)
{
    const bool odd = m_frame % 2 == 1;
    m_onesSent = 0;
    // With the toggle, frame 2 takes the second time and frame 3 the first again; without it, both
    // take the second. The inversion below follows the same pattern.
    m_ticksLeft = WordTime(m_format.IsWord1Word2Toggle() ? !odd : m_frame > 1);
    if (m_format.IsInvertToggle() ? !odd : m_frame > 1) {
        code.system = m_format.IsInvertSystem() ? ~code.system : code.system;
        code.data = m_format.IsInvertData() ? ~code.data : code.data;
    }
    if (const auto routine = m_format.GetRoutine())
        RunRoutine(*routine, code);
    else
        RunProgram(0, code);
    EndFrame();
}

void YRSignal::SendRepeatFrame(const Registers& code)
{
    // The search runs past Stop, so the repeat part may stand behind the end of the normal
    // program. A format without a Repeat step sends nothing for this frame.
    for (int step = m_format.GetRoutine() ? kStepAfterRoutine : 0; step < YRObjFormat::kSteps; ++step) {
        if (m_format.StepAt(step) != OutputStep::Repeat)
            continue;
        m_onesSent = 0;
        m_ticksLeft = WordTime(true);
        RunProgram(step, code);
        EndFrame();
        return;
    }
}

void YRSignal::RunRoutine(int routine, Registers code)
{
    const UDObjFormat::Fields& fields = m_format.GetFields();
    switch (routine) {
    case kAlternatingWords:
        // Odd frames send the lower 32 bits of the data, even frames the upper 32, whatever length
        // the format gives.
        RunProgram(kStepAfterRoutine, {m_frame % 2 == 1 ? code.data : code.data >> 32, code.system, 32});
        break;
    case kSecondCarrierBursts:
        UseCarrier(fields.timeData.back());
        SendPulses(fields.lead);
        SendPulses(fields.repeat);
        // Sets the code's own carrier again, because the fill at the end of the frame and the
        // frames after it use the current scale.
        UseCarrier(m_carrier);
        break;
    case kTenRounds:
        for (int round = 0; round < 10; ++round) {
            SendBits(code.data, code.dataBits);
            SendPulses(fields.lead);
        }
        break;
    case kNibblesAsPulses:
        SendBits(0, 1);
        for (const int shift : {4, 0}) {
            const int nibble = code.data >> shift & 0x0F;
            // The nibble's bit 2 serves as the number of bits to send: 5 has it set and sends a
            // one first, while 9 sends none. The nibble itself then goes out twice as a pulse.
            SendBits(1, nibble >> 2 & 1);
            SendPulse(nibble);
            SendPulse(nibble);
            if (shift > 0)
                RunStep(OutputStep::End, code);
        }
        break;
    case kTwoLengths:
        SendPulses(fields.lead);
        // Bit 15 only selects the length; at most bits 0 to 14 are sent.
        SendBits(code.data, code.data & 0x8000 ? 15 : 12);
        break;
    case kSquareWave:
        for (const int shift : {4, 0}) {
            // The mark bit is masked off so that one time serves for both a mark and a space of
            // equal length.
            const int time = fields.lead[0] >> shift & kTimeMask;
            SendPulse(time | kMarkBit);
            SendPulse(time);
            if (fields.systemBits == 1)
                break;
        }
        break;
    default:
        RunProgram(kStepAfterRoutine, code);
    }
}

void YRSignal::RunProgram(int firstStep, const Registers& code)
{
    for (int step = firstStep; step < YRObjFormat::kSteps && m_format.StepAt(step) != OutputStep::Stop; ++step)
        RunStep(m_format.StepAt(step), code);
}

void YRSignal::RunStep(OutputStep step, const Registers& code)
{
    using enum OutputStep;
    const UDObjFormat::Fields& fields = m_format.GetFields();
    switch (step) {
    case Lead:
        return SendPulses(fields.lead);
    case System:
        return SendBits(code.system, fields.systemBits);
    case SystemInverted:
        return SendBits(~code.system, fields.systemBits);
    case Data:
        return SendBits(code.data, code.dataBits);
    case DataInverted:
        return SendBits(~code.data, code.dataBits);
    case End:
        return SendPulses({&fields.end, 1});
    case Toggle:
        return SendBits(m_press, 1);
    case SecondToggle:
        return SendBits(m_press >> 1, 1);
    case One:
        return SendBits(1, 1);
    case Zero:
        return SendBits(0, 1);
    case Parity: {
        // Only the lowest bit is sent. The count is set before SendBits, which adds the bit it
        // sends: after three ones without odd parity a 1 goes out, and the count becomes 1 and
        // then 2.
        const unsigned parity = m_format.IsOddParity() ? ~m_onesSent : m_onesSent;
        m_onesSent = parity >> 1;
        return SendBits(parity, 1);
    }
    case Repeat:
        return SendPulses(fields.repeat);
    case ExtraDataBit:
        // Sends the bit just above the data, bit 8 for 8 data bits. The limit at 0 prevents a
        // shift by a negative count.
        return SendBits(code.data >> std::max(code.dataBits, 0), 1);
    case LastStepAsPulses:
        return SendPulses({&fields.wordSteps.back(), 1});
    case FirstSystemBit:
        return SendBits(code.system, 1);
    case Stop:
        return;
    }
}

void YRSignal::EndFrame()
{
    m_timer.ADD_LOW_DATA(m_ticksLeft);
    if (!m_format.IsNoneWord())
        m_timer.CARRIER_OFF();
}

void YRSignal::SendBits(std::uint64_t value, int count)
{
    // The lowest bit goes first: value 6 with a count of 3 sends logic 0, 1, 1. A count of zero or
    // less sends nothing.
    for (; count > 0; --count, value >>= 1) {
        m_onesSent += value & 1;
        SendPulses(value & 1 ? m_format.GetFields().logic1 : m_format.GetFields().logic0);
    }
}

void YRSignal::SendPulses(ByteView pulseBytes)
{
    for (const std::uint8_t pair : pulseBytes) {
        SendPulse(pair >> 4);
        SendPulse(pair & 0x0F);
    }
}

void YRSignal::SendPulse(int nibble)
{
    if ((nibble & kTimeMask) == 0)
        return;
    const auto& times = m_format.GetFields().timeData;
    const int ticks = times[(nibble & kTimeMask) - 1];
    // A pulse that is not shorter than the rest leaves the rest unchanged: with 100 ticks left, a
    // pulse of 30 leaves 70, and one of 80 after it still leaves 70.
    if (ticks < m_ticksLeft)
        m_ticksLeft -= ticks;
    // One tick less than the table says is recorded, so a time of 1 leaves no entry.
    m_timer.SET_TDDATA(ticks - 1);

    const bool mark = nibble & kMarkBit;
    if (mark && m_format.IsFlashMode())
        return;
    const bool twoCarriers = m_format.GetRoutine() == kSpacesOnSecondCarrier;
    // In this routine a space is carrier as well, at the rate in the last time entry. It is
    // therefore recorded as a mark, and the scale has to be switched before that.
    if (twoCarriers)
        UseCarrier(mark ? m_carrier : times.back());
    if (mark || twoCarriers)
        m_timer.CARRIER_OUT();
    else
        m_timer.CARRIER_OFF();
}

bool YRManager::TestAnyCode()
{
    const auto device = UDBManager::FindDevice(device_class::kDvd, 70);
    const auto code = device ? UDBManager::GetButtonData(*device, db_button::kPowerOn) : std::nullopt;
    if (code)
        Test(*code);
    return code.has_value();
}
