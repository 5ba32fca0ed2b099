#include "irdb/store/header.h"

#include "irdb/store/class_table.h"
#include "irdb/store/stream.h"
#include "platform/prompts.h"

#include <algorithm>
#include <utility>

namespace {

// Places in the header segment.
constexpr std::size_t kOffsetsAt = 2;
constexpr std::size_t kRevisionAt = 9;
constexpr std::size_t kSegmentBytes = 14;

enum class Fault { TableOrder = 1, OddBlockTable, ClassCount, MapTableSize, ClassEnd };

bool Refuse(Fault fault)
{
    MessageBox(Format("Error [UDO-FRF%02d]", static_cast<int>(fault)), "Error");
    return false;
}

template <typename Field, typename... Values>
bool AllFit(Values... values)
{
    return (std::in_range<Field>(values) && ...);
}

} // namespace

void UDObjFile::Init()
{
    m_places = {};
    m_info = {};
}

void UDObjFile::Initialize(const Info& info, int mapOffset, int mapBytes, int maps)
{
    Init();
    m_info = info;
    m_places.map = static_cast<std::uint16_t>(mapOffset);
    m_places.mapBytes = static_cast<std::uint8_t>(mapBytes);
    m_places.block = static_cast<std::uint16_t>(mapOffset + maps * mapBytes + GetBytesOfTVCRField());
    m_places.format = static_cast<std::uint16_t>(m_places.block + GetBytesOfBlockField());
}

void UDObjFile::InitializeForQZ100(DbVersion version)
{
    constexpr std::uint16_t kWholeSegment = kSegmentHasZeros | kSegmentHasOffsets | kSegmentHasRevision;
    Initialize({.kind = kQZ100, .classes = 10, .layoutFlags = kWholeSegment}, 14, 80, 10);
    SetYvrDbVersion(version);
    SetYvrDbDate({3, 8, 15});
}

void UDObjFile::InitializeFor_LG()
{
    Initialize({.kind = kLG, .classes = 8, .layoutFlags = kSegmentHasZeros | kSegmentHasOffsets, .segment = 4096}, 9,
               70, 8);
}

void UDObjFile::InitializeFor_YR5_Rev1()
{
    Initialize({.kind = kYR5, .classes = 5, .segment = 13}, 13, 57, 5);
}

bool UDObjFile::InitializeFor_YR5_Rev2(const YR5Layout& layout)
{
    if (!AllFit<std::uint8_t>(layout.maps, layout.classes, layout.tvcrCount, layout.mapBytes) || layout.segment < 0 ||
        std::cmp_greater(layout.tvcrCount, m_info.tvcrWords.size()))
        return false;
    Initialize({.kind = kYR5,
                .classes = static_cast<std::uint16_t>(layout.classes),
                .layoutFlags = static_cast<std::uint16_t>(layout.maps != layout.classes ? kAdditionalMap : 0),
                .classFlags = kHasEndOffset,
                .tvcrCount = static_cast<std::uint8_t>(layout.tvcrCount),
                .segment = layout.segment},
               layout.segment & 0xFFFF, layout.mapBytes, layout.maps);
    m_places.tvcr = static_cast<std::uint16_t>(m_places.block - GetBytesOfTVCRField());
    return true;
}

void UDObjFile::HeaderFromObject(const UDObjFile& other)
{
    m_places = other.m_places;
    m_info = other.m_info;
}

bool UDObjFile::HeaderFromMemory(ByteView image, int dbId)
{
    ByteReader in(image, Endian::Big);
    Places& at = m_places;
    if (m_info.layoutFlags & kSegmentHasOffsets)
        if (!in.Seek(m_info.segment + kOffsetsAt) || !in.Read(at.map, at.format, at.block, at.mapBytes))
            return Refuse(Fault::TableOrder);
    if (m_info.layoutFlags & kSegmentHasRevision)
        if (!in.Seek(m_info.segment + kRevisionAt) || !in.Read(at.major, at.minor, at.day, at.month, at.year))
            return Refuse(Fault::TableOrder);

    if (at.block >= at.format)
        return Refuse(Fault::TableOrder);
    if ((at.format - at.block) % 2 != 0)
        return Refuse(Fault::OddBlockTable);
    SetYvrDbID(dbId);
    return HeaderFromMemoryEx(image);
}

bool UDObjFile::HeaderFromMemoryCustom(ByteView image, const CustomLayout& layout)
{
    if (!AllFit<std::uint16_t>(layout.classes, layout.mapOffset, layout.blockOffset, layout.formatOffset) ||
        !AllFit<std::uint8_t>(layout.mapBytes))
        return false;
    m_places = {.map = static_cast<std::uint16_t>(layout.mapOffset),
                .format = static_cast<std::uint16_t>(layout.formatOffset),
                .tvcr = m_places.tvcr,
                .block = static_cast<std::uint16_t>(layout.blockOffset),
                .mapBytes = static_cast<std::uint8_t>(layout.mapBytes)};
    m_info.layoutFlags &= ~(kSegmentHasZeros | kSegmentHasOffsets);
    m_info.classes = static_cast<std::uint16_t>(layout.classes);
    m_info.eofCode = layout.eofCode;
    m_info.classFlags = (m_info.classFlags & ~kSingleByte) | (layout.singleByte ? kSingleByte : 0);
    return HeaderFromMemoryEx(image);
}

