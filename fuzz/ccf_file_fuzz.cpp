/*
 * Loads each fuzzer input as a CCF file and uses it.
 */
#include "browser/samples.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    browser_samples::LoadAndUseCcf({data, size});
    return 0;
}
