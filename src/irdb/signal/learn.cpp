#include "irdb/signal/learn.h"

#include "irdb/signal/compression.h"
#include "irdb/signal/signal_tools.h"
#include "platform/bytes.h"
#include "platform/prompts.h"
#include "platform/trace.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint8_t kUnused = 0xFF;
constexpr std::uint8_t kSpacesOnly = 0x80;
constexpr std::uint8_t kNoRepeat = 0x40;
// In the first byte of a record that the remote learned, and in its last.
constexpr std::uint8_t kRemoteFlag = 0x10;
constexpr std::uint8_t kOfKind1 = 0x80;
constexpr std::uint8_t kOfKind3 = 0x40;

// The lengths of the marks and spaces in units of 100 ns, ending in a space as long as the longest before it. A signal
// that a receiver has already freed of its carrier keeps its spaces, however short; only a dropout shorter than 100 us
// is taken for the receiver's noise within a mark.
std::vector<std::uint32_t> wl_PrepareSignal(const CWObjSignal& signal)
{
    constexpr std::uint64_t kLongestDropout = 1000;

    CWObjSignal copy;
    copy.SetMemorySizeMax();
    copy.SignalFromObject(signal);
    const bool envelope = signal.IsCarrierDeleted();
    if (!envelope)
        copy.DeleteCarrier();
    copy.ConvertTimeDivision(TimeDivision::Ns100);
    copy.SizeAsContent(1);
    if (!envelope)
        copy.SizeAsContent(CWSignalAnalyzer(copy).GetWordTime_LowLargestValue());

    std::vector<std::uint64_t> runs;
    const std::vector<CWObjSignal::Run> copied = copy.GetRuns();
    for (std::size_t i = 0; i < copied.size(); ++i) {
        const CWObjSignal::Run& run = copied[i];
        const bool dropout = envelope && !run.high && run.length < kLongestDropout && i + 1 < copied.size();
        if (runs.empty() && !run.high)
            continue;
        if (dropout || (run.high && runs.size() % 2 == 1))
            runs.back() += run.length; // into the mark before it, and the next mark too
        else
            runs.push_back(run.length);
    }
    if (envelope && !runs.empty()) {
        std::uint64_t longest = runs.back();
        for (std::size_t i = 1; i + 1 < runs.size(); i += 2)
            longest = std::max(longest, runs[i]);
        runs.back() = longest;
    }

    std::vector<std::uint32_t> lengths;
    for (const std::uint64_t length : runs)
        lengths.push_back(SaturatedCast<std::uint32_t>(static_cast<double>(length)));
    return lengths;
}

bool Refuse(const char* code)
{
    MessageBox(Format("Incorrect learned data [E-%s]", code));
    return false;
}

} // namespace

// Walks the bit data as the IR module does.
class YRLearn::Player {
public:
    Player(const YRLearn& code, CWObjSignal& out) : m_code(code), m_out(out) {}

    void Play()
    {
        constexpr int kMostRounds = 300;
        const int allowedRepeats = m_code.m_record[0] & kNoRepeat ? 0 : 2;
        for (int round = 0, repeats = 0; round < kMostRounds; ++round) {
            if (PlayPair())
                continue;
            if (repeats++ == allowedRepeats)
                return;
            m_cursor = m_code.RepeatByte();
        }
    }

private:
    static constexpr std::size_t kFirstSpecial = 13;
    static constexpr std::size_t kSpecialsOffset = 45;

    std::size_t ByteAt(std::size_t offset) const { return m_code.m_record[m_code.DataOffset() + offset]; }

    // False when the walk has to go back to the repeated part.
    bool PlayPair()
    {
        if (m_cursor > m_code.EndByte())
            return false;
        const std::size_t pair = ByteAt(m_cursor);
        const bool spacesOnly = m_code.m_record[0] & kSpacesOnly;
        return (spacesOnly || PlayNibble(true, pair >> 4)) && PlayNibble(false, pair & 0x0F) &&
               ++m_cursor <= m_code.EndByte();
    }

    bool PlayNibble(bool high, std::size_t nibble)
    {
        if (nibble >= kFirstSpecial)
            PlaySpecial(ByteAt(kSpecialsOffset + nibble));
        else if (nibble > m_code.TimeCount())
            return false;
        else if (nibble > 0)
            m_out.AddStateData(high, m_code.PlayedLength(m_code.TimeValue(nibble - 1)));
        return true;
    }

    void PlaySpecial(std::size_t pair)
    {
        for (const auto& [high, nibble] : {std::pair(true, pair >> 4), std::pair(false, pair & 0x0F)}) {
            if (nibble < 1 || nibble > 9)
                return;
            Add(high, m_code.TimeValue(nibble - 1));
        }
    }

