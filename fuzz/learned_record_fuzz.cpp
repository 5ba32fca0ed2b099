/*
 * Passes the bytes of each fuzzer input to the learned record reader.
 */
#include "irdb/fixtures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    irdb_fixtures::ReadLearned({data, size});
    return 0;
}
