/*
 * Times saving and opening setup files of generated devices, and compressing the bytes of such a
 * file as a yardstick. Fill builds the same content for the same number of devices, so the three
 * benchmarks work on equal data. The ratios hold saving and opening to the time of the compression
 * alone, and both to nearly linear growth.
 */
#include "ratio.h"
#include "recorddb/compress.h"
#include "remotefile/gen2_samples.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kHardButtons = 51;
constexpr int kSoftButtons = 40;
constexpr int kIconsPerDevice = 8;

// Every device has 91 buttons with codes. Its soft buttons share a few icons, as those of a theme do.
void Fill(R2DKLFile& file, int devices)
{
    std::mt19937 random(1);
    const auto addButton = [&](const R2DKLPage& page, int id) {
        const R2DKLButton button = page.AddButton(id, Format("Key %d", id));
        Bytes code(StoredCode::kPreprogrammedBytes, 0xFF);
        // The reference matters: generate_n would otherwise advance a copy of the generator, and
        // successive codes would repeat the same 20 bytes. The rest of the code stays 0xFF.
        std::generate_n(code.begin(), 20, std::ref(random));
        button.GetBeforeActionList(true).AddActionDefaultIRCode_Prep(code);
        return button;
    };
    for (int number = 0; number < devices; ++number) {
        const R2DKLDevice device = gen2_samples::AddDeviceWithPages(file, Format("Device %d", number));
        for (int i = 0; i < kHardButtons; ++i)
            addButton(device.GetHardbuttonPage(), 273 + i);

        std::vector<R2DKLImage> icons;
        for (int i = 0; i < kIconsPerDevice; ++i) {
            CBitmap icon({32, 24});
            // The remainder is taken first, so a pixel has one of four colours: 0, 0x304050,
            // 0x6080A0 or 0x90C0F0. No channel overflows into the next.
            std::ranges::generate(icon.Pixels(), [&] { return random() % 4 * 0x304050; });
            R2DKLImageEx(icons.emplace_back(file.GetImageList().CreateNewImage())).LoadFromDibBits(icon, true);
        }
        for (int i = 0; i < kSoftButtons; ++i) {
            const R2DKLButton button = addButton(device.GetLCDPageByIndex(0), R2Torv::kFirstSoftButton + i);
            // The 40 soft buttons go round the 8 icons, so each icon is used five times.
            button.GetBtnGraphic(0).SetImage(icons[i % kIconsPerDevice]);
        }
    }
}

Bytes Saved(int devices)
{
    R2DKLFile file;
    Fill(file, devices);
    return file.SaveToMemory().value();
}

void SaveSetup(benchmark::State& state)
{
    R2DKLFile file;
    Fill(file, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(file.SaveToMemory());
}

void OpenSetup(benchmark::State& state)
{
    const Bytes saved = Saved(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new file object each round, so that no round builds on what an earlier one read.
        if (!R2DKLFile().ReadFromMemory(saved))
            state.SkipWithError("The file did not open");
    }
}

void DeflateSetup(benchmark::State& state)
{
    const Bytes saved = Saved(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CCompressEx::Compress(saved));
}

BENCHMARK(SaveSetup)->Arg(12)->Arg(48);
BENCHMARK(OpenSetup)->Arg(12)->Arg(48);
BENCHMARK(DeflateSetup)->Arg(48);

const bench::Ratio kSaveAgainstZlib("SaveSetup/48", "DeflateSetup/48", 1);
const bench::Ratio kOpenAgainstZlib("OpenSetup/48", "DeflateSetup/48", 1);
const bench::Ratio kSaveGrowth("SaveSetup/48", "SaveSetup/12", 5);
const bench::Ratio kOpenGrowth("OpenSetup/48", "OpenSetup/12", 5);

} // namespace
