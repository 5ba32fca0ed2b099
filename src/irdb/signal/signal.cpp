/*
 * Stores an IR signal as words, each a level and a length in units of the signal's time division,
 * and edits, converts and compares such signals. A level that outlasts one word spans several, so
 * conversions and comparison work on runs, which join neighbouring words of one level. Operations
 * that rebuild a signal from its own runs copy them before they clear the words, then append the
 * new ones.
 */
#include "irdb/signal/signal.h"
#include "platform/bytes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint64_t kLongestWord = 0x7FFF;

struct DivisionRow {
    TimeDivision division;
    double nanoseconds;
    // Both thresholds count units of their row: 750 of 100 ns and 150 of 500 ns are each 75 us.
    std::uint32_t shortThreshold;
    std::uint32_t longThreshold;
};

constexpr DivisionRow kDivisions[] = {
    {TimeDivision::Ns1, 1, 75000, 150000}, {TimeDivision::Ns100, 100, 750, 1500},
    {TimeDivision::Ns500, 500, 150, 300},  {TimeDivision::Us1, 1000, 100, 200},
    {TimeDivision::Us10, 10000, 10, 10},   {TimeDivision::AnalyzerV20, 12179.26953125, 8, 17},
};

DivisionRow RowOf(TimeDivision division)
{
    const auto row = std::ranges::find(kDivisions, division, &DivisionRow::division);
    // An unlisted division gets a unit of 0 ns, which the carrier generator and the converter
    // check for and refuse, as they would divide by it.
    return row != std::end(kDivisions) ? *row : DivisionRow{division, 0, 10, 10};
}

void AddCarrierPulses(CWObjSignal& signal, std::uint64_t length, float halfPeriod)
{
    constexpr int kMostPulses = 30002;
    float time = 0;
    std::uint64_t sent = 0;
    for (int pulse = 0; pulse < kMostPulses && sent < length; ++pulse) {
        time += halfPeriod;
        // Each end comes from the running sum, so the rounding of single half periods does not add
        // up. The lower bound keeps the unsigned difference from wrapping, and the upper one ends
        // the last pulse with the mark.
        const std::uint64_t end = std::clamp<std::uint64_t>(SaturatedCast<std::uint32_t>(time), sent, length);
        signal.AddStateData(pulse % 2 == 0, end - sent);
        sent = end;
    }
}

// How far the other signal's run may differ. That widens after each long gap, once a frame has matched.
class Tolerance {
public:
    explicit Tolerance(std::uint32_t carrierThreshold) : m_threshold(carrierThreshold) {}

    bool Accepts(const CWObjSignal::Run& own, const CWObjSignal::Run& other)
    {
        // The allowed difference is length / m_fraction: a fifth at first, then two fifths once
        // the divisor is 20 and the fraction 2.5. So a run of 500 first accepts 400 to 600, later
        // 300 to 700. The gap itself is already judged by the wider limit, and once matched it
        // counts as the longest run for the next test.
        if (m_matched >= 9 && !own.high && own.length > 3 * m_longest) {
            m_divisor *= 2;
            m_fraction = 100 / m_divisor * 0.5f;
        }
        const auto length = static_cast<float>(own.length);
        if (own.high != other.high || std::abs(static_cast<float>(other.length) - length) > length / m_fraction)
            return false;
        // Only runs above the threshold count towards the nine, so short carrier pulses do not
        // bring on the widening.
        m_matched += own.length > m_threshold;
        m_longest = std::max(m_longest, own.length);
        return true;
    }

private:
    std::uint32_t m_threshold;
    int m_matched = 0;
    std::uint64_t m_longest = 0;
    float m_divisor = 10;
    float m_fraction = 5;
};

} // namespace

double CWObjSignalInfo::GetTimeDivisionValue_nsec() const
{
    return RowOf(m_division).nanoseconds;
}

std::uint32_t CWObjSignalInfo::GetUnitValueForCarrier(bool shortThreshold) const
{
    return shortThreshold ? RowOf(m_division).shortThreshold : RowOf(m_division).longThreshold;
}

void CWObjSignal::SetMemorySizeMax()
{
    EmptyObject();
    m_capacity = GetLimitedDataLength();
}

void CWObjSignal::EmptyObject()
{
    // This also resets the time division, so whoever refills the object has to set it again.
    m_info = {};
    m_flags = m_id = m_keptWord = 0;
    ClearSignal();
    v_OnEmptyObject();
}

void CWObjSignal::CutAt(int index)
{
    // Clamping means that this can only shorten: a negative index removes all words, one past the
    // end none.
    m_words.resize(std::clamp(index, 0, GetCount()));
}

std::optional<CWObjSignal::Run> CWObjSignal::GetIndexData(int index) const
{
    if (!IsWord(index))
        return std::nullopt;
    return Run{m_words[index].high, m_words[index].length, index, index + 1};
}