    void Add(bool high, std::uint32_t counts) { m_out.AddStateData(high, m_code.LengthOfCounts(counts)); }

    const YRLearn& m_code;
    CWObjSignal& m_out;
    std::size_t m_cursor = 0;
};

YRLearn::YRLearn(TargetModule module) : m_module(module), m_form(FormOf(module))
{
    m_record.fill(kUnused);
}

YRLearn::Form YRLearn::FormOf(TargetModule module)
{
    switch (module) {
    case TargetModule::Short:
        return {kShortBytes, 116, kShortBytes, 2, 2, 6, 175};
    case TargetModule::Long0810:
    case TargetModule::Long0950:
    case TargetModule::Long3000:
        // The last byte is kept free for OnLearned.
        return {kLongBytes, kLongBytes, kLongBytes - 1, 1, 3, 4.065f, 6.8f};
    }
    Trace("Error YRLC::YRLCD");
    return {};
}

std::uint32_t YRLearn::NumberAt(std::size_t offset, std::size_t width) const
{
    std::uint32_t value = 0;
    for (const std::uint8_t byte : ByteView(m_record).subspan(offset, width))
        value = value << 8 | byte;
    return value;
}

void YRLearn::SetNumberAt(std::size_t offset, std::size_t width, double value)
{
    std::uint32_t number = std::min(SaturatedCast<std::uint32_t>(value), (1u << 8 * width) - 1);
    for (; width > 0; number >>= 8)
        m_record[offset + --width] = static_cast<std::uint8_t>(number);
}

bool YRLearn::Begin(std::uint8_t flagsAndCount, double carrier)
{
    if (TimeOffset(flagsAndCount & 0x3F) + 2 >= m_form.writableSize)
        return false;
    m_record.fill(kUnused);
    m_record[0] = flagsAndCount;
    SetNumberAt(1, m_form.carrierBytes, carrier);
    return true;
}

void YRLearn::StoreBits(const LearnedBits& bits)
{
    const std::size_t offset = DataOffset();
    m_fit = {bits.pairs.size(), m_form.writableSize - offset};
    const std::size_t count = std::min(m_fit.pairs, m_fit.room);
    SetNumberAt(offset - 2, 1, static_cast<double>(bits.repeatFrom));
    SetNumberAt(offset - 1, 1, static_cast<double>(count - 1));
    std::copy_n(bits.pairs.begin(), count, m_record.begin() + offset);
}

bool YRLearn::FromBuffer(ByteView bytes)
{
    if (m_form.size == 0 || bytes.size() > m_form.acceptedSize)
        return false;
    m_record.fill(kUnused);
    std::ranges::copy(bytes, m_record.begin());
    return true;
}

bool YRLearn::FromObject(const YRLearn& other)
{
    if (other.m_module == m_module)
        return FromBuffer(ToBytes(other.GetPtrLearnedData()));
    if (other.m_module == TargetModule::Long0810 || !other.IsWellFormed() || other.Carrier() == 0)
        return false;
    return other.m_module == TargetModule::Short ? w_FromObjectLearn116(other) : w_FromObjectLearn160(other);
}

template <typename Scale>
bool YRLearn::Convert(const YRLearn& other, double carrier, Scale scale)
{
    if (!Begin(other.m_record[0], carrier))
        return false;
    for (std::size_t i = 0; i < TimeCount(); ++i)
        SetTimeValue(i, scale(other.TimeValue(i)));
    StoreBits({ToBytes(other.BitData()), other.RepeatByte()});
    return true;
}

bool YRLearn::w_FromObjectLearn116(const YRLearn& other)
{
    const float period = static_cast<float>(other.Carrier()) / 6;
    const double factor = period > 20 ? period * 0.961 : period;
    return Convert(other, period * 4.065, [&](double time) { return time * factor; });
}

bool YRLearn::w_FromObjectLearn160(const YRLearn& other)
{
    const auto divisor = static_cast<float>(other.Carrier() / 4.2);
    return Convert(other, other.Carrier() * 0.25 * 6, [&](double time) { return time / divisor; });
}

