/*
 * Reads each input as a record file; if that succeeds, reads every element's content and then adds
 * a new element.
 */
#include "recorddb/elements.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CMemFile file(ByteView(data, size));
    COstraElements elements;
    if (!elements.Read(file))
        return 0;
    for (const COstraElement& element : elements.Chain())
        element.ReadContent(file);
    elements.Add(file, "A", AsBytes("content"));
    return 0;
}
