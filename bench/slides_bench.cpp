#include "ratio.h"
#include "support/living_room.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Seconds = std::chrono::duration<double>;

constexpr double kFrame = 1.0 / 60;

// Takes the usual answer on every slide up to the end of the activities.
bool SetUpActivities(EngineDriver& engine)
{
    constexpr int kMostSteps = 2000;
    engine.Send("cb_acti");
    for (int slot = 0; slot < kSlotCount; ++slot)
        engine.Set(RowVariable("sl", slot), engine.Get(RowVariable("de", slot)));
    for (int step = 0; step < kMostSteps && engine.Screen() != slide::kActivitiesDone; ++step) {
        if (engine.Screen() == slide::kInputNames)
            engine.Set("li00", "HDMI 1").Set("li01", "HDMI 2");
        // The power slides ask for the buttons that switch the device.
        if (engine.Screen() == slide::kPowerOnButton)
            engine.Set("bunm", "POWER ON");
        if (engine.Screen() == slide::kPowerOffButton)
            engine.Set("bunm", "POWER OFF");
        const bool isTest = engine.Screen() == slide::kPowerTestLive || engine.Screen() == slide::kInputTestLive;
        engine.Set("left", "1").Send(isTest ? "cb_pass" : "cb_next");
    }
    return engine.Screen() == slide::kActivitiesDone;
}

// A saved setup of 24 devices and 24 activities.
bool SaveFullSetup(const CString& path)
{
    CStringArray names;
    for (int slot = 0; slot < kSlotCount; ++slot)
        names.push_back(Format("%s %d", slot % 2 ? "DVD" : "TV", slot));
    EngineDriver engine;
    SetUpDevices(engine, names);
    engine.prompts.files = {path};
    return SetUpActivities(engine) && engine.Device(DeviceIdAt(ListKind::Activities, kSlotCount - 1)) &&
           engine.wizard.SaveFile();
}

// The longer of a slide's show and its next, without the slides that they lead to.
double TimeSlide(const CString& path, int number, int deviceId)
{
    EngineDriver engine;
    engine.wizard.Processor().OpenFile(path);
    engine.wizard.SetProgrammingDevice(engine.Device(deviceId));
    double longest = 0;
    for (const char* control : {"fl_comp", "cb_next"}) {
        const auto start = std::chrono::steady_clock::now();
        engine.wizard.OnFlashCommand(Format("%04d_%s", number, control), "");
        longest = std::max(longest, Seconds(std::chrono::steady_clock::now() - start).count());
    }
    return longest;
}

// Every slide is tried for a device and for an activity. The best of three tries leaves out other programs' noise.
void SlowestSlide(benchmark::State& state)
{
    const PrivateFolder folder;
    const CString path = folder / "Full.duz";
    if (!SaveFullSetup(path))
        return state.SkipWithError("The setup could not be made");
    for (auto _ : state) {
        std::pair<double, int> slowest;
        for (const int number : CWSlideManager::SlideNumbers()) {
            for (const ListKind kind : {ListKind::Devices, ListKind::Activities}) {
                double best = TimeSlide(path, number, DeviceIdAt(kind, 0));
                for (int retry = 0; retry < 2 && best > slowest.first; ++retry)
                    best = std::min(best, TimeSlide(path, number, DeviceIdAt(kind, 0)));
                slowest = std::max(slowest, {best, number});
            }
        }
        state.SetIterationTime(slowest.first);
        state.SetLabel(Format("slide %04d", slowest.second).str());
    }
}

void OneFrame(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(kFrame);
}

BENCHMARK(SlowestSlide)->UseManualTime()->Iterations(1);
BENCHMARK(OneFrame)->UseManualTime()->Iterations(1);

const bench::Ratio kWithinAFrame("SlowestSlide/iterations:1/manual_time", "OneFrame/iterations:1/manual_time", 1);

} // namespace
