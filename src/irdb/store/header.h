#pragma once

#include "platform/files/archive.h"

struct DbVersion {
    int major = 0;
    int minor = 0;

    friend bool operator==(const DbVersion&, const DbVersion&) = default;
};

struct DbDate {
    int year = 0; // since 2000
    int month = 0;
    int day = 0;

    friend bool operator==(const DbDate&, const DbDate&) = default;
};

// The fixed memory layout of a target remote. While one is attached to a header, it says where the tables lie and
// writes the header segment.
class UDLayout {
public:
    virtual ~UDLayout() = default;

    void SetVersionInfo(DbVersion version) { m_version = version; }
    void SetDateInfo(DbDate date) { m_date = date; }

    virtual int GetDefaultDbSize() const { return 0; }
    virtual int GetTableOffsetMap() const { return 0; }
    virtual int GetTableOffsetBlock() const { return 0; }
    virtual int GetTableOffsetFormat() const { return 0; }
    // Answers the position after the segment.
    virtual std::size_t HeaderStoreToMemory(ByteSpan /*image*/) const { return 0; }
    virtual void UpdateChecksum(ByteSpan /*image*/) const {}

protected:
    DbVersion m_version;
    DbDate m_date;
};

// The header of a single database: its version, and where its tables lie in a remote's memory image.
class UDObjFile {
public:
    static constexpr int kMostClasses = 32;

    // Describes an image that has no header segment.
    struct CustomLayout {
        int classes;
        int mapBytes;
        int mapOffset;
        int blockOffset;
        int formatOffset;
        std::uint8_t eofCode;
        bool singleByte;
    };

    struct YR5Layout {
        int maps;
        int classes;
        int tvcrCount;
        int segment;
        int mapBytes;
    };

    void Init();
    void InitializeForQZ100(DbVersion version = {});
    void InitializeFor_LG();
    void InitializeFor_YR5_Rev1();
    // False for numbers that a header cannot hold.
    bool InitializeFor_YR5_Rev2(const YR5Layout& layout);
    void ObjectFrom(const UDObjFile& other) { *this = other; }
    // All but the attached layout.
    void HeaderFromObject(const UDObjFile& other);

    // These tell the user what is wrong with an image. The first needs a header initialised for the image's layout.
    bool HeaderFromMemory(ByteView image, int dbId);
    bool HeaderFromMemoryCustom(ByteView image, const CustomLayout& layout);
    bool HeaderFromMemoryEx(ByteView image);
    // Writes the header segment and answers the position after it.
    std::optional<std::size_t> HeaderStoreToMemory(ByteSpan image) const;
    void LoadFile(CArchive& archive);
    void SaveFile(CArchive& archive) const;

    int GetTableOffsetMap() const { return m_layout ? m_layout->GetTableOffsetMap() : m_places.map; }
    int GetTableOffsetFormat() const { return m_layout ? m_layout->GetTableOffsetFormat() : m_places.format; }
    int GetTableOffsetBlock() const { return m_layout ? m_layout->GetTableOffsetBlock() : m_places.block; }
    int GetTableOffsetTVCRInfo() const { return m_places.tvcr; }
    int GetTableOffsetSpecial() const { return m_info.specialOffset; }
    int GetBytesOfMapPerClass() const { return m_places.mapBytes; }
    int GetBytesOfMapTable() const { return m_places.mapBytes * m_info.classes; }
    int GetClassMapOffset(int classIndex) const { return GetTableOffsetMap() + classIndex * m_places.mapBytes; }
    int GetClassDataOffset(int classIndex) const { return IsClass(classIndex) ? m_info.dataOffsets[classIndex] : 0; }
    int GetBytesOfDataPerClass(int classIndex) const { return IsClass(classIndex) ? m_info.dataBytes[classIndex] : 0; }
    int GetBytesOfBlockField() const { return 2 * (m_info.classes + IsUseInfo_END_DB_OnBlockTable()); }
    int GetNumOfClasses_Info() const { return m_info.classes; }
    int GetBytesOfFormatTable() const { return m_info.formatBytes; }
    int GetBytesOfYvrDb() const { return m_info.totalBytes; }
    std::span<const std::uint16_t> GetTVCRWords() const { return std::span(m_info.tvcrWords).first(m_info.tvcrCount); }
    int GetBytesOfTVCRField() const { return 2 * m_info.tvcrCount; }
    int GetSegmentOffset() const { return m_info.segment; }
    int GetEND_DBOffset() const { return m_info.endOffset; }
    int GetYvrDbID() const { return m_info.id; }
    DbDate GetYvrDbDate() const { return {m_places.year, m_places.month, m_places.day}; }
    DbVersion GetYvrDbVersion() const { return {m_places.major, m_places.minor}; }
    std::uint8_t GetEOFCodeClass() const { return m_info.eofCode; }
    std::uint8_t GetEOFCodeFormat() const { return 0; }
    bool IsSingleByteSetupNumber() const { return m_info.classFlags & kSingleByte; }
    bool IsUseInfo_END_DB_OnBlockTable() const { return m_info.classFlags & kHasEndOffset; }
    bool HasAdditionalMapTable() const { return m_info.layoutFlags & kAdditionalMap; }
    // Whether an image built with this header tells its reader this header's own offsets.
    bool StatesOwnOffsets() const { return !m_layout && (m_info.layoutFlags & kSegmentHasOffsets); }

