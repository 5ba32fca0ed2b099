#include "ratio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {
namespace {

struct Promise {
    std::string measured;
    std::string baseline;
    double limit;
};

std::vector<Promise>& Promises()
{
    static std::vector<Promise> promises;
    return promises;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                m_failed = true;
            else
                m_seconds.emplace(run.benchmark_name(),
                                  run.real_accumulated_time / static_cast<double>(run.iterations));
        }
    }

    // A benchmark that could not measure is a fault of the code, not of the machine's speed.
    bool Failed() const { return m_failed; }

    // Answers whether every promise that was measured holds.
    bool PrintRatios() const
    {
        bool allHold = true;
        std::printf("\n%-72s %8s %8s\n", "Ratio", "Measured", "Limit");
        for (const auto& [measured, baseline, limit] : Promises()) {
            if (!m_seconds.contains(measured) || !m_seconds.contains(baseline))
                continue;
            const double ratio = m_seconds.at(measured) / m_seconds.at(baseline);
            std::printf("%-72s %8.2f %8.2f%s\n", (measured + " : " + baseline).c_str(), ratio, limit,
                        ratio > limit ? "  MISSED" : "");
            allHold = allHold && ratio <= limit;
        }
        return allHold;
    }

private:
    std::map<std::string, double> m_seconds;
    bool m_failed = false;
};

} // namespace

Ratio::Ratio(const char* measured, const char* baseline, double limit)
{
    Promises().push_back({measured, baseline, limit});
}

} // namespace bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // 1 says that a promise was missed, which a busy machine can cause; 2 that a benchmark failed.
    const bool hold = reporter.PrintRatios();
    return reporter.Failed() ? 2 : hold ? 0 : 1;
}
