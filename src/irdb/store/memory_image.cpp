// A single database as a remote's memory image. Its numbers are big-endian, and its parts are, in order: the header
// segment, the key maps, the TVCR words, the offsets of the classes, the formats, each class's records with an end
// code, and the special table.

#include "irdb/store/single_db.h"

#include "irdb/store/record.h"
#include "platform/files/disk_file.h"
#include "platform/files/file_system.h"
#include "platform/prompts.h"
#include "platform/trace.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::uint8_t kFree = 0xFF;
constexpr std::size_t kLongestHexImage = 0x11000;
constexpr std::size_t kWantedReserve = 512;

std::optional<ByteView> Part(ByteView image, int offset, int size)
{
    ByteReader in(image);
    return in.Seek(offset) ? in.Take(size) : std::nullopt;
}

// Takes the sixteen data bytes of every line up to the first short one, whatever its address and checksum say.
std::optional<Bytes> DecodeHex16(std::string_view text)
{
    constexpr int kShortLine = 32;
    constexpr int kDataLine = 43;
    constexpr int kDataAt = 9;

    Bytes image;
    while (image.size() < UDSingleDB::kImageBytes) {
        if (text.empty())
            return std::nullopt;
        const std::string_view rawLine = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(rawLine.size() + 1, text.size()));
        const CString line = CString(rawLine).TrimmedRight("\r");
        if (line.GetLength() < kShortLine)
            break;
        if (line.GetLength() != kDataLine)
            return std::nullopt;
        for (int i = 0; i < 16; ++i) {
            const char* digits = line.c_str() + kDataAt + 2 * i;
            if (std::from_chars(digits, digits + 2, image.emplace_back(), 16).ptr != digits + 2)
                return std::nullopt;
        }
    }
    return image;
}

} // namespace

bool UDSingleDB::UdFromMemory(ByteView image, int dbId)
{
    UDObjFile header;
    header.InitializeForQZ100();
    return ReadImage(header, image, dbId);
}

bool UDSingleDB::ReadImage(UDObjFile header, ByteView image, int dbId)
{
    return header.HeaderFromMemory(image, dbId) && UdFromMemoryEx_Main(header, image);
}

bool UDSingleDB::UdFromMemoryEx_Custom(ByteView image, const UDObjFile::CustomLayout& layout)
{
    UDObjFile header = m_header;
    return header.HeaderFromMemoryCustom(image, layout) && UdFromMemoryEx_Main(header, image);
}

bool UDSingleDB::UdFromMemoryEx_Main(const UDObjFile& header, ByteView image)
{
    Bytes used = ToBytes(image);
    if (header.IsUseInfo_END_DB_OnBlockTable()) {
        if (static_cast<std::size_t>(header.GetEND_DBOffset()) >= used.size())
            return false;
        std::fill(used.begin() + header.GetEND_DBOffset(), used.end(), kFree);
    }

    UDSingleDB loaded;
    loaded.m_header = header;
    const int specialOffset = header.GetTableOffsetSpecial();
    const auto formats = Part(used, header.GetTableOffsetFormat(), header.GetBytesOfFormatTable());
    const auto specials = Part(used, specialOffset, UDTCompute::ComputeBytesOfSpecialTable(used, specialOffset));
    if (!formats || !specials || !loaded.m_formats->FormatTableFromMemory(*formats) ||
        !loaded.m_specials->SpecialTableFromMemory(*specials))
        return false;

    for (int i = 0; i < header.GetNumOfClasses_Info(); ++i) {
        const auto map = Part(used, header.GetClassMapOffset(i), header.GetBytesOfMapPerClass());
        const auto records = Part(used, header.GetClassDataOffset(i), header.GetBytesOfDataPerClass(i));
        UDTableClass& table = loaded.AddClass();
        if (!map || !records || !table.MapFromMemory(*map) || !table.ReadDataFromMemory(*records, specialOffset))
            return false;
    }
    loaded.m_header.SetYvrDbBytes(image.size());
    *this = std::move(loaded);
    return true;
}

bool UDSingleDB::UdFromFileHex16(CFile& file, int dbId)
{
    CMemFile image;
    return TLHexFile(TLHexFile::Flavour::Plain).ReadHexFile(image, file) && image.GetLength() <= kLongestHexImage &&
           UdFromMemory(image.Data(), dbId);
}

