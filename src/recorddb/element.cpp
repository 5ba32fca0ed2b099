/*
 * Reads and writes one element of a record file: a header, the deflated info behind it, and the
 * deflated content at ContentOffset. WriteInfo goes from InfoOf through compression to WriteAt,
 * and Read takes the same way back to ParseInfo. ReadContent relies on the lengths from the info,
 * so these must be in place first. Changes to an element reach the file only through WriteInfo.
 */
#include "recorddb/element.h"

#include "platform/files/archive.h"
#include "recorddb/compress.h"

#include <numeric>

namespace {

constexpr std::uint16_t kMagic = 0x5157; // 'W', 'Q'
constexpr std::uint16_t kUnversionedMagic = 0x10FD;
constexpr std::uint8_t kVersion = 0x11;

// The order in the file, which is that of the Windows SYSTEMTIME. InfoOf and ParseInfo share it,
// so moving an entry changes the format.
constexpr std::array kTimeFields{&LocalTime::year, &LocalTime::month,  &LocalTime::dayOfWeek, &LocalTime::day,
                                 &LocalTime::hour, &LocalTime::minute, &LocalTime::second,    &LocalTime::milliseconds};

// Must match ParseInfo field by field, including the zero fillers and the empty second string that
// ParseInfo reads and drops.
Bytes InfoOf(const COstraElement& element)
{
    CMemFile info;
    CArchive out(info, CArchive::store);
    // Other flags are left out of the file.
    const std::uint16_t flags = element.flags & (COstraElement::kFree | COstraElement::kHoldsContent);
    out << element.previous << element.next << flags << std::uint16_t{0};
    out << element.deflated.length << element.deflated.crc << element.content.length << element.content.crc;
    out << std::uint32_t{0};
    for (const LocalTime& time : {element.added, element.changed})
        for (const auto field : kTimeFields)
            out << time.*field;
    out << element.name << CString();
    return info.Data();
}

// The archive throws when the bytes run out. The element may then be half filled, so the caller
// has to drop it on false.
bool ParseInfo(Bytes bytes, COstraElement& element)
try {
    CMemFile info(std::move(bytes));
    CArchive in(info, CArchive::load);
    in >> element.previous >> element.next >> element.flags;
    in.Get<std::uint16_t>();
    in >> element.deflated.length >> element.deflated.crc >> element.content.length >> element.content.crc;
    in.Get<std::uint32_t>();
    for (LocalTime* time : {&element.added, &element.changed})
        for (const auto field : kTimeFields)
            in >> time->*field;
    CString unused;
    in >> element.name >> unused;
    return true;
} catch (const CArchiveException&) {
    return false;
}

// A gap before the position is filled with the low byte of each position in it.
bool WriteAt(CFile& file, std::uint64_t position, ByteView data)
{
    // Inside the file the gap is empty and the data overwrites what is there. With a file of 0x1FE
    // bytes and position 0x201, the gap is the three bytes FE FF 00.
    const std::uint64_t start = std::min(position, file.GetLength());
    Bytes gap(position - start);
    std::iota(gap.begin(), gap.end(), static_cast<std::uint8_t>(start));
    file.Seek(start);
    return file.Write(gap) && file.Write(data);
}

} // namespace

COstraElement::Measure COstraElement::Measure::Of(ByteView bytes)
{
    return {static_cast<std::uint32_t>(bytes.size()), CCompressEx::Crc(bytes)};
}

std::optional<COstraElement> COstraElement::Read(CFile& file, std::uint32_t offset)
{
    file.Seek(offset);
    // A file that ends too early gives an empty header, on which the Read below fails.
    const Bytes header = file.ReadExactly(kHeaderBytes).value_or(Bytes());
    COstraElement element{.offset = offset};
    std::uint16_t magic = 0;
    std::uint8_t version = 0;
    std::uint8_t unused = 0;
    Measure stream;
    Measure info;
    if (!ByteReader(header).Read(magic, version, unused, stream.length, stream.crc, info.length, info.crc,
                                 element.infoCapacity))
        return std::nullopt;
    // The version counts only with kMagic; with the unversioned one that byte is not looked at.
    if (magic != kUnversionedMagic && (magic != kMagic || version > kVersion))
        return std::nullopt;

    // The deflated info follows the header directly, so this reads on from the current position.
    // The length that the header gives for the info is the limit for inflating it.
    const auto deflatedInfo = file.ReadExactly(stream.length);
    auto infoBytes = deflatedInfo ? CCompressEx::Decompress(*deflatedInfo, info.length) : std::nullopt;
    if (!infoBytes || !ParseInfo(std::move(*infoBytes), element))
        return std::nullopt;
    return element;
}

bool COstraElement::WriteInfo(CFile& file) const
{
    const Bytes info = InfoOf(*this);
    const auto stream = CCompressEx::Compress(info);
    // The stream has to be smaller than the capacity: with 100, 99 bytes fit and 100 do not.
    // Nothing has been written when this fails.
    if (!stream || stream->size() >= infoCapacity)
        return false;

    ByteWriter out;
    out.U16(kMagic).U8(kVersion).U8(0);
    // Stream first, then info, in the order in which Read takes them. With the capacity, 24 bytes
    // precede the stream.
    for (const Measure& measure : {Measure::Of(*stream), Measure::Of(info)})
        out.U32(measure.length).U32(measure.crc);
    out.U32(infoCapacity).Append(*stream);
    return WriteAt(file, offset, out.Data());
}

// Gives nothing for an element from AsDeleted, as its deflated length of 0 leaves no stream to end
// properly.
std::optional<Bytes> COstraElement::ReadContent(CFile& file) const
{
    file.Seek(ContentOffset());
    return CCompressEx::Decompress(file, deflated.length, content.length);
}

// Takes a stream that is already deflated and leaves the measures alone. The caller has to set
// deflated and content to match and store them with WriteInfo.
bool COstraElement::WriteStream(CFile& file, ByteView stream) const
{
    return WriteAt(file, ContentOffset(), stream);
}

// Deflates the info as WriteInfo does, whose infoCapacity must be greater than this. A failed
// compression gives 0.
std::uint32_t COstraElement::DeflatedInfoLength() const
{
    return CCompressEx::Compress(InfoOf(*this)).value_or(Bytes()).size();
}

// Changes a copy only. Position, links, name and the measure of the content stay as they were.
COstraElement COstraElement::AsDeleted() const
{
    COstraElement deleted = *this;
    deleted.flags |= kFree;
    deleted.deflated.length = 0;
    return deleted;
}
