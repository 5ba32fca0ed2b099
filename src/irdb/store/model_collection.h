#pragma once

#include "irdb/store/single_db.h"
#include "toolkit/file.h"

// One database image of a remote model, with single-byte setup numbers.
class DBFileSegment {
public:
    static constexpr std::size_t kLongestImage = 11000;

    bool StoreSegment_ss_NotdefinedAtAll(ByteView image, int classes, int mapBytes, int mapOffset, int blockOffset,
                                         int formatOffset);
    // Also loads the image into the segment's database.
    bool ReadFromFile(TLFile& file);
    // Answers how many bytes it wrote.
    std::optional<std::size_t> WriteToFile(TLFile& file) const;
    std::size_t GetSize() const;

    const UDSingleDB& GetDatabase() const { return m_database; }

private:
    UDObjFile::CustomLayout m_layout{};
    Bytes m_image;
    UDSingleDB m_database;
};

// The record of one remote model: its name, its classes and its database images.
class DBFileModel {
public:
    // Reads no more than the name and where the record ends.
    std::optional<CString> ReadDbName(TLFile& file);
    bool ReadDb(TLFile& file);
    bool WriteDb(TLFile& file);
    // A cable remote with the classes cable box, TV, VCR and AUX. The name has 55 characters at most.
    bool StoreModel_CABLE_YR4(const CString& name, const CString& hexPath);

    const CString& GetDbName() const { return m_name; }
    std::int64_t GetFileOffsetThis() const { return m_start; }
    std::int64_t GetFileOffsetNext() const { return m_start + m_size; }
    const std::vector<DBFileSegment>& GetSegments() const { return m_segments; }
    // False when the model has no such class.
    bool SetClassMap(int classId, std::span<const std::uint8_t, 512> map);

private:
    struct ClassDefinition {
        std::uint16_t classId;
        std::uint16_t classIndex;
        std::array<std::uint8_t, 512> map{};
    };

    bool ReadBody(TLFile& file);

    CString m_name;
    std::int64_t m_start = 0;
    std::uint32_t m_size = 0;
    std::vector<ClassDefinition> m_classes;
    std::vector<DBFileSegment> m_segments;
};

// A file of the IR code databases of several remote models, each under its name.
class DBFileCollection {
public:
    bool CreateDB(const CString& path);
    bool OpenDbFile(const CString& path);

    std::optional<CString> FindModelFirst();
    std::optional<CString> FindModelNext();
    // Makes the model of that name, in whatever case, the current one.
    bool FindModel(const CString& name);
    const DBFileModel& GetModel() const { return m_model; }
    bool AppendModel_CABLE_YR4(const CString& name, const CString& hexPath);

private:
    bool ReadHeader();
    bool WriteHeader(std::uint32_t models);

    TLFile m_file;
    DBFileModel m_model;
    std::uint32_t m_models = 0;
    std::uint32_t m_modelsPassed = 0;
    // Where the model last named begins, and the one after it.
    std::int64_t m_namedAt = 0;
    std::int64_t m_nextAt = 0;
};
