/*
 * Turns files, numbers and texts into the bytes of a record and back, and leaves storage to
 * m_manager. A record does not say which kind it holds, so the caller has to extract it as what it
 * was added as.
 */
#include "recorddb/ostra_db.h"

#include "platform/files/disk_file.h"
#include "platform/files/file_system.h"
#include "platform/files/path.h"
#include "platform/prompts.h"

#include <algorithm>

bool COstraDb::CompactDb()
{
    m_manager.Compact();
    return false;
}

bool COstraDb::AddFile(const CString& name, CFile& source)
{
    const auto content = source.ReadAll();
    if (!content)
        MessageBox("Failed on adding record");
    return content && m_manager.Add(name, *content);
}

bool COstraDb::AddFile(const CString& path)
{
    CDiskFile source;
    // A path without a separator past its first character becomes the record's name whole.
    return source.Open(path) && AddFile(FindLastSeparator(path) > 0 ? FileNameOf(path) : path, source);
}

bool COstraDb::Add(const CString& name, std::int32_t value)
{
    // The sign survives as a bit pattern: -1 is stored as 0xFFFFFFFF.
    return m_manager.Add(name, ByteWriter().U32(value).Data());
}

bool COstraDb::Add(const CString& name, const CString& text)
{
    // The closing zero is stored too, so even an empty text has content. Reading back stops at the
    // first zero.
    return m_manager.Add(name, AsBytes(text + '\0'));
}

bool COstraDb::ExtractFile(CFile& destination, const CString& name)
{
    auto content = m_manager.Extract(name);
    if (!content || !destination.WriteTaking(std::move(*content)))
        return false;
    destination.Seek(0);
    return true;
}

bool COstraDb::ExtractFile(const CString& path, const CString& name)
{
    const auto content = m_manager.Extract(name);
    // The file is replaced before the outcome is looked at, so it also ends up empty when the
    // record exists but cannot be read.
    return ReplaceFile(path, content.value_or(Bytes())) && content;
}

bool COstraDb::Extract(std::int32_t& value, const CString& name)
{
    const auto content = m_manager.Extract(name);
    return content && ByteReader(*content).Read(value);
}

bool COstraDb::Extract(CString& text, const CString& name)
{
    const auto content = m_manager.Extract(name);
    if (content)
        text = TextUpToZero(*content);
    return content.has_value();
}

int COstraDb::GetCount() const
{
    const auto isLive = [](const COstraElement& element) { return !element.IsFree(); };
    // With two plain records and a hidden one this gives 3, while a walk finds 2.
    return static_cast<int>(std::ranges::count_if(m_manager.Elements().Chain(), isLive));
}

bool COstraDb::FindFirstRecord(int& position, CString& name) const
{
    position = 0;
    return FindNextRecord(position, name);
}

bool COstraDb::FindNextRecord(int& position, CString& name) const
{
    const COstraElement* element = m_manager.NextListed(position);
    if (element)
        name = element->name;
    return element != nullptr;
}

bool COstraDb::TestDb(const CString& path)
{
    CDiskFile file;
    // An empty database passes as well, since its terminal record stands at offset 0.
    return file.Open(path) && COstraElement::Read(file, 0);
}

bool COstraDb::IsExistingFile(const CString& path)
{
    return CDiskFile().Open(path);
}

CString COstraDb::GetModuleDirectory()
{
    return ProgramFolder();
}

CString COstraDb::INT2STR(int value)
{
    // 255 becomes "INT_000000FF" and -1 "INT_FFFFFFFF".
    return Format("INT_%08X", value);
}

bool CMemOstraDb::MemSave(const CString& path)
{
    if (!CopyTo(path))
        return false;
    // Later saves without a path go to this file; after a failed save the former path stays.
    m_manager.SetPath(path);
    return true;
}
