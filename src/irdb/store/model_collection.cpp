#include "irdb/store/model_collection.h"

#include "irdb/ids.h"
#include "platform/trace.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kFileTag = 0x5728;
constexpr std::uint16_t kFileVersion = 0x0101;
constexpr std::uint16_t kModelTag = 0x0201;
constexpr std::uint16_t kSegmentTag = 0x0301;

constexpr std::size_t kFileHeaderBytes = 8;
constexpr std::size_t kNameHeaderBytes = 64;
constexpr std::size_t kNameAt = 8;
constexpr std::size_t kNameBytes = 56;
constexpr std::size_t kCountsBytes = 128;
constexpr std::size_t kClassBytes = 544;
constexpr std::size_t kClassMapAt = 32;
constexpr std::size_t kSegmentHeaderBytes = 64;

std::int64_t PositionOf(TLFile& file)
{
    return file.SeekEx64(0, TLFile::Origin::Current);
}

bool SeekTo(TLFile& file, std::int64_t position)
{
    return file.SeekEx64(position, TLFile::Origin::Begin) >= 0;
}

} // namespace

bool DBFileSegment::StoreSegment_ss_NotdefinedAtAll(ByteView image, int classes, int mapBytes, int mapOffset,
                                                    int blockOffset, int formatOffset)
{
    if (image.size() > kLongestImage)
        return false;
    m_layout = {classes, mapBytes, mapOffset, blockOffset, formatOffset, 0, true};
    m_image = ToBytes(image);
    return true;
}

bool DBFileSegment::ReadFromFile(TLFile& file)
{
    const auto header = file.ReadBlock(kSegmentHeaderBytes);
    const auto image = header ? file.ReadBlock(LoadNumber<std::uint32_t>(*header, 32)) : std::nullopt;
    const auto word = [&](std::size_t offset) { return LoadNumber<std::uint16_t>(*header, offset); };
    DBFileSegment read;
    if (!image || !read.StoreSegment_ss_NotdefinedAtAll(*image, word(16), word(18), word(20), word(24), word(22)) ||
        !read.m_database.UdFromMemoryEx_Custom(*image, read.m_layout))
        return false;
    *this = std::move(read);
    return true;
}

std::optional<std::size_t> DBFileSegment::WriteToFile(TLFile& file) const
{
    ByteWriter out;
    out.U16(kSegmentTag).Fill(8).U16(2).Fill(4).U16(m_layout.classes).U16(m_layout.mapBytes);
    out.U16(m_layout.mapOffset).U16(m_layout.formatOffset).U16(m_layout.blockOffset).Fill(6).U32(m_image.size());
    out.Fill(kSegmentHeaderBytes - out.Size()).Append(m_image);
    return file.WriteExt(out.Data()) ? std::optional(out.Size()) : std::nullopt;
}

std::size_t DBFileSegment::GetSize() const
{
    return kSegmentHeaderBytes + m_image.size();
}

std::optional<CString> DBFileModel::ReadDbName(TLFile& file)
{
    const std::int64_t start = PositionOf(file);
    const auto header = file.ReadBlock(kNameHeaderBytes);
    const std::uint32_t size = header ? LoadNumber<std::uint32_t>(*header, 4) : 0;
    if (size < kNameHeaderBytes + kCountsBytes || size - kNameHeaderBytes > file.Remaining())
        return std::nullopt;
    m_start = start;
    m_size = size;
    m_name = TextUpToZero(ByteView(*header).subspan(kNameAt));
    return m_name;
}

bool DBFileModel::ReadDb(TLFile& file)
{
    DBFileModel read;
    if (!read.ReadDbName(file) || !read.ReadBody(file) || PositionOf(file) > read.GetFileOffsetNext())
        return false;
    *this = std::move(read);
    return SeekTo(file, GetFileOffsetNext());
}

bool DBFileModel::ReadBody(TLFile& file)
{
    const auto counts = file.ReadBlock(kCountsBytes);
    if (!counts)
        return false;
    for (int left = LoadNumber<std::uint16_t>(*counts, 4); left > 0; --left) {
        const auto stored = file.ReadBlock(kClassBytes);
        if (!stored)
            return false;
        m_classes.push_back({LoadNumber<std::uint16_t>(*stored, 0), LoadNumber<std::uint16_t>(*stored, 4)});
        std::copy(stored->begin() + kClassMapAt, stored->end(), m_classes.back().map.begin());
    }
    for (int left = LoadNumber<std::uint16_t>(*counts, 2); left > 0; --left)
        if (!m_segments.emplace_back().ReadFromFile(file))
            return false;
    return true;
}