std::optional<CWObjSignal::Run> CWObjSignal::GetStateData(int index) const
{
    // The run starts at the index given, even in the middle of a level; words before it are not
    // looked at. Its `next` is where the following run starts.
    auto run = GetIndexData(index);
    while (run && IsWord(run->next) && m_words[run->next].high == run->high)
        run->length += m_words[run->next++].length;
    return run;
}

std::vector<CWObjSignal::Run> CWObjSignal::GetRuns() const
{
    std::vector<Run> runs;
    for (auto run = GetStateData(0); run; run = GetStateData(run->next))
        runs.push_back(*run);
    return runs;
}

std::vector<std::uint64_t> CWObjSignal::GetAllData() const
{
    std::vector<std::uint64_t> lengths;
    for (const Run& run : GetRuns())
        lengths.push_back(run.length);
    return lengths;
}

std::optional<CWObjSignal::WordPosition> CWObjSignal::GetLogicalOffsetToMemoryOffest(std::uint64_t time) const
{
    for (int index = 0; index < GetCount(); ++index) {
        // With words of 100 and 50, time 100 is the start of word 1 and time 120 is 20 into it;
        // 150 lies past the end and gives nothing.
        if (time < m_words[index].length)
            return WordPosition{index, time};
        time -= m_words[index].length;
    }
    return std::nullopt;
}

double CWObjSignal::ConvertLengthToTime_usec(std::uint64_t length) const
{
    return static_cast<double>(length) * m_info.GetTimeDivisionValue_nsec() / 1000;
}

int CWObjSignal::SetStateData(bool high, std::uint64_t length, int index)
{
    // Rounds up: a length of 70000 takes three words, of 32767, 32767 and 4466.
    const std::uint64_t words = length / kLongestWord + (length % kLongestWord != 0);
    // A write that does not fit is refused whole, and the unchanged index tells the caller so. One
    // word of the capacity always stays free.
    if (index < 0 || index > GetCount() || index + words >= static_cast<std::uint64_t>(m_capacity))
        return index;
    m_words.resize(std::max<std::size_t>(m_words.size(), index + words));
    for (; length > 0; length -= m_words[index++].length)
        m_words[index] = {high, static_cast<std::uint16_t>(std::min(length, kLongestWord))};
    m_info.SetHasData();
    return index;
}

bool CWObjSignal::AddStateData(bool high, std::uint64_t length)
{
    const int end = GetCount();
    // A zero length adds no word, so it has to be let through before the test for an advanced
    // index.
    return length == 0 || SetStateData(high, length, end) > end;
}

void CWObjSignal::SetFlagThisState(int index, std::uint8_t flag)
{
    if (const auto run = GetStateData(index))
        for (; index < run->next; ++index)
            m_words[index].flag = flag;
}

void CWObjSignal::SizeAsContent(std::uint64_t length)
{
    while (!m_words.empty() && !m_words.back().high)
        m_words.pop_back();
    AddStateData(false, length);
}

bool CWObjSignal::SignalFromObjectEx(const CWObjSignal& other, int firstWord)
{
    constexpr int kSpareWords = 12;

    if (firstWord < 0 || firstWord > other.GetCount())
        return false;
    // Worked out before the assignment, which replaces this object's own capacity with the
    // other's.
    const int capacity = std::max(m_capacity, other.GetCount() - firstWord + kSpareWords);
    *this = other;
    m_capacity = capacity;
    m_words.erase(m_words.begin(), m_words.begin() + firstWord);
    for (Word& word : m_words)
        word.flag = 0;
    m_info.SetHasData();
    v_OnDataLoaded();
    return true;
}

bool CWObjSignal::DeleteCarrier()
{
    const std::vector<Run> runs = GetRuns();
    if (runs.empty())
        return false;

    const std::uint32_t longestCarrierGap = m_info.GetUnitValueForCarrier(false);
    ClearSignal();
    Run merged{runs.front().high, 0};
    for (const Run& run : runs) {
        // A low no longer than the threshold counts as part of the mark it follows: at 1 us, 9
        // high, 17 low, 9 high and 560 low become 35 high and 560 low. A leading low stays low
        // however short it is.
        const bool high = run.high || (merged.high && run.length <= longestCarrierGap);
        if (high != merged.high) {
            AddStateData(merged.high, merged.length);
            merged = {high, 0};
        }
        merged.length += run.length;
    }
    AddStateData(merged.high, merged.length);
    // A signal that would end in a mark gets a low of one unit to close it.
    if (merged.high)
        AddStateData(false, 1);
    SetFlag(kCarrierDeleted, true);
    return true;
}

bool CWObjSignal::GenerateCarrier(std::uint32_t hertz)
{
    return GenerateCarrierPrecision(SaturatedCast<std::uint32_t>(hertz * 1000.0));
}