bool UDObjFile::HeaderFromMemoryEx(ByteView image)
{
    if (m_info.classes < 2 || m_info.classes > 30)
        return Refuse(Fault::ClassCount);
    const int mapsEnd = m_places.map + (m_info.classes + HasAdditionalMapTable()) * m_places.mapBytes;
    if (mapsEnd + GetBytesOfTVCRField() != m_places.block || !ReadBlockTable(image))
        return Refuse(Fault::MapTableSize);
    if (!MeasureClasses(image))
        return Refuse(Fault::ClassEnd);

    const auto offsets = std::span(m_info.dataOffsets).first(m_info.classes);
    const auto last = std::ranges::max_element(offsets) - offsets.begin();
    m_info.specialOffset = offsets[last] + m_info.dataBytes[last] + 1;
    m_info.formatBytes = std::ranges::min(offsets) - m_places.format;
    return m_info.formatBytes >= 0 || Refuse(Fault::TableOrder);
}

bool UDObjFile::ReadBlockTable(ByteView image)
{
    ByteReader in(image, Endian::Big);
    const auto readWords = [&](auto& words, std::size_t count) {
        if (in.Remaining() < 2 * count)
            return false;
        std::generate_n(words.begin(), count, [&] { return *in.U16(); });
        return true;
    };
    return in.Seek(m_places.tvcr) && readWords(m_info.tvcrWords, m_info.tvcrCount) && in.Seek(m_places.block) &&
           readWords(m_info.dataOffsets, m_info.classes) &&
           (!IsUseInfo_END_DB_OnBlockTable() || in.Read(m_info.endOffset));
}

bool UDObjFile::MeasureClasses(ByteView image)
{
    for (int i = 0; i < m_info.classes; ++i) {
        const std::size_t offset = std::min<std::size_t>(m_info.dataOffsets[i], image.size());
        const auto found = UDTableClass::FindClassEOF(image.subspan(offset), m_info.eofCode, IsSingleByteSetupNumber());
        if (!found)
            return false;
        const bool offsetsDecide = m_info.kind == kQZ100 && i + 1 < m_info.classes;
        m_info.dataBytes[i] =
            offsetsDecide ? m_info.dataOffsets[i + 1] - m_info.dataOffsets[i] - 1 : static_cast<std::int32_t>(*found);
        if (m_info.dataBytes[i] < 0)
            return false;
    }
    return true;
}

std::optional<std::size_t> UDObjFile::HeaderStoreToMemory(ByteSpan image) const
{
    if (m_layout)
        return m_layout->HeaderStoreToMemory(image);
    const auto start = static_cast<std::size_t>(m_info.segment);
    if (start + kSegmentBytes > image.size())
        return std::nullopt;

    const Places& at = m_places;
    const auto put = [&](LayoutFlag part, std::size_t offset, const ByteWriter& fields) {
        if (m_info.layoutFlags & part)
            std::ranges::copy(fields.Data(), image.begin() + (start + offset));
    };
    put(kSegmentHasZeros, 0, ByteWriter().U16(0));
    put(kSegmentHasOffsets, kOffsetsAt,
        ByteWriter(Endian::Big).U16(at.map).U16(at.format).U16(at.block).U8(at.mapBytes));
    put(kSegmentHasRevision, kRevisionAt, ByteWriter().U8(at.major).U8(at.minor).U8(at.day).U8(at.month).U8(at.year));

    if (m_info.layoutFlags & kSegmentHasOffsets)
        return start + (m_info.layoutFlags & kSegmentHasRevision ? kSegmentBytes : kRevisionAt);
    return m_info.layoutFlags & kSegmentHasZeros ? kOffsetsAt : start;
}

// Both blocks, in their stored order.
template <typename Self, typename Visit>
void UDObjFile::VisitStoredFields(Self& self, Visit visit)
{
    const auto each = [&](auto&... values) { (visit(values), ...); };
    const auto all = [&](auto&... arrays) { (std::ranges::for_each(arrays, visit), ...); };
    std::uint8_t reserved8 = 0;
    std::uint16_t reserved16 = 0;
    std::array<std::uint8_t, 32> reservedTail{};
    auto& at = self.m_places;
    auto& info = self.m_info;

    each(reserved16, at.map, at.format, at.tvcr, at.block, at.mapBytes, at.major, at.minor, at.day, at.month, at.year);
    each(info.kind, info.id, info.classes, info.layoutFlags, info.eofCode, reserved8, info.classFlags, info.endOffset);
    each(reserved16, info.tvcrCount, reserved8, reserved16);
    each(info.segment, info.totalBytes, info.formatBytes, info.specialOffset);
    all(info.dataOffsets, info.dataBytes, info.tvcrWords, reservedTail);
}

void UDObjFile::LoadFile(CArchive& archive)
{
    db_stream::SkipVersion(archive);
    UDObjFile loaded;
    VisitStoredFields(loaded, [&](auto& value) { archive >> value; });
    const Info& info = loaded.m_info;
    db_stream::Require(info.classes <= kMostClasses && info.tvcrCount <= info.tvcrWords.size() && info.segment >= 0 &&
                       info.specialOffset >= 0);
    HeaderFromObject(loaded);
}

void UDObjFile::SaveFile(CArchive& archive) const
{
    db_stream::WriteVersion(archive);
    VisitStoredFields(*this, [&](auto value) { archive << value; });
}

void UDObjFile::SetYvrDbDate(DbDate date)
{
    m_places.year = static_cast<std::uint8_t>(date.year);
    m_places.month = static_cast<std::uint8_t>(date.month);
    m_places.day = static_cast<std::uint8_t>(date.day);
}

void UDObjFile::SetYvrDbVersion(DbVersion version)
{
    m_places.major = static_cast<std::uint8_t>(version.major);
    m_places.minor = static_cast<std::uint8_t>(version.minor);
}

void UDObjFile::RevisionInfoToLayout(UDLayout& layout) const
{
    layout.SetVersionInfo(GetYvrDbVersion());
    layout.SetDateInfo(GetYvrDbDate());
}
