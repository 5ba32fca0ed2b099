#include "irdb/store/multi_db.h"

#include "irdb/store/stream.h"
#include "platform/prompts.h"
#include "recorddb/ostra_db.h"

#include <algorithm>

namespace {

bool OpenDatabaseFile(COstraDb& file, const CString& path, bool writable)
{
    const bool exists = COstraDb::IsExistingFile(path);
    if (exists && file.Open(path, writable))
        return true;
    MessageBox(exists ? "File open error QZSYS.DAT" : "Unable to found QZSYS.DAT");
    return false;
}

} // namespace

CString UDMultiDB::GetDefaultPath()
{
    return COstraDb::GetModuleDirectory() + "QZSYS.DAT";
}

void UDMultiDB::InitialCreate4Dbs()
{
    DeleteAll();
    while (GetCountDB() <= kOemDatabase)
        AddDB();
}

UDSingleDB& UDMultiDB::AddDB()
{
    UDSingleDB& added = *m_databases.emplace_back(std::make_unique<UDSingleDB>());
    added.GetPtrUDObjFile().InitializeForQZ100();
    return added;
}

void UDMultiDB::SetTotalDB(int count)
{
    m_databases.resize(std::clamp(count, 0, GetCountDB()));
}

void UDMultiDB::MultiDbFromObject(const UDMultiDB& other)
{
    if (&other == this)
        return;
    DeleteAll();
    for (const auto& database : other.m_databases)
        AddDB().UdFromObject(*database);
}

DbVersion UDMultiDB::GetYvrDbVersion() const
{
    return IsDatabase(0) ? m_databases[0]->GetPtrUDObjFile().GetYvrDbVersion() : DbVersion();
}

DbDate UDMultiDB::GetYvrDbDate() const
{
    return IsDatabase(0) ? m_databases[0]->GetPtrUDObjFile().GetYvrDbDate() : DbDate();
}

LocalTime UDMultiDB::GetYvrDbDateTime() const
{
    const DbDate date = GetYvrDbDate();
    return {.year = static_cast<std::uint16_t>(2000 + date.year),
            .month = static_cast<std::uint16_t>(date.month),
            .day = static_cast<std::uint16_t>(date.day)};
}

bool UDMultiDB::IsExistingDevice(int database, int classIndex, int setupNumber) const
{
    return IsDatabase(database) && m_databases[database]->IsExistingDevice(classIndex, setupNumber);
}

std::optional<UDObjDeviceEx> UDMultiDB::FindDevice(int database, int classIndex, int setupNumber) const
{
    return IsDatabase(database) ? m_databases[database]->FindDevice(classIndex, setupNumber) : std::nullopt;
}

std::optional<UDTableClass::Gap> UDMultiDB::FindUnusedSetupNumber(int database, int classIndex) const
{
    return IsDatabase(database) ? m_databases[database]->FindUnusedSetupNumber(classIndex) : std::nullopt;
}

bool UDMultiDB::InsertDevice(int database, int classIndex, int after, const UDObjDevice& device, int setupNumber)
{
    return IsDatabase(database) && m_databases[database]->InsertDevice(classIndex, after, device, setupNumber);
}

bool UDMultiDB::InsertDeviceFromOtherClass(int database, int classIndex, const UDObjDevice& device)
{
    return IsDatabase(database) && m_databases[database]->InsertDeviceFromOtherClass(classIndex, device);
}

bool UDMultiDB::InsertDeviceFromOtherClassEx(int database, int classIndex, int after, const UDObjDevice& device,
                                             int setupNumber)
{
    return IsDatabase(database) &&
           m_databases[database]->InsertDeviceFromOtherClassEx(classIndex, after, device, setupNumber);
}

bool UDMultiDB::DeleteButtonFieldRange(int first, int last)
{
    bool all = true;
    for (int index = 0; index < std::min(GetCountDB(), kOemDatabase); ++index)
        all = m_databases[index]->DeleteButtonFieldRange(first, last) && all;
    return all;
}

UDTableClass* UDMultiDB::ClassAt(int database, int classIndex)
{
    return IsDatabase(database) ? m_databases[database]->GetPtrClassWithIndex(classIndex) : nullptr;
}

