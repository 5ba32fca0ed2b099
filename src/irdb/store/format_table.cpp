#include "irdb/store/format_table.h"

#include "irdb/store/stream.h"
#include "platform/prompts.h"

namespace {

constexpr std::size_t kLongestTable = 63999;
constexpr int kFormatsWithoutWarning = 250;

} // namespace

bool UDTableFormat::AppendFormat(const UDObjFormat& format)
{
    // A record that began with a zero would be taken for the end of the table.
    const ByteView record = format.GetBinData();
    if (record.empty() || record[0] == 0)
        return false;
    const ByteView records = ByteView(m_table).first(m_table.empty() ? 0 : m_table.size() - 1);
    return FormatTableFromMemory(ByteWriter().Append(records).Append(record).U8(0).Data());
}

std::optional<UDObjFormat> UDTableFormat::FindSameFormat(const UDObjFormat& wanted) const
{
    UDObjFormat format;
    return format.FindSameFormatFromBuffer(m_table, wanted) ? std::optional(format) : std::nullopt;
}

std::optional<UDObjFormat> UDTableFormat::FindFormatAsObjFormat(int number) const
{
    UDObjFormat format;
    return format.FindFormatFromBuffer(m_table, number) ? std::optional(format) : std::nullopt;
}

int UDTableFormat::GetCountTotalFormat() const
{
    const int count = UDObjFormat::GetCountTotalFormat(m_table);
    if (count > kFormatsWithoutWarning)
        MessageBox("Exceeded code format 250", "Warnning");
    return count;
}

bool UDTableFormat::IsFormatNumberMultiSystemCode(int number) const
{
    const auto format = FindFormatAsObjFormat(number);
    return format && format->HasMultiSystemAddr();
}

bool UDTableFormat::FormatTableFromMemory(ByteView bytes)
{
    if (bytes.size() > kLongestTable)
        return false;
    m_table = ToBytes(bytes);
    return true;
}

void UDTableFormat::LoadFile(CArchive& archive)
{
    db_stream::SkipVersion(archive);
    db_stream::Require(FormatTableFromMemory(db_stream::ReadCounted(archive)));
}

void UDTableFormat::SaveFile(CArchive& archive) const
{
    db_stream::WriteVersion(archive);
    db_stream::WriteCounted(archive, m_table);
}
