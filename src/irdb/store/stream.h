#pragma once

#include "platform/files/archive.h"

// The stream that holds a whole multi-database. It opens with three version words, which no reader tests.
class UDArchive : public CArchive {
public:
    using CArchive::CArchive;

    void ReadVersions() { *this >> m_versions[0] >> m_versions[1] >> m_versions[2]; }
    void WriteVersions() { *this << m_versions[0] << m_versions[1] << m_versions[2]; }

private:
    std::array<std::uint16_t, 3> m_versions{16, 32, 1};
};

// What all objects in that stream have in common.
namespace db_stream {

inline void WriteVersion(CArchive& archive)
{
    archive << std::uint16_t{16};
}

inline void SkipVersion(CArchive& archive)
{
    archive.Get<std::uint16_t>();
}

inline void Require(bool sound)
{
    if (!sound)
        throw CArchiveException(CArchiveException::badData);
}

inline void WriteCounted(CArchive& archive, ByteView bytes)
{
    archive << static_cast<std::uint32_t>(bytes.size());
    archive.Write(bytes);
}

inline Bytes ReadCounted(CArchive& archive)
{
    return archive.ReadBlock(archive.Get<std::uint32_t>());
}

} // namespace db_stream