bool CWObjSignal::GenerateCarrierPrecision(std::uint32_t millihertz)
{
    const double unit = m_info.GetTimeDivisionValue_nsec();
    if (m_words.empty() || millihertz == 0 || unit == 0)
        return false;

    // In units of the time division: at 1 us and 38,000,000 millihertz the period is 26.3 units
    // and its half 13.16.
    const auto halfPeriod = static_cast<float>(1e9 / (unit * millihertz / 1000) * 0.5);
    const std::vector<Run> runs = GetRuns();
    ClearSignal();
    // One word of mark becomes many: 560 us at 38 kHz takes 43 half periods.
    m_capacity = std::max(m_capacity, GetLimitedDataLength());
    for (const Run& run : runs) {
        if (run.high)
            AddCarrierPulses(*this, run.length, halfPeriod);
        else
            AddStateData(false, run.length);
    }
    m_info.SetFrequencyPrecision(millihertz);
    SetFlag(kCarrierDeleted, false);
    return true;
}

bool CWObjSignal::ComputeFrequency()
{
    CWObjSignal envelope = *this;
    envelope.DeleteCarrier();
    double burstTime = 0;
    int bursts = 0;
    for (const Run& run : envelope.GetRuns()) {
        burstTime += run.high ? static_cast<double>(run.length) * m_info.GetTimeDivisionValue_nsec() : 0;
        bursts += run.high;
    }
    // A high run counts as a pulse only if a word follows it, so a mark that ends the signal is
    // left out.
    const auto pulses = static_cast<double>(
        std::ranges::count_if(GetRuns(), [&](const Run& run) { return run.high && run.next < GetCount(); }));
    if (burstTime == 0 || pulses == 0) {
        m_info.SetFrequencyPrecision(1);
        return false;
    }
    // Each burst lacks the second half of its last period.
    const double period = (burstTime + 0.5 * bursts * (burstTime / pulses)) / pulses;
    // The period is in nanoseconds, so the first factor gives kilohertz and the second turns them
    // into millihertz: 26316 ns gives about 38 and then 38,000,000.
    m_info.SetFrequencyPrecision(SaturatedCast<std::uint32_t>(static_cast<float>(1e6 / period) * 1e6));
    return true;
}

bool CWObjSignal::ConvertTimeDivision(TimeDivision division, const CWObjSignal* source)
{
    source = source ? source : this;
    const double sourceUnit = source->m_info.GetTimeDivisionValue_nsec();
    const double unit = RowOf(division).nanoseconds;
    const bool ofCapture = division == TimeDivision::Ns500 || division == TimeDivision::AnalyzerV20;
    if (sourceUnit == 0 || unit == 0 || unit == sourceUnit || ofCapture)
        return false;

    const auto ratio = static_cast<float>(sourceUnit / unit);
    // The source may be this very object, so its runs and the ratio are taken before EmptyObject
    // wipes them.
    const std::vector<Run> runs = source->GetRuns();
    EmptyObject();
    m_info.SetTimeDivision(division);
    // A run too short for the new unit vanishes and its neighbours join: 4 us is 0 units of 10 us.
    for (const Run& run : runs)
        AddStateData(run.high, SaturatedCast<std::uint32_t>(static_cast<double>(run.length) * ratio));
    return true;
}

bool CWObjSignal::CompareSignal(const CWObjSignal& other, bool strict, bool useFrequency)
{
    const auto frequency = static_cast<float>(m_info.GetFrequency());
    const auto otherFrequency = static_cast<float>(other.m_info.GetFrequency());
    // Carriers may differ by a twentieth of this signal's: 38000 accepts 36100 to 39900. At 1000
    // or below the test is skipped.
    if (useFrequency && frequency > 1000 && std::abs(otherFrequency - frequency) > frequency / 20)
        return false;
    if (other.GetCount() <= 3)
        return false;

    // The last word is the silence at which the capture happened to stop.
    const int ownLast = std::max(GetCount() - 1, 2);
    Tolerance tolerance(m_info.GetUnitValueForCarrier(true));
    auto own = GetStateData(0);
    auto theirs = other.GetStateData(0);
    for (; own && theirs; own = GetStateData(own->next), theirs = other.GetStateData(theirs->next)) {
        // Unless strict, reaching the last word of either signal is a match, so one may be the
        // beginning of the other.
        if (!strict && (own->first >= ownLast || theirs->first >= other.GetCount() - 1))
            return true;
        const bool matches = tolerance.Accepts(*own, *theirs);
        // The flags go on this signal's words, up to and including the first run that differs.
        SetFlagThisState(own->first, matches ? kFlagMatch : kFlagMismatch);
        if (!matches)
            return false;
    }
    // A strict match also needs both signals to run out together.
    return !strict || (!own && !theirs);
}
