/*
 * Keeps the devices of one class as a single block of packed records and finds, inserts, renumbers
 * and deletes them there. No index exists: RecordAt reads one record, and searches walk from the
 * front until the end code or bytes that form no record. Records depend on a format table and a
 * special table that the class only points to, so storing a device can change those too. Changes
 * that may fail halfway run inside Transact, which puts all three tables back. An offset found
 * earlier holds only until the bytes before it change in length.
 */
#include "irdb/store/class_table.h"

#include "irdb/store/format_table.h"
#include "irdb/store/record.h"
#include "irdb/store/special_table.h"
#include "irdb/store/stream.h"
#include "platform/trace.h"

#include <algorithm>
#include <utility>

namespace {

bool Fail(const CString& code)
{
    return TraceFailure("Error detected (TC:" + code + ")");
}

} // namespace

// Both tables are kept by pointer and must outlive this object, which also writes to them.
UDTableClass::UDTableClass(UDTableFormat& formats, UDTableSpecial& specials, std::uint8_t eofCode, bool singleByte,
                           int classIndex)
    : m_formats(&formats), m_specials(&specials), m_eofCode(eofCode), m_singleByte(singleByte), m_classIndex(classIndex)
{
}

std::optional<UDTableClass::Record> UDTableClass::RecordAt(std::size_t offset) const
{
    const auto bytes = UDTCompute::FirstRecord(ByteView(m_data).subspan(offset), m_singleByte);
    // The end code counts only as the first byte of a record; the same value further inside is
    // plain data.
    if (!bytes || bytes->front() == m_eofCode)
        return std::nullopt;
    return Record{offset, bytes->size(), UDTCompute::GetSetupNumber(*bytes, m_singleByte)};
}

std::optional<UDTableClass::Record> UDTableClass::FindRecord(int setupNumber) const
{
    auto record = RecordAt(0);
    // If a setup number occurs twice, the record nearer the front is found.
    while (record && record->setupNumber != setupNumber)
        record = RecordAt(record->End());
    return record;
}

std::vector<UDTableClass::Record> UDTableClass::Records() const
{
    std::vector<Record> records;
    for (auto record = RecordAt(0); record; record = RecordAt(record->End()))
        records.push_back(*record);
    return records;
}

std::vector<UDTableClass::Record> UDTableClass::MultiSystemRecords() const
{
    std::vector<Record> records = Records();
    std::erase_if(records, [&](const Record& record) { return !HasAddress(record); });
    return records;
}

std::size_t UDTableClass::EndOfRecords() const
{
    // Ends up at the end code, or behind the last record when there is none, which is where
    // AppendDevice inserts.
    std::size_t end = 0;
    while (const auto record = RecordAt(end))
        end = record->End();
    return end;
}

int UDTableClass::FormatNumberOf(const Record& record) const
{
    return BytesOf(record)[UDTCompute::GetLocalOffsetFormat(m_singleByte)];
}

bool UDTableClass::HasAddress(const Record& record) const
{
    // The format is asked first because the address is looked for only in records of multi-system
    // formats.
    return m_formats->IsFormatNumberMultiSystemCode(FormatNumberOf(record)) &&
           UDObjDeviceEx::GetMultiSystemAddr(m_base, BytesOf(record), m_singleByte);
}

std::optional<UDObjDeviceEx> UDTableClass::Decode(const Record& record) const
{
    const auto format = m_formats->FindFormatAsObjFormat(FormatNumberOf(record));
    UDObjDeviceEx device;
    if (!format || !device.DeviceFromCpMemory(BytesOf(record), *format, m_map, *m_specials, m_base, m_singleByte))
        return std::nullopt;
    device.SetClassIndex(m_classIndex);
    return device;
}

bool UDTableClass::ReadDataFromMemory(ByteView records, int base)
{
    if (records.size() > kCapacity || base < 0 || base > 0x10000)
        return false;
    // The new bytes are put in place before they are checked, because EndOfRecords walks m_data.
    // The former ones are kept to be put back.
    Bytes former = std::exchange(m_data, ToBytes(records));
    // Accepts records that fill the block exactly or stop at the end code. Any other stop means
    // that a record could not be read there.
    if (const std::size_t end = EndOfRecords(); end < m_data.size() && m_data[end] != m_eofCode) {
        m_data = std::move(former);
        return false;
    }
    m_base = base;
    return true;
}

