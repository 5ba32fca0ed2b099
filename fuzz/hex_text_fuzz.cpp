/*
 * Reads each input as hex text in both flavours, without a limit for even sizes and with 100 for
 * odd ones.
 */
#include "toolkit/hex_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CMemFile input(ByteView(data, size));
    for (const auto flavour : {TLHexFile::Flavour::Plain, TLHexFile::Flavour::Addressed}) {
        CMemFile output;
        TLHexFile(flavour).ReadHexFile(output, input, size % 2 == 0 ? TLHexFile::kNoLimit : 100);
    }
    return 0;
}
