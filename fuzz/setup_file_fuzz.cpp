/*
 * Loads each fuzzer input as a second generation setup and uses it.
 */
#include "remotefile/gen2_samples.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    gen2_samples::LoadAndUse({data, size});
    return 0;
}
