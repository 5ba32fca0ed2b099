#include "toolkit/file_ex.h"

#include "platform/files/path.h"
#include "platform/prompts.h"

#include <algorithm>

void TLFileEx::w_FileMessage(const CString& message, const CString& path)
{
    MessageBox(message + (path.IsEmpty() ? "\n" : "\n\n") + WithSlashes(path), "Error", Icon::Warning);
}

bool TLFileBulkRead::BulkRead(TLFile& file, std::uint32_t count)
{
    m_block = file.ReadBlock(count);
    m_position = 0;
    return m_block.has_value();
}

bool TLFileBulkRead::BulkRead(CFile& handle, std::uint32_t count)
{
    TLFile file(handle);
    return BulkRead(file, count);
}

bool TLFileBulkRead::Read(ByteSpan destination)
{
    if (!m_block || destination.size() > m_block->size() - m_position)
        return false;
    std::copy_n(m_block->data() + m_position, destination.size(), destination.begin());
    m_position += destination.size();
    return true;
}