void UDTableClass::ClassTableFromObject(const UDTableClass& other)
{
    // The table pointers and the class index stay as they are, so the copied format numbers are
    // now looked up in this object's format table.
    m_map = other.m_map;
    m_data = other.m_data;
    m_base = other.m_base;
    m_eofCode = other.m_eofCode;
    m_singleByte = other.m_singleByte;
}

ByteView UDTableClass::StoreDataAsMemory(int newBase)
{
    // A negative base leaves the addresses untouched. The view that is returned points into m_data
    // and is valid only until the table changes.
    if (newBase >= 0) {
        for (const Record& record : MultiSystemRecords())
            UDTCompute::SetUpdateMultiSystemAddr(BytesOf(record), m_base, newBase, m_singleByte);
        // Set only after the loop, which needs the old base both to recognise records with an
        // address and to convert them.
        m_base = newBase;
    }
    return m_data;
}

void UDTableClass::AppendClass(const UDTableClass& other)
{
    // Numbers that are already here keep their device. The others are added in ascending order,
    // and one that cannot be stored is skipped without an answer to the caller.
    for (const int setupNumber : other.GetSetupNumbers())
        if (const auto device = IsExistingDevice(setupNumber) ? std::nullopt : other.FindDevice(setupNumber))
            AppendDevice(*device);
}

void UDTableClass::LoadFile(CArchive& archive)
{
    // Everything is read into a separate table, which replaces this one only when its records have
    // been accepted.
    UDTableClass loaded(*m_formats, *m_specials, m_eofCode, m_singleByte, m_classIndex);
    db_stream::SkipVersion(archive);
    loaded.m_map.LoadFile(archive);
    const auto base = archive.Get<std::int32_t>();
    // The end code and the width of the setup number must be known before the records are read,
    // since checking them depends on both.
    archive >> loaded.m_eofCode;
    loaded.m_singleByte = archive.Get<std::uint8_t>() != 0;
    archive >> loaded.m_classIndex;
    db_stream::Require(loaded.ReadDataFromMemory(db_stream::ReadCounted(archive), base));
    *this = std::move(loaded);
}

void UDTableClass::SaveFile(CArchive& archive) const
{
    db_stream::WriteVersion(archive);
    m_map.SaveFile(archive);
    // The order of the fields is the one in which LoadFile takes them back.
    archive << m_base << m_eofCode << static_cast<std::uint8_t>(m_singleByte) << m_classIndex;
    db_stream::WriteCounted(archive, m_data);
}

std::optional<std::size_t> UDTableClass::FindClassEOF(ByteView data, std::uint8_t eofCode, bool singleByte)
{
    if (!singleByte && eofCode == 0)
        return std::nullopt;
    // Moves by whole records, so that a data byte equal to the end code is not taken for the end.
    for (std::size_t offset = 0; offset < data.size();) {
        // A first setup number of one byte may well equal the code.
        if (data[offset] == eofCode && (offset > 0 || !singleByte))
            return offset;
        const auto record = UDTCompute::FirstRecord(data.subspan(offset), singleByte);
        if (!record)
            break;
        offset += record->size();
    }
    return std::nullopt;
}

bool UDTableClass::MapFromObject(const UDObjMap& map, bool refuse, bool sameLength)
{
    // The records are not encoded anew for the new map; `sameLength` turns down one whose data has
    // another length.
    if (refuse || (sameLength && map.GetBytesOfMapData() != m_map.GetBytesOfMapData()))
        return false;
    m_map = map;
    return true;
}

std::optional<UDObjDeviceEx> UDTableClass::FindDevice(int setupNumber) const
{
    const auto record = FindRecord(setupNumber);
    return record ? Decode(*record) : std::nullopt;
}

std::vector<int> UDTableClass::GetSetupNumbers() const
{
    // The set sorts the numbers and drops duplicates. The search for a gap relies on both.
    std::set<int> numbers;
    for (const Record& record : Records())
        numbers.insert(record.setupNumber);
    return {numbers.begin(), numbers.end()};
}

std::optional<int> UDTableClass::w_NavSetupNumber(int from, bool backwards) const
{
    const auto precedes = [&](int left, int right) { return backwards ? left > right : left < right; };
    std::optional<int> nearest;
    // Records need not be in order, so all are looked at. With 5, 9 and 2 stored, going on from 4
    // gives 5, and going backwards gives 2.
    for (const Record& record : Records())
        if (precedes(from, record.setupNumber) && (!nearest || precedes(record.setupNumber, *nearest)))
            nearest = record.setupNumber;
    return nearest;
}