bool UDSingleDB::UdFromFileHex16(const CString& path, int dbId)
{
    const auto text = ReadWholeFile(path);
    const auto image = text ? DecodeHex16(AsText(*text)) : std::nullopt;
    if (!image) {
        Trace(text ? "File ReadExt Error" : "File open error\n\n" + path);
        return false;
    }
    return UdFromMemory(*image, dbId);
}

bool UDSingleDB::ReadBinaryFile(const UDObjFile& header, const CString& path, std::size_t address,
                                const char* errorCode)
{
    const auto fail = [&](const CString& reason) {
        Trace(reason + "\n " + path);
        return false;
    };
    if (FileSize(path).value_or(0) == 0)
        return fail("File not found");
    CDiskFile file;
    if (!file.Open(path))
        return fail("File open error");
    const auto content = file.ReadAll();
    if (!content)
        return fail(Format("File reading error (%s)", errorCode));
    return ReadImage(header, ByteWriter().Fill(address, kFree).Append(*content).Data(), 0);
}

bool UDSingleDB::UdFromBinaryFile_LG(const CString& path)
{
    // The file begins with its header segment, and its offsets count from the start of the remote's memory.
    constexpr std::size_t kAddress = 4352;
    UDObjFile header;
    header.InitializeFor_LG();
    header.SetSegmentOffset(kAddress);
    return ReadBinaryFile(header, path, kAddress, "UDSD-UFB");
}

bool UDSingleDB::UdFromBinaryFile_YR5_Rev1(const CString& path)
{
    UDObjFile header;
    header.InitializeFor_YR5_Rev1();
    return ReadBinaryFile(header, path, 0, "UDSD-UFB2");
}

bool UDSingleDB::UdFromBinaryBuffer_YR5_Rev2(const UDObjFile::YR5Layout& layout, ByteView image)
{
    UDObjFile header;
    if (!header.InitializeFor_YR5_Rev2(layout) || !ReadImage(header, image, 0))
        return false;
    BuildSpecialTableCheckPoint(true);
    return true;
}

std::optional<std::size_t> UDSingleDB::BuildImage(const UDObjFile& header, ByteSpan image) const
{
    Bytes built(image.size(), kFree);
    const auto start = header.HeaderStoreToMemory(built);
    if (!start || GetCountClass() != header.GetNumOfClasses_Info())
        return std::nullopt;

    ByteWriter out(Endian::Big);
    for (const UDTableClass& table : m_classes)
        out.Append(table.MapStoreToMemory());
    out.Fill(header.HasAdditionalMapTable() ? header.GetBytesOfMapPerClass() : 0, kFree);
    for (const std::uint16_t word : header.GetTVCRWords())
        out.U16(word);
    const std::size_t blockOffset = *start + out.Size();
    if (header.StatesOwnOffsets() && blockOffset != static_cast<std::size_t>(header.GetTableOffsetBlock()))
        return std::nullopt;

    std::size_t offset = blockOffset + header.GetBytesOfBlockField() + m_formats->GetTableBytes();
    for (const UDTableClass& table : m_classes) {
        out.U16(offset);
        offset += table.GetBytesOfData() + 1;
    }
    const ByteView specials = m_specials->SpecialTableStoreToMemory();
    const std::size_t used = offset + specials.size();
    if (used + kWantedReserve > image.size())
        MessageBox("The database has exceeded 64KB limitation.");
    if (used > std::min(image.size(), kImageBytes))
        return std::nullopt;

    if (header.IsUseInfo_END_DB_OnBlockTable())
        out.U16(used);
    out.Append(m_formats->FormatTableStoreToMemory());
    for (UDTableClass rebased : m_classes)
        out.Append(rebased.StoreDataAsMemory(static_cast<int>(offset))).U8(header.GetEOFCodeClass());
    out.Append(specials);
    std::ranges::copy(out.Data(), built.begin() + *start);
    std::ranges::copy(built, image.begin());
    return used;
}

bool UDSingleDB::UdSaveAsHexFile(const CString& path, const UDLayout* layout, TLHexFile::Flavour flavour) const
{
    UDObjFile header = m_header;
    header.SetLayout(layout);
    Bytes image(kImageBytes);
    if (!BuildImage(header, image))
        return false;
    if (layout)
        layout->UpdateChecksum(image);
    return TLHexFile(flavour).SaveAsHexFile(path, image);
}
