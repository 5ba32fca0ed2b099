#pragma once

#include "irdb/code/code.h"
#include "irdb/code/key_map.h"

class UDMultiDB;
class UDTableSpecial;

// One setup number of one device class, opened for reading and editing. Operations named PI take a position in the
// key table, where position 0 holds the dummy code that stands for "no code"; those named MI take a map index.
class UDObjDevice {
public:
    static constexpr int kMostKeys = 255;

    UDObjDevice() = default;
    UDObjDevice(const UDObjDevice&) = default;
    UDObjDevice& operator=(const UDObjDevice&) = default;
    virtual ~UDObjDevice() = default;

    // `minimal` leaves a device that can be stored.
    void SetEmpty(bool minimal);

    int GetInfoNumOfKey() const { return m_header.keyCount; }
    bool SetInfoNumOfKey(int count);
    int GetInfoSetupNumber() const { return m_header.setupNumber; }
    void SetInfoSetupNumber(int setupNumber) { m_header.setupNumber = setupNumber; }
    int GetInfoFormatNumber() const { return m_header.formatNumber; }
    int GetInfoCarrier() const { return m_header.carrier; }
    void SetInfoCarrier(int carrier) { m_header.carrier = static_cast<std::uint16_t>(carrier); }
    int GetInfoBytesOfMap() const { return m_header.mapBytes; }
    void SetInfoBytesOfMap(int count) { m_header.mapBytes = count; }
    // The position, in its database, of the class that the device was read from.
    int GetClassIndex() const { return m_classIndex; }
    void SetClassIndex(int index) { m_classIndex = index; }

    UDObjFormat& GetPtrObjFormat() { return m_format; }
    const UDObjFormat& GetPtrObjFormat() const { return m_format; }
    UDObjMap& GetPtrObjMap() { return m_map; }
    const UDObjMap& GetPtrObjMap() const { return m_map; }
    UDObjSpecial& GetPtrObjSpecial() { return m_special; }
    const UDObjSpecial& GetPtrObjSpecial() const { return m_special; }
    bool IsTypeMultiSystemCode() const { return m_format.IsMultiSystemCode(); }

    bool PIIsDummyCode(int position) const;
    bool PISetDummy(int position);
    bool PIDeleteField(int position);
    bool PISetButtonData(int position, const UDObjData& code);
    // A key without a code comes back as a dummy: ask IsHasIRCode.
    UDObjData PIGetButtonData(int position) const;

    bool MIIsHasIRCode(int mapIndex) const { return !PIIsDummyCode(m_map.GetLogicalIndex(mapIndex)); }
    bool MISetDummy(int mapIndex);
    bool MISetButtonData(int mapIndex, const UDObjData& code);
    UDObjData MIGetButtonData(int mapIndex) const { return PIGetButtonData(m_map.GetLogicalIndex(mapIndex)); }
    // Both ends count; a `last` of -1 is the end of the map.
    void MIDeleteButtonFieldRange(int first, int last);
    int MIGetLastDataMapIndex() const;

    void DeleteAllButtons();
    void SetDummyCodeValue(const UDObjData& code);
    UDObjData GetDummyCodeValue() const;
    void SetDataInfoSystemCode(const UDObjData& code);
    void ChangeFormatFrom(const UDObjFormat& format);
    void ChangeObjSpecialFrom(const UDObjSpecial& special) { m_special = special; }
    // Drops the keys without a code at the end of the table.
    void SizeToContent();
    // A code with everything of this device but a key's data.
    UDObjData PreloadAsObjData() const;
    // The key codes, the dummy code among them, and their count; nothing else.
    void ReplaceDeviceDataFrom(const UDObjDevice& other);
    // Makes the highest code that no key holds the dummy code.
    void InvalidateDummyData();

protected:
    struct Header {
        int mapBytes = 0;
        int keyCount = 0;
        int setupNumber = 0;
        int formatNumber = 0;
        std::uint16_t carrier = 0;
        std::uint64_t dummyCode = 0;
        std::uint64_t systemCode = 0;
        // Bytes of the device file that mean nothing here and are written as they were read.
        std::array<std::uint8_t, 5> keptAfterVersion{};
        std::array<std::uint8_t, 6> keptAfterCarrier{};
    };

    bool HoldsPosition(int position) const { return position >= 0 && position < m_header.keyCount; }

    Header m_header;
    std::array<std::uint64_t, kMostKeys> m_keys{};
    UDObjFormat m_format;
    UDObjMap m_map;
    UDObjSpecial m_special;
    int m_classIndex = 0;
};

// A device with its two stored forms: the packed record of a class table, and the device file. A read that fails
// leaves the device as it was.
class UDObjDeviceEx : public UDObjDevice {
public:
    // A device taken apart, its keys packed bit to bit.
    struct PackedParts {
        UDObjMap map;
        UDObjFormat format;
        std::uint64_t systemCode = 0; // of a plain format
        UDObjSpecial special;         // of a multi-system format
        int carrier = 0;
        Bytes keyData;
    };

    UDObjDeviceEx() = default;
    explicit UDObjDeviceEx(const UDObjDevice& other) : UDObjDevice(other) {}

    void DeviceFromObject(const UDObjDevice& other) { UDObjDevice::operator=(other); }
    // Every button keeps its code, at the position that the new map gives it.
    void ChangeMapFrom(const UDObjMap& map);

    bool DeviceWriteToFile(const CString& path) const;
    bool DeviceReadFromFile(const CString& path);
    bool DeviceWriteToFileQZ01(CFile& file) const;
    // Files of version 1.0 name their format through a device of the database, and cannot be read without one.
    bool DeviceReadFromFileQZ01(CFile& file, const UDMultiDB* database);

    // `base` is the address of the special table. System data that the table lacks are added to it.
    std::optional<Bytes> DeviceStoreToCpMemory(std::size_t limit, UDTableSpecial& specials, int base,
                                               bool singleByte) const;
    bool DeviceFromCpMemory(ByteView bytes, const UDObjFormat& format, const UDObjMap& map,
                            const UDTableSpecial& specials, int base, bool singleByte);
    // The length of the record that the device would have with that many keys.
    std::optional<int> DeviceComputeDbMemoryUsed(int keyCount, const UDTableSpecial& specials, int base,
                                                 bool singleByte) const;
    int ComputeBytesOfBinDataApprox() const;

    // The Nm forms take plain formats only, the Sp forms multi-system formats only.
    bool DBReadFromMemory_Nm(const PackedParts& parts);
    bool DBReadFromMemory_Sp(const PackedParts& parts);
    std::optional<PackedParts> DBStoreToMemory_Nm(std::size_t limit) const;
    std::optional<PackedParts> DBStoreToMemory_Sp(std::size_t limit) const;
    void DBReadFromMemory_SetParam(int setupNumber, int formatNumber);

    // The address in a record, as an offset into the special table.
    static std::optional<int> GetMultiSystemAddr(int base, ByteView record, bool singleByte);
    static bool SetMultiSystemAddr(ByteSpan record, int address, int base, bool singleByte);

private:
    bool ReadVersion10(CFile& file, ByteView header, const UDMultiDB& database);
    bool ReadVersion11(CFile& file, ByteView header);
    bool ReadKeys(CFile& file, int count);
    std::optional<PackedParts> Pack(std::size_t limit) const;
    bool Unpack(const PackedParts& parts);
};