bool DBFileModel::WriteDb(TLFile& file)
{
    m_start = PositionOf(file);
    m_size = kNameHeaderBytes + kCountsBytes + m_classes.size() * kClassBytes;
    for (const DBFileSegment& segment : m_segments)
        m_size += segment.GetSize();

    ByteWriter out;
    out.U16(kModelTag).U16(0).U32(m_size).Text(m_name, kNameBytes);
    out.U16(0).U16(m_segments.size()).U16(m_classes.size()).Fill(kCountsBytes - 6);
    for (const ClassDefinition& definition : m_classes)
        out.U16(definition.classId).U16(0).U16(definition.classIndex).Fill(kClassMapAt - 6).Append(definition.map);
    return file.WriteExt(out.Data()) &&
           std::ranges::all_of(m_segments, [&](const auto& segment) { return segment.WriteToFile(file).has_value(); });
}

bool DBFileModel::StoreModel_CABLE_YR4(const CString& name, const CString& hexPath)
{
    Bytes image(DBFileSegment::kLongestImage);
    const TLHexFile hexFile(TLHexFile::GetFormatType(hexPath).value_or(TLHexFile::Flavour::Plain));
    const auto length = hexFile.ReadHexFile(image, hexPath);
    if (!length || *length > image.size()) {
        Trace("Failed to reading hex file!");
        return false;
    }
    if (name.str().size() >= kNameBytes)
        return false;

    *this = {};
    m_name = name;
    m_classes = {{device_class::kCable, 0}, {device_class::kTv, 1}, {device_class::kVcr, 2}, {device_class::kAux, 3}};
    return m_segments.emplace_back().StoreSegment_ss_NotdefinedAtAll(ByteView(image).first(*length), 4, 50, 0, 200,
                                                                     208);
}

bool DBFileModel::SetClassMap(int classId, std::span<const std::uint8_t, 512> map)
{
    const auto definition = std::ranges::find(m_classes, classId, &ClassDefinition::classId);
    if (definition == m_classes.end())
        return false;
    std::ranges::copy(map, definition->map.begin());
    return true;
}

bool DBFileCollection::CreateDB(const CString& path)
{
    m_file.Close();
    return m_file.Open(path, TLFile::kCreate | TLFile::kReadWrite) && WriteHeader(0);
}

bool DBFileCollection::OpenDbFile(const CString& path)
{
    m_file.Close();
    m_models = m_modelsPassed = 0;
    return m_file.Open(path, TLFile::kReadWrite);
}

bool DBFileCollection::ReadHeader()
{
    const auto header = SeekTo(m_file, 0) ? m_file.ReadBlock(kFileHeaderBytes) : std::nullopt;
    if (!header || LoadNumber<std::uint16_t>(*header, 0) != kFileTag)
        return false;
    m_models = LoadNumber<std::uint32_t>(*header, 4);
    m_modelsPassed = 0;
    m_nextAt = kFileHeaderBytes;
    return true;
}

bool DBFileCollection::WriteHeader(std::uint32_t models)
{
    return SeekTo(m_file, 0) && m_file.WriteExt(ByteWriter().U16(kFileTag).U16(kFileVersion).U32(models).Data());
}

std::optional<CString> DBFileCollection::FindModelFirst()
{
    return ReadHeader() ? FindModelNext() : std::nullopt;
}

std::optional<CString> DBFileCollection::FindModelNext()
{
    DBFileModel model;
    if (m_modelsPassed >= m_models || !SeekTo(m_file, m_nextAt) || !model.ReadDbName(m_file))
        return std::nullopt;
    m_namedAt = model.GetFileOffsetThis();
    m_nextAt = model.GetFileOffsetNext();
    ++m_modelsPassed;
    return model.GetDbName();
}

bool DBFileCollection::FindModel(const CString& name)
{
    for (auto found = FindModelFirst(); found; found = FindModelNext())
        if (EqualsNoCase(*found, name))
            return SeekTo(m_file, m_namedAt) && m_model.ReadDb(m_file);
    return false;
}

bool DBFileCollection::AppendModel_CABLE_YR4(const CString& name, const CString& hexPath)
{
    if (!ReadHeader())
        return false;
    while (m_modelsPassed < m_models)
        if (!FindModelNext())
            return false;
    // The count is raised last, so a record that was not written whole is never read.
    return m_model.StoreModel_CABLE_YR4(name, hexPath) && SeekTo(m_file, m_nextAt) && m_model.WriteDb(m_file) &&
           WriteHeader(m_models + 1);
}
