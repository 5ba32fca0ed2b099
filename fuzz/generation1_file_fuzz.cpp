/*
 * Loads each fuzzer input as a generation 1 file and converts it.
 */
#include "convert/samples.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    convert_samples::LoadAndConvertGeneration1({data, size});
    return 0;
}