std::optional<UDTableClass::Gap> UDTableClass::FindUnusedSetupNumber() const
{
    const std::vector<int> numbers = GetSetupNumbers();
    if (numbers.empty())
        return std::nullopt;
    // The numbers 1, 2, 5 give a gap after 2, with 3 as the free number; 5, 6 give 7. Free numbers
    // below the first one are not considered.
    const auto beforeGap = std::ranges::adjacent_find(numbers, [](int number, int next) { return number + 1 < next; });
    const int lastUsed = beforeGap != numbers.end() ? *beforeGap : numbers.back();
    return Gap{lastUsed, lastUsed + 1};
}

bool UDTableClass::Transact(const std::function<bool()>& changes)
{
    // Full copies of the three tables are taken before the changes run. An answer of false brings
    // them back, so a change may give up at any step without cleaning up after itself.
    UDTableClass table = *this;
    UDTableFormat formats = *m_formats;
    UDTableSpecial specials = *m_specials;
    if (changes())
        return true;
    *this = std::move(table);
    *m_formats = std::move(formats);
    *m_specials = std::move(specials);
    return false;
}

bool UDTableClass::w_InsertDevice(std::size_t position, UDObjDeviceEx device, std::size_t replaced)
{
    return Transact([&] {
        auto format = m_formats->FindSameFormat(device.GetPtrObjFormat());
        // A new format is looked up again after it is appended, so that the device gets the format
        // as the table holds it.
        if (!format && m_formats->AppendFormat(device.GetPtrObjFormat()))
            format = m_formats->FindSameFormat(device.GetPtrObjFormat());
        if (!format)
            return Fail("WID-3");
        device.ChangeFormatFrom(*format);

        const auto record = device.DeviceStoreToCpMemory(kCapacity, *m_specials, m_base, m_singleByte);
        // A record that begins with the end code would be read as the end of the table and hide
        // itself and all records after it.
        if (!record || record->front() == m_eofCode)
            return Fail("WID-4");
        // Replacing is erasing and inserting at the same place: position 40 with 12 bytes replaced
        // removes bytes 40 to 51, and the new record starts at 40, whatever its length.
        const auto place = m_data.erase(m_data.begin() + position, m_data.begin() + (position + replaced));
        m_data.insert(place, record->begin(), record->end());
        // The size is known only after the insertion; a table that has grown too large is undone
        // by Transact.
        return m_data.size() <= kCapacity;
    });
}

bool UDTableClass::InsertDevice(int after, const UDObjDevice& device, int setupNumber)
{
    if (IsExistingDevice(setupNumber))
        return Fail(Format("ID1:%d", setupNumber));
    // Zero stands for the front of the table, as an empty record ends at offset 0.
    const auto anchor = after == 0 ? Record{} : FindRecord(after);
    if (!anchor)
        return Fail("ID-2");
    // Works on a copy, so the caller's device keeps its own number.
    UDObjDeviceEx renumbered(device);
    renumbered.SetInfoSetupNumber(setupNumber);
    return w_InsertDevice(anchor->End(), renumbered);
}

bool UDTableClass::AppendDevice(const UDObjDevice& device)
{
    if (IsExistingDevice(device.GetInfoSetupNumber()))
        return Fail(Format("ID1:%d", device.GetInfoSetupNumber()));
    return w_InsertDevice(EndOfRecords(), UDObjDeviceEx(device));
}

bool UDTableClass::InsertDeviceFromOtherClass(const UDObjDevice& device)
{
    const int setupNumber = device.GetInfoSetupNumber();
    // Puts the device behind the next lower number: with 3 and 8 stored, 5 goes after 3. Without a
    // lower number it goes to the front, so a sorted table stays sorted.
    return InsertDeviceFromOtherClassEx(NavFindPrevSetupNumber(setupNumber).value_or(0), device, setupNumber);
}

bool UDTableClass::InsertDeviceFromOtherClassEx(int after, const UDObjDevice& device, int setupNumber)
{
    UDObjDeviceEx remapped(device);
    // All records of a class are decoded with its one map, so a device that comes with another has
    // to be converted before it is stored.
    remapped.ChangeMapFrom(m_map);
    return InsertDevice(after, remapped, setupNumber);
}

