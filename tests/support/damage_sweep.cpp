/*
 * Runs a file reader over damaged copies of one valid file: SweepDamage makes the copies, and Feed
 * gives each to the reader under two guards. An alarm ends the whole process when the reader
 * hangs, and a thread-local limit makes the replaced operator new refuse larger requests. Feed
 * lifts both guards before it reports, and the first bad copy ends the sweep.
 */
#include "support/damage_sweep.h"

#include "support/recorders.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <set>
#include <unistd.h>

namespace {

constexpr unsigned kSecondsUntilHung = 30;
constexpr std::size_t kUnlimited = SIZE_MAX;

// Per thread, so that what other threads allocate meanwhile is neither limited nor blamed on the
// reader.
thread_local std::size_t t_allocationLimit = kUnlimited;
thread_local std::size_t t_refusedAllocation = 0;
std::string g_hangReport;

// A signal handler must not allocate, so this only writes the text that Feed made ready before it
// set the alarm.
void ReportHang(int)
{
    [[maybe_unused]] const auto written = write(STDERR_FILENO, g_hangReport.data(), g_hangReport.size());
    std::abort();
}

// Answers whether the reader behaved.
bool Feed(const Bytes& damaged, const std::function<bool(ByteView)>& reader, std::size_t largestAllocation,
          const CString& damage)
{
    g_hangReport = ("The reader hangs on the file " + damage + "\n").str();
    alarm(kSecondsUntilHung);
    t_refusedAllocation = 0;
    t_allocationLimit = largestAllocation;
    std::string fault;
    try {
        reader(damaged);
    } catch (const std::exception& exception) {
        fault = std::string("throws ") + exception.what();
    }
    t_allocationLimit = kUnlimited;
    alarm(0);

    // This replaces the text from the catch, so a refusal is reported by its size, even when the
    // reader caught std::bad_alloc itself. A refused size exceeds the limit, so it is never 0.
    if (t_refusedAllocation != 0)
        fault = "allocates " + std::to_string(t_refusedAllocation) + " bytes";
    if (!fault.empty())
        ADD_FAILURE() << "The reader " << fault << " on the file " << damage.str();
    return fault.empty();
}

} // namespace

void SweepDamage(ByteView valid, const std::function<bool(ByteView)>& reader, std::size_t largestAllocation)
{
    const RecordedPrompts prompts;
    std::signal(SIGALRM, ReportHang);
    ASSERT_TRUE(reader(valid)) << "The undamaged file must be accepted";
    if (const char* seeds = std::getenv("QZ_FUZZ_SEEDS"))
        PutFile(Format("%s/%zx", seeds, std::hash<std::string_view>()(AsText(valid))), valid);

    for (std::size_t at = 0; at < valid.size(); ++at) {
        if (!Feed(ToBytes(valid.first(at)), reader, largestAllocation, Format("cut to %zu bytes", at)))
            return;
        // The set drops doubles, and the test below skips the byte's own value: 0x01 becomes 0x00,
        // 0x81 and 0xFF, while 0xFF becomes 0x00, 0x7F and 0xFE.
        for (const int value : std::set<int>{0x00, 0xFF, valid[at] ^ 0x01, valid[at] ^ 0x80}) {
            Bytes damaged = ToBytes(valid);
            damaged[at] = value;
            if (value != valid[at] &&
                !Feed(damaged, reader, largestAllocation, Format("with 0x%02X at offset %zu", value, at)))
                return;
        }
    }
}

// Replaced so that the sweep sees the size of every allocation.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (size <= t_allocationLimit)
        return std::malloc(size);
    t_refusedAllocation = size;
    return nullptr;
}

void* operator new(std::size_t size)
{
    if (void* const block = operator new(size, std::nothrow))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
