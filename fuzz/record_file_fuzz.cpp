#include "recorddb/compress.h"
#include "recorddb/elements.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CMemFile file(ByteView(data, size));
    COstraElements elements;
    if (!elements.Read(file))
        return 0;
    for (const COstraElement& element : elements.Chain())
        if (const auto stream = element.ReadStream(file))
            CCompressEx::Decompress(*stream, element.content.length);
    elements.Add(file, "A", AsBytes("content"));
    return 0;
}
