/*
 * Measures a signal and cuts off its beginning or end. The analyzer takes its signal by value,
 * strips the carrier and keeps only runs, while the cutting tools change the signal they point to,
 * which is the caller's until ConvertAsOwnObject redirects them to a copy. A completed trim ends
 * by measuring the carrier again.
 */
#include "irdb/signal/signal_tools.h"
#include "platform/bytes.h"

#include <algorithm>

CWSignalAnalyzer::CWSignalAnalyzer(CWObjSignal signal)
{
    constexpr std::size_t kMostRuns = 12001;

    // With the carrier left in, the runs would be single pulses and pauses of it, not bursts and
    // gaps.
    signal.DeleteCarrier();
    m_runs = signal.GetRuns();
    m_runs.resize(std::min(m_runs.size(), kMostRuns));
}

std::uint64_t CWSignalAnalyzer::GetWordTime_LowLargestValue() const
{
    std::uint64_t longest = 0;
    for (const CWObjSignal::Run& run : m_runs)
        if (!run.high)
            longest = std::max(longest, run.length);
    return longest;
}

bool CWSignalTools::ConvertAsOwnObject()
{
    if (m_ownCopy)
        return false;
    m_ownCopy = std::make_unique<CWObjSignal>(*m_signal);
    m_signal = m_ownCopy.get();
    return true;
}

bool CWSignalTools::TrimSignalBefore(std::uint32_t nanoseconds)
{
    const double unit = m_signal->GetInfo().GetTimeDivisionValue_nsec();
    if (unit == 0)
        return false;
    const auto word =
        m_signal->GetLogicalOffsetToMemoryOffest(SaturatedCast<std::uint32_t>(static_cast<float>(nanoseconds / unit)));
    if (!word)
        return false;
    // The cut falls on a word boundary; the rest of the time that reaches into the word is
    // ignored.
    m_signal->SignalFromObjectEx(*m_signal, word->index);
    m_signal->ComputeFrequency();
    return true;
}

void CWSignalTools::TrimSignalAfter(std::uint32_t nanoseconds)
{
    const double unit = m_signal->GetInfo().GetTimeDivisionValue_nsec();
    double elapsed = 0;
    for (const CWObjSignal::Run& run : m_signal->GetRuns()) {
        elapsed += static_cast<double>(run.length) * unit;
        if (elapsed > nanoseconds && run.next < m_signal->GetCount()) {
            // The run that crosses the limit stays whole, and the signal is made to end low: after
            // a high run the first word of the next low run is kept too. With 500 ns units, runs
            // of 100 high, 200 low and 100 high, and a limit of 60000 ns, the second run crosses
            // it and 100 high, 201 low remain.
            m_signal->CutAt(run.high ? run.next + 1 : run.next);
            m_signal->AddStateData(false, 1);
            break;
        }
    }
    m_signal->ComputeFrequency();
}

double CWSignalTools::GetLoadTime_msec() const
{
    std::uint64_t length = 0;
    for (const CWObjSignal::Run& run : m_signal->GetRuns())
        if (run.high || run.next < m_signal->GetCount())
            length += run.length;
    return m_signal->ConvertLengthToTime_msec(length);
}
