#include "irdb/catalog/api.h"
#include "irdb/fixtures.h"
#include "irdb/signal/pulse_train.h"
#include "platform/files/file_system.h"
#include "ratio.h"
#include "recorddb/compress.h"
#include "recorddb/ostra_db.h"
#include "support/published_frames.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>

namespace {

// 72 devices of 76 keys in each of ten classes nearly fill a 64 KB image.
constexpr int kDevicesOfFullClass = 72;

// Four databases and their name tables in a folder. The TV class has the given number of devices.
class Installation {
public:
    explicit Installation(int tvDevices)
    {
        for (int index = 0; UDSingleDB* database = m_databases.GetPtrSingleDB(index); ++index) {
            irdb_fixtures::AddClasses(*database);
            for (int classIndex = 0; classIndex < database->GetCountClass(); ++classIndex)
                Fill(*database->GetPtrClassWithIndex(classIndex),
                     index == 1 && classIndex == 6 ? tvDevices : kDevicesOfFullClass);
        }
        COstraDb().Create(m_folder / "QZSYS.DAT");
        m_databases.SaveFile(m_folder / "QZSYS.DAT");
        for (const char* name : {"QZFCL.DAT", "QZFCLW.DAT"})
            TDBTypeQZ1Mgr().Create(m_folder / name);
    }

    bool Load(CPlexaAPI& api) const { return api.InitRtl(m_folder.Path(), m_folder / "QZSYS.DAT"); }

    Bytes Record() const
    {
        CMemFile stream;
        m_databases.SaveFile(stream);
        return stream.Data();
    }

private:
    void Fill(UDTableClass& table, int devices)
    {
        std::vector<std::uint64_t> keys(76);
        for (int setupNumber = 1; setupNumber <= devices; ++setupNumber) {
            std::ranges::generate(keys, [&] { return m_random() % 64; });
            table.AppendDevice(irdb_fixtures::PlainDevice(setupNumber, keys));
        }
    }

    std::mt19937 m_random{1};
    PrivateFolder m_folder;
    UDMultiDB m_databases;
};

void InflateIrDatabase(benchmark::State& state)
{
    Bytes record = Installation(kDevicesOfFullClass).Record();
    const Bytes stream = *CCompressEx::Compress(record);
    for (auto _ : state) {
        uLongf length = record.size();
        benchmark::DoNotOptimize(uncompress(record.data(), &length, stream.data(), stream.size()));
    }
}
BENCHMARK(InflateIrDatabase);

void InitRtl(benchmark::State& state)
{
    const Installation installation(kDevicesOfFullClass);
    CPlexaAPI api;
    for (auto _ : state)
        if (!installation.Load(api))
            state.SkipWithError("cannot load the database");
}
BENCHMARK(InitRtl);

// In the last device, which is the slowest to find.
void LookUpKey(benchmark::State& state)
{
    const auto devices = static_cast<int>(state.range(0));
    CPlexaAPI api;
    Installation(devices).Load(api);
    for (auto _ : state)
        if (!api.UDGetButtonData(device_class::kTv, devices, db_button::kMute))
            state.SkipWithError("cannot find the key");
}
BENCHMARK(LookUpKey)->Arg(100)->Arg(400);

// A one-frame message of 237 marks and spaces as a receiver passes it: with its final gap, as long as a learned code
// holds when its lengths are spread.
PulseTrain LongSignal()
{
    return {38000, published::AsReceived(published::LongMessage(237).durations, 1)};
}

// A one-frame message of 237 marks and spaces as a receiver passes it, its spaces of 11 lengths 150 us apart: with
// the mark, twelve lengths that the receiver spreads into 143, so that learning looks for the twelve time values that
// play them closest.
PulseTrain ManyLengthsSignal()
{
    std::vector<int> durations;
    for (int i = 0; i < 237; ++i)
        durations.push_back(i % 2 == 0 ? 300 : 500 + 150 * (i / 2 * 7 % 11));
    return {38000, published::AsReceived(durations, 1)};
}
void Learn(benchmark::State& state, PulseTrain (*signal)())
{
    const PulseTrain heard = signal();
    for (auto _ : state)
        if (!LearnPulseTrain(heard))
            state.SkipWithError("the signal was not learned");
}
BENCHMARK_CAPTURE(Learn, LongSignal, LongSignal);
BENCHMARK_CAPTURE(Learn, ManyLengths, ManyLengthsSignal);

void Play(benchmark::State& state, PulseTrain (*signal)())
{
    const Bytes record = LearnPulseTrain(signal()).bytes;
    for (auto _ : state)
        if (!PulseTrainOfLearned(record))
            state.SkipWithError("the record does not play");
}
BENCHMARK_CAPTURE(Play, LongSignal, LongSignal);
BENCHMARK_CAPTURE(Play, ManyLengths, ManyLengthsSignal);

const bench::Ratio kStartUp("InitRtl", "InflateIrDatabase", 3);
const bench::Ratio kLookUp("LookUpKey/400", "LookUpKey/100", 5);
const bench::Ratio kLearning("Learn/LongSignal", "Play/LongSignal", 10);
const bench::Ratio kLearningManyLengths("Learn/ManyLengths", "Play/ManyLengths", 10);

} // namespace
