#include "browser/samples.h"
#include "ratio.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr int kPanels = 3;
constexpr int kButtons = 16;

// Every button has a picture, sends a code and links to a button of the device written before.
Bytes CcfFile(int devices)
{
    browser_samples::CcfWriter out(6, 2);
    std::uint32_t device = 0;
    std::uint32_t linked = 0;
    for (int number = 0; number < devices; ++number) {
        std::uint32_t panel = 0;
        std::vector<browser_samples::CcfWriter::Reference> buttons(kButtons);
        for (int page = 0; page < kPanels; ++page) {
            for (auto& button : buttons) {
                const std::uint32_t picture = out.Bitmap({48, 32}, 0x0200, Bytes(48 * 32));
                button = out.Button("Key", out.Actions({{1, 0, out.Code()}, {2, device, linked}}), picture);
            }
            panel = out.Panel("Page", buttons, panel);
        }
        device = out.Device(Format("Device %d", number), panel, device);
        linked = buttons.back().offset;
    }
    return out.Finish(device);
}

void LoadCcf(benchmark::State& state)
{
    const Bytes content = CcfFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CFObjFile file;
        if (!file.Read(content))
            state.SkipWithError("The file did not load");
        // Every load starts on a tidy heap, as a user's does. Otherwise each inherits the crumbs of those before it.
        state.PauseTiming();
        file.Reset();
        malloc_trim(0);
        state.ResumeTiming();
    }
}
BENCHMARK(LoadCcf)->Arg(50)->Arg(200);

const bench::Ratio kGrowth("LoadCcf/200", "LoadCcf/50", 5);

} // namespace
