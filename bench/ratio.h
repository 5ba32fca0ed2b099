#pragma once

namespace bench {

// Promises that one benchmark takes at most `limit` times as long as another. The table printed after a run shows
// each promise with what was measured. Define one at namespace scope, beside the benchmarks that it names.
struct Ratio {
    Ratio(const char* measured, const char* baseline, double limit);
};

} // namespace bench