bool UDTableClass::ReplaceDeviceDataFrom(const UDObjDevice& device, bool whole)
{
    const auto record = FindRecord(device.GetInfoSetupNumber());
    auto stored = record ? Decode(*record) : std::nullopt;
    if (!stored)
        return false;
    if (whole)
        stored->DeviceFromObject(device);
    else
        stored->ReplaceDeviceDataFrom(device);
    // Stores the device at the offset of its old record, so its place among the others does not
    // change even if its length does.
    return w_InsertDevice(record->offset, *stored, record->size);
}

bool UDTableClass::ChangeSetupNumberRecord(int oldNumber, int newNumber)
{
    const auto record = FindRecord(oldNumber);
    if (!record || !UDTCompute::IsSetupNumber(newNumber, m_singleByte) ||
        (newNumber != oldNumber && IsExistingDevice(newNumber)))
        return false;
    return Transact([&] {
        const ByteSpan bytes = BytesOf(*record);
        // The length flag is read before the number is written and set again afterwards, so that
        // renumbering cannot change it.
        const bool isLong = UDTCompute::GetSetupNumberFlag255Bytes(bytes, m_singleByte);
        UDTCompute::SetSetupNumber(bytes, newNumber, m_singleByte);
        UDTCompute::SetSetupNumberFlag255Bytes(bytes, isLong, m_singleByte);
        // The new number can turn the first byte into the end code, which would cut the table off
        // here; the change is then undone.
        return bytes.front() != m_eofCode;
    });
}

bool UDTableClass::DeleteDevice(int setupNumber)
{
    const auto record = FindRecord(setupNumber);
    // Only the record goes; the format and the special data that it used stay in their tables.
    if (record)
        m_data.erase(m_data.begin() + record->offset, m_data.begin() + record->End());
    return record.has_value();
}

void UDTableClass::DeleteExistingDevicesReange(int first, int last)
{
    // The list is made before the first deletion. Its offsets go stale as records vanish, so each
    // device is deleted by its number.
    for (const Record& record : Records())
        if (record.setupNumber >= first && record.setupNumber <= last)
            DeleteDevice(record.setupNumber);
}

bool UDTableClass::DeleteButtonFieldRange(int first, int last)
{
    return Transact([&] {
        // Records can change length, so they are all encoded into a new block and the old one is
        // replaced at the end. One device that cannot be decoded or stored undoes the whole
        // change.
        ByteWriter rebuilt;
        for (const Record& record : Records()) {
            auto device = Decode(record);
            if (!device)
                return false;
            device->MIDeleteButtonFieldRange(first, last);
            const auto bytes = device->DeviceStoreToCpMemory(kCapacity, *m_specials, m_base, m_singleByte);
            if (!bytes)
                return false;
            rebuilt.Append(*bytes);
        }
        return ReadDataFromMemory(rebuilt.Data(), m_base);
    });
}

std::optional<int> UDTableClass::GetMultiSystemAddr(int setupNumber) const
{
    const auto record = FindRecord(setupNumber);
    if (!record || !HasAddress(*record))
        return std::nullopt;
    return UDObjDeviceEx::GetMultiSystemAddr(m_base, BytesOf(*record), m_singleByte);
}

bool UDTableClass::SetMultiSystemAddr(int setupNumber, int localOffset)
{
    const auto record = FindRecord(setupNumber);
    return record && HasAddress(*record) &&
           UDObjDeviceEx::SetMultiSystemAddr(BytesOf(*record), localOffset, m_base, m_singleByte);
}

std::vector<int> UDTableClass::FindSetupNumbersByMultiSystemAddr(int address) const
{
    std::vector<int> numbers;
    for (const Record& record : MultiSystemRecords())
        if (UDTCompute::GetMultiSystemAddr(BytesOf(record), m_singleByte) == address)
            numbers.push_back(record.setupNumber);
    return numbers;
}

void UDTableClass::UpdateCheckPointForSpecialTable(UDTableSpecial& specials) const
{
    for (const Record& record : MultiSystemRecords())
        specials.UpdateCheckPointFieldAddr(UDTCompute::GetMultiSystemAddr(BytesOf(record), m_singleByte), m_base);
}
