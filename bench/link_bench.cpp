/*
 * Times two things that must stay quick: a scan for learned signals as the number of code sets
 * grows, and one tick of the window's timer with and without a download. The scan looks for
 * slightly distorted frames taken from the sets it searches, so its right answer is known. The
 * ratios at the end put limits on both.
 */
#include "irdb/scanner/scanner.h"
#include "link/connection.h"
#include "ratio.h"
#include "support/living_room.h"

#include <benchmark/benchmark.h>

#include <random>
#include <thread>

namespace {

constexpr int kKeysPerSet = 40;
// Frames of one key stand side by side, so key k starts at index k * kPresses: keys 0 to 4 use
// frames 0, 2, 4, 6 and 8.
constexpr int kPresses = 2;

// A pulse-distance frame: a lead, 32 bits and a stop mark.
std::vector<int> Frame(std::uint32_t bits)
{
    std::vector<int> frame{9000, 4500};
    for (int bit = 0; bit < 32; ++bit) {
        frame.push_back(560);
        // The shift binds tighter than the &, so this tests one bit, the lowest first. A set bit
        // gets the long space.
        frame.push_back(bits >> bit & 1 ? 1690 : 560);
    }
    frame.push_back(560);
    return frame;
}

// Code sets as the database holds them, each with its own address.
std::vector<ScanCodeSet> CodeSets(int count)
{
    // The fixed seed gives the same sets on every run, so that timings can be compared.
    std::mt19937 random(7);
    std::vector<ScanCodeSet> sets;
    for (int set = 0; set < count; ++set) {
        ScanCodeSet codes{0x20, set, Format("Set %d", set), {}};
        for (int key = 0; key < kKeysPerSet * kPresses; ++key)
            codes.frames.push_back(Frame(random()));
        sets.push_back(std::move(codes));
    }
    return sets;
}

// Five signals of the middle set, as a receiver hears them.
void ScanLearnedSignals(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::vector<ScanCodeSet> sets = CodeSets(count);
    CCDbScanner scanner(sets);
    for (int key = 0; key < 5; ++key) {
        PulseTrain heard{38000, sets[count / 2].frames[key * kPresses]};
        // Marks grow and spaces shrink by 100, so a pair of 560 and 560 is heard as 660 and 460
        // and no frame matches exactly.
        for (std::size_t i = 0; i < heard.durations.size(); ++i)
            heard.durations[i] += i % 2 == 0 ? 100 : -100;
        scanner.AddLearned(heard);
    }
    CCDbScanResult result;
    for (auto _ : state) {
        scanner.DoScan(result);
        benchmark::DoNotOptimize(result.GetCount());
    }
    if (result.GetSetupNumber(0) != count / 2)
        state.SkipWithError("The scan did not find the set");
}

BENCHMARK(ScanLearnedSignals)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

// One tick of the window's timer, while a download runs on the worker and while none does.
void WindowTick(benchmark::State& state)
{
    const bool downloading = state.range(0) != 0;
    EngineDriver engine;
    if (SetUpDevices(engine, {"TV", "DVD"}) / 10 != slide::kMainMenu / 10)
        return state.SkipWithError("The setup could not be made");
    engine.PlugIn();
    CRCConnection& connection = engine.wizard.Processor().Connection();
    for (auto _ : state) {
        // A download can end between ticks. The next one is started with the clock stopped, so
        // that only ticks during a download count.
        if (downloading && !connection.IsDownloading()) {
            state.PauseTiming();
            engine.Press("OK");
            engine.Send("cb_send");
            while (!connection.IsDownloading())
                engine.Tick();
            state.ResumeTiming();
        }
        engine.Tick();
    }
}

BENCHMARK(WindowTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Four times the sets take four times as long if the scan grows linearly; 5 leaves room for noise.
const bench::Ratio kScanGrows("ScanLearnedSignals/1000", "ScanLearnedSignals/250", 5);
const bench::Ratio kResponsive("WindowTick/1", "WindowTick/0", 5);

} // namespace
