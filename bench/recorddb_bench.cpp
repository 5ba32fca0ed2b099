/*
 * Compares the record database with plain zlib and with itself at a larger size. Inflating and
 * extracting work on the same content, so their ratio shows what the database adds to the
 * decompression.
 */
#include "platform/files/file_system.h"
#include "ratio.h"
#include "recorddb/compress.h"
#include "recorddb/ostra_db.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>

namespace {

// Compresses about as well as code tables do.
Bytes RecordContent()
{
    std::mt19937 random(1);
    Bytes content(256 * 1024);
    // Only the values 0 to 15 occur, so half the bits of each byte carry nothing and can be
    // squeezed out.
    for (std::uint8_t& byte : content)
        byte = random() % 16;
    return content;
}

void InflateRecord(benchmark::State& state)
{
    Bytes content = RecordContent();
    const Bytes stream = *CCompressEx::Compress(content);
    for (auto _ : state) {
        // uncompress takes the room in the buffer from length and writes the unpacked size back,
        // so it is set anew each round.
        uLongf length = content.size();
        benchmark::DoNotOptimize(uncompress(content.data(), &length, stream.data(), stream.size()));
    }
}
BENCHMARK(InflateRecord);

void ExtractRecord(benchmark::State& state)
{
    const PrivateFolder folder;
    CMemFile content(RecordContent());
    COstraDb db;
    if (!db.Create(folder / "db") || !db.AddFile("record", content))
        state.SkipWithError("cannot make the database");
    for (auto _ : state) {
        CMemFile extracted;
        benchmark::DoNotOptimize(db.ExtractFile(extracted, "record"));
    }
}
BENCHMARK(ExtractRecord);

void OpenRecordFile(benchmark::State& state)
{
    // Declared before the database, so that it is destroyed after it.
    const PrivateFolder folder;
    COstraDb db;
    db.Create(folder / "db");
    for (int record = 0; record < state.range(0); ++record)
        db.Add(COstraDb::INT2STR(record), record);
    for (auto _ : state)
        if (!db.Open(folder / "db", false))
            state.SkipWithError("cannot open the database");
}
BENCHMARK(OpenRecordFile)->Arg(1000)->Arg(4000);

const bench::Ratio kExtracting("ExtractRecord", "InflateRecord", 1.3);
// Four times the records may take five times as long; quadratic growth would give about 16.
const bench::Ratio kOpening("OpenRecordFile/4000", "OpenRecordFile/1000", 5);

} // namespace