bool UDMultiDB::CopyDeviceEx(Address destination, Address source)
{
    UDTableClass* table = ClassAt(destination.database, destination.classIndex);
    auto device = FindDevice(source.database, source.classIndex, source.setupNumber);
    if (!table || !device)
        return false;
    device->SetInfoSetupNumber(destination.setupNumber);
    return table->Transact([&] {
        table->DeleteDevice(destination.setupNumber);
        return table->InsertDeviceFromOtherClass(*device);
    });
}

bool UDMultiDB::LoadFile(const CString& path)
{
    COstraDb file;
    if (!OpenDatabaseFile(file, path, false))
        return false;
    if (!file.IsExistingRecord(GetUnifiedDbName()))
        return LoadHexRecords(file);
    CMemFile stream;
    return file.ExtractFile(stream, GetUnifiedDbName()) && LoadFile(stream);
}

bool UDMultiDB::LoadHexRecords(COstraDb& file)
{
    UDMultiDB loaded;
    for (int index = 0; index < loaded.GetCountDB(); ++index) {
        if (!file.IsExistingRecord(GetHexDbName(index)))
            continue;
        CMemFile text;
        if (!file.ExtractFile(text, GetHexDbName(index)) || !loaded.m_databases[index]->UdFromFileHex16(text, index))
            return false;
    }
    // Special tables that differ are reported, and still serve their own devices.
    loaded.CompileSpecialTable();
    *this = std::move(loaded);
    return true;
}

bool UDMultiDB::LoadFile(CFile& file)
{
    try {
        UDArchive archive(file, CArchive::load);
        archive.ReadVersions();
        UDMultiDB loaded;
        loaded.DeleteAll();
        for (int left = archive.Get<std::uint16_t>(); left > 0; --left)
            loaded.AddDB().LoadFile(archive);
        *this = std::move(loaded);
        return true;
    } catch (const CArchiveException&) {
        return false;
    }
}

bool UDMultiDB::SaveFile(const CString& path) const
{
    COstraDb file;
    CMemFile stream;
    return OpenDatabaseFile(file, path, true) && SaveFile(stream) && file.AddFile(GetUnifiedDbName(), stream);
}

bool UDMultiDB::SaveFile(CFile& file) const
{
    try {
        UDArchive archive(file, CArchive::store);
        archive.WriteVersions();
        archive << static_cast<std::uint16_t>(m_databases.size());
        for (const auto& database : m_databases)
            database->SaveFile(archive);
        return true;
    } catch (const CArchiveException&) {
        return false;
    }
}

bool UDMultiDB::CompileSpecialTable(int count)
{
    if (count <= 1)
        count = std::min(GetCountDB(), kOemDatabase);
    if (!IsDatabase(count - 1))
        return false;

    const auto sharing = std::span(m_databases).first(count);
    for (int index = 0; index < count; ++index) {
        const int next = (index + 1) % count;
        if (sharing[index]->GetPtrSpecialTable().Compare(sharing[next]->GetPtrSpecialTable()) != 0) {
            MessageBox(Format("Different multi-system table [#%d-#%d]", index, next));
            return false;
        }
    }
    for (const auto& database : sharing)
        database->BuildSpecialTableCheckPoint(false);
    for (const auto& database : sharing) {
        for (const auto& other : sharing)
            if (other != database)
                database->GetPtrSpecialTable().UpdateCheckPointWithObject(other->GetPtrSpecialTable());
        database->GetPtrSpecialTable().UpdateCheckPointFinalize();
    }
    // Counting warns of a table that is too full.
    for (const auto& database : m_databases)
        database->GetPtrFormatTable().GetCountTotalFormat();
    return true;
}

bool UDMultiDB::SpecialCombin()
{
    UDTableClass* source = ClassAt(1, 6);
    UDTableClass* destination = ClassAt(0, 5);
    if (!source || !destination || !destination->MapFromObject(source->MapStoreToObject(), false, true))
        return false;

    for (int setupNumber = 2; setupNumber <= 800; ++setupNumber) {
        const auto device = source->FindDevice(setupNumber);
        if (!device)
            continue;
        if (!destination->AppendDevice(*device))
            return false;
        source->DeleteDevice(setupNumber);
    }
    m_databases[0]->GetPtrFormatTable().GetCountTotalFormat();
    m_databases[0]->OnChangedFormatTable();
    return true;
}
