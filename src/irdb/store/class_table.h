#pragma once

#include "irdb/code/device.h"

#include <functional>

class UDTableFormat;

// The device records of one device class, packed as they stand in a remote's memory, in the order of their insertion.
// A change that fails leaves the table, and the format and special tables of its database, as they were.
class UDTableClass {
public:
    static constexpr std::size_t kCapacity = 64000;

    struct Gap {
        int lastUsed;
        int firstFree;
    };

    // The two tables are those of the database, and must outlive this one.
    UDTableClass(UDTableFormat& formats, UDTableSpecial& specials, std::uint8_t eofCode, bool singleByte,
                 int classIndex);

    void DeleteExistingDevices() { m_data.clear(); }
    // `base` is the address of the special table that the records' multi-system addresses were computed with.
    bool ReadDataFromMemory(ByteView records, int base);
    void ClassTableFromObject(const UDTableClass& other);
    // Moves the multi-system addresses to the new base first, unless that is -1.
    ByteView StoreDataAsMemory(int newBase);
    std::size_t GetBytesOfData() const { return m_data.size(); }
    // Takes over those devices of the other table whose setup numbers are free here.
    void AppendClass(const UDTableClass& other);
    void LoadFile(CArchive& archive);
    void SaveFile(CArchive& archive) const;
    // The length of the records that the data begin with.
    static std::optional<std::size_t> FindClassEOF(ByteView data, std::uint8_t eofCode, bool singleByte);

    bool MapFromObject(const UDObjMap& map, bool refuse = false, bool sameLength = false);
    bool MapFromMemory(ByteView entries) { return m_map.MapFromMemory(entries); }
    const UDObjMap& MapStoreToObject() const { return m_map; }
    ByteView MapStoreToMemory() const { return m_map.GetMapData(); }

    bool IsExistingDevice(int setupNumber) const { return FindRecord(setupNumber).has_value(); }
    std::optional<UDObjDeviceEx> FindDevice(int setupNumber) const;
    // In ascending order.
    std::vector<int> GetSetupNumbers() const;
    std::optional<int> NavFindFirstSetupNumber() const { return NavFindNextSetupNumber(-1); }
    std::optional<int> NavFindNextSetupNumber(int from) const { return w_NavSetupNumber(from, false); }
    std::optional<int> NavFindPrevSetupNumber(int from) const { return w_NavSetupNumber(from, true); }
    std::optional<int> NavFindLastSetupNumber() const { return NavFindPrevSetupNumber(5000); }
    // The first free number after a used one.
    std::optional<Gap> FindUnusedSetupNumber() const;

    // `after` is the setup number of the record that the new one follows; 0 puts it first.
    bool InsertDevice(int after, const UDObjDevice& device, int setupNumber);
    bool AppendDevice(const UDObjDevice& device);
    // These two lay the keys out by this table's map first.
    bool InsertDeviceFromOtherClass(const UDObjDevice& device);
    bool InsertDeviceFromOtherClassEx(int after, const UDObjDevice& device, int setupNumber);
    // Replaces the whole device of that setup number, or only its keys.
    bool ReplaceDeviceDataFrom(const UDObjDevice& device, bool whole);
    bool ChangeSetupNumberRecord(int oldNumber, int newNumber);
    bool DeleteDevice(int setupNumber);
    void DeleteExistingDevicesReange(int first, int last);
    // Takes the codes of those map indexes from every device.
    bool DeleteButtonFieldRange(int first, int last);
    // Runs the changes, and undoes them all unless they answer true.
    bool Transact(const std::function<bool()>& changes);

    // Offsets into the special table; only a record of a multi-system format has one.
    std::optional<int> GetMultiSystemAddr(int setupNumber) const;
    bool SetMultiSystemAddr(int setupNumber, int localOffset);
    // Takes an address as the records hold it.
    std::vector<int> FindSetupNumbersByMultiSystemAddr(int address) const;
    void UpdateCheckPointForSpecialTable(UDTableSpecial& specials) const;

private:
    struct Record {
        std::size_t offset;
        std::size_t size;
        int setupNumber;

        std::size_t End() const { return offset + size; }
    };

    // Nothing at the end of the records.
    std::optional<Record> RecordAt(std::size_t offset) const;
    std::optional<Record> FindRecord(int setupNumber) const;
    std::vector<Record> Records() const;
    std::vector<Record> MultiSystemRecords() const;
    std::size_t EndOfRecords() const;
    bool HasAddress(const Record& record) const;
    ByteView BytesOf(const Record& record) const { return ByteView(m_data).subspan(record.offset, record.size); }
    ByteSpan BytesOf(const Record& record) { return ByteSpan(m_data).subspan(record.offset, record.size); }
    int FormatNumberOf(const Record& record) const;
    std::optional<UDObjDeviceEx> Decode(const Record& record) const;
    std::optional<int> w_NavSetupNumber(int from, bool backwards) const;
    // Puts the device's record in the place of `replaced` bytes.
    bool w_InsertDevice(std::size_t position, UDObjDeviceEx device, std::size_t replaced = 0);

    UDTableFormat* m_formats;
    UDTableSpecial* m_specials;
    UDObjMap m_map;
    Bytes m_data;
    int m_base = 0;
    std::uint8_t m_eofCode;
    bool m_singleByte;
    int m_classIndex;
};