    void SetYvrDbDate(DbDate date);
    void SetYvrDbVersion(DbVersion version);
    void SetYvrDbID(int id) { m_info.id = static_cast<std::uint16_t>(id); }
    void SetYvrDbBytes(std::size_t count) { m_info.totalBytes = static_cast<std::int32_t>(count); }
    void SetFormatTableBytes(std::size_t count) { m_info.formatBytes = static_cast<std::int32_t>(count); }
    void SetSegmentOffset(std::uint16_t offset) { m_info.segment = offset; }
    // The layout stays the caller's.
    void SetLayout(const UDLayout* layout) { m_layout = layout; }
    void RevisionInfoToLayout(UDLayout& layout) const;

private:
    enum Kind : std::uint16_t { kQZ100 = 1, kLG = 2, kYR5 = 3 };
    enum LayoutFlag : std::uint16_t {
        kSegmentHasZeros = 1,
        kSegmentHasOffsets = 2,
        kSegmentHasRevision = 4,
        kAdditionalMap = 8,
    };
    enum ClassFlag : std::uint16_t { kSingleByte = 0x0001, kHasEndOffset = 0x8000 };

    // The 16-byte layout block.
    struct Places {
        std::uint16_t map = 0;
        std::uint16_t format = 0;
        std::uint16_t tvcr = 0;
        std::uint16_t block = 0;
        std::uint8_t mapBytes = 0;
        std::uint8_t major = 0;
        std::uint8_t minor = 0;
        std::uint8_t day = 0;
        std::uint8_t month = 0;
        std::uint8_t year = 0;
    };

    // The 388-byte header block.
    struct Info {
        std::uint16_t kind = 0;
        std::uint16_t id = 0;
        std::uint16_t classes = 0;
        std::uint16_t layoutFlags = 0;
        std::uint8_t eofCode = 0xFF;
        std::uint16_t classFlags = 0;
        std::uint16_t endOffset = 0;
        std::uint8_t tvcrCount = 0;
        std::int32_t segment = 0;
        std::int32_t totalBytes = 0;
        std::int32_t formatBytes = 0;
        std::int32_t specialOffset = 0;
        std::array<std::int32_t, kMostClasses> dataOffsets{};
        std::array<std::int32_t, kMostClasses> dataBytes{};
        std::array<std::uint16_t, 32> tvcrWords{};
    };

    static bool IsClass(int classIndex) { return classIndex >= 0 && classIndex < kMostClasses; }
    // Lays the maps, the TVCR words, the block table and the format table out one after another.
    void Initialize(const Info& info, int mapOffset, int mapBytes, int maps);
    bool ReadBlockTable(ByteView image);
    bool MeasureClasses(ByteView image);
    template <typename Self, typename Visit>
    static void VisitStoredFields(Self& self, Visit visit);

    Places m_places;
    Info m_info;
    const UDLayout* m_layout = nullptr;
};
