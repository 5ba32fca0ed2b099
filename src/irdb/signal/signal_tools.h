#pragma once

#include "irdb/signal/signal.h"

#include <memory>

// Measures the bursts and gaps of a signal.
class CWSignalAnalyzer {
public:
    explicit CWSignalAnalyzer(CWObjSignal signal);

    std::uint64_t GetWordTime_LowLargestValue() const;

private:
    std::vector<CWObjSignal::Run> m_runs;
};

// Cuts a signal: the caller's, until it is told to make a copy of its own.
class CWSignalTools {
public:
    explicit CWSignalTools(CWObjSignal& signal) : m_signal(&signal) {}

    // False when it has one already.
    bool ConvertAsOwnObject();
    const CWObjSignal& GetSignal() const { return *m_signal; }

    // Both measure the carrier again. False for a time that is not inside the signal.
    bool TrimSignalBefore(std::uint32_t nanoseconds);
    void TrimSignalAfter(std::uint32_t nanoseconds);
    // How long the signal takes, without the silence at its end.
    double GetLoadTime_msec() const;

private:
    CWObjSignal* m_signal;
    std::unique_ptr<CWObjSignal> m_ownCopy;
};
