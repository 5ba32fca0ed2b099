/*
 * Loads each fuzzer input as a controller file and uses it.
 */
#include "browser/samples.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    browser_samples::LoadAndUseController({data, size});
    return 0;
}