bool YRLearn::DoLearnFromSignal(const CWObjSignal& signal, std::uint32_t carrierFrequency)
{
    const std::vector<std::uint32_t> states = wl_PrepareSignal(signal);
    const auto room = [&](std::size_t steps) {
        const std::size_t offset = TimeOffset(steps) + 2;
        return offset < m_form.writableSize ? m_form.writableSize - offset : 0;
    };
    if (states.empty())
        return false;
    const LearnedLayout layout = wl_LayOut(states, room, !signal.GetCCFDisabledRepeating());
    const auto carrier = carrierFrequency ? static_cast<float>(m_form.ticksPerMicrosecond * 1e9 / carrierFrequency) : 0;
    if (!Begin(static_cast<std::uint8_t>(layout.steps.size()), carrier))
        return false;
    // A length longer than a time value can hold plays as the longest that it can.
    bool saturated = false;
    for (std::size_t i = 0; i < layout.steps.size(); ++i) {
        const double counts = std::ceil(static_cast<double>(layout.steps[i]) / m_form.timeScale - 0.5);
        SetTimeValue(i, counts);
        saturated = saturated || TimeValue(i) < counts;
    }
    if (layout.bits.playOnce)
        m_record[0] |= kNoRepeat;
    StoreBits(layout.bits);
    m_fit.merged = layout.merged;
    m_fit.mistimed = layout.mistimed || saturated;
    m_fit.heard = states.size() - 1;
    if (layout.briefest) {
        m_fit.briefest = layout.briefest->states;
        m_fit.briefestRoom = layout.briefest->room;
        m_fit.briefestFits = layout.briefest->fits;
    }
    return true;
}

std::uint32_t YRLearn::LengthOfCounts(std::uint32_t counts) const
{
    return SaturatedCast<std::uint32_t>(m_form.timeScale * static_cast<float>(counts));
}

std::uint32_t YRLearn::GetCarrierFrequency() const
{
    const float period = static_cast<float>(Carrier()) * 100 / m_form.ticksPerMicrosecond;
    return Carrier() ? SaturatedCast<std::uint32_t>(100000 / period * 1e6) : 0;
}

bool YRLearn::ConvertAsObjSignal(CWObjSignal& out, bool withCarrier) const
{
    if (!IsWellFormed())
        return false;
    out.SetMemorySizeMax();
    out.GetInfo().SetTimeDivision(TimeDivision::Ns100);
    Player(*this, out).Play();
    if (withCarrier)
        out.GenerateCarrierPrecision(GetCarrierFrequency());
    Trace(Format("\nStart= %zu, Repeat= %zu, End= %zu\n", DataOffset(), RepeatByte(), DataOffset() + EndByte()));
    return true;
}

void YRLearn::TrimDataOffsetAfter(int offset)
{
    const auto last = static_cast<std::size_t>(offset);
    if (last < DataOffset() || last >= DataOffset() + EndByte())
        return;
    m_record[DataOffset() - 1] = static_cast<std::uint8_t>(last - DataOffset());
    std::fill(m_record.begin() + offset + 1, m_record.end(), kUnused);
}

bool YRLearn::IncreaseTimeValue_Unit(int delta)
{
    if (!IsWellFormed())
        return false;
    for (std::size_t i = 0; i < TimeCount(); ++i)
        SetTimeValue(i, static_cast<double>(TimeValue(i)) + delta);
    return true;
}

bool YRLearn::IncreaseTimeValue_Minimum()
{
    if (!IsWellFormed())
        return false;
    std::array<int, 16> uses{};
    for (const std::uint8_t pair : BitData()) {
        ++uses[pair >> 4];
        ++uses[pair & 0x0F];
    }
    const auto named = std::span(uses).subspan(1);
    const auto mostUsed = static_cast<std::size_t>(std::ranges::max_element(named) - named.begin());
    for (std::size_t i = 0; i < TimeCount(); ++i)
        if (i != mostUsed)
            SetTimeValue(i, TimeValue(i) + 1);
    return true;
}

bool YRLearn::OnLearned(ByteSpan record, int kind)
{
    if (record.size() != kLongBytes)
        return Refuse("OL160");
    if (record.back() != kUnused)
        return Refuse("OL1");
    record.back() = record.front() & kRemoteFlag;
    if (kind != 1 && kind != 3)
        return Refuse("OL2");
    record.back() |= kind == 1 ? kOfKind1 : kOfKind3;
    return true;
}

bool YRLearn::OnConversion(ByteSpan record, int kind)
{
    constexpr std::uint8_t kNeverChecked = kOfKind1 | kOfKind3;

    if (record.size() != kLongBytes)
        return Refuse("OC160");
    if (kind != 1 && kind != 3)
        return Refuse("OC1");
    if (kind == 1)
        record.front() &= ~kRemoteFlag;
    else if ((record.back() & kNeverChecked) != kNeverChecked)
        record.front() |= record.back() & kRemoteFlag;
    return true;
}
