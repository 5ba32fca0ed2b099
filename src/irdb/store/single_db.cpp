#include "irdb/store/single_db.h"

#include "irdb/store/stream.h"
#include "platform/trace.h"

#include <algorithm>

UDTableClass& UDSingleDB::AddClass()
{
    return m_classes.emplace_back(*m_formats, *m_specials, m_header.GetEOFCodeClass(),
                                  m_header.IsSingleByteSetupNumber(), GetCountClass());
}

void UDSingleDB::EmptyObject()
{
    m_classes.clear();
    m_header.Init();
}

void UDSingleDB::UdPreBuild()
{
    m_classes.clear();
    while (GetCountClass() < m_header.GetNumOfClasses_Info())
        AddClass();
}

void UDSingleDB::UdFromObject(const UDSingleDB& other)
{
    UDSingleDB copy;
    copy.m_header.HeaderFromObject(other.m_header);
    *copy.m_formats = *other.m_formats;
    *copy.m_specials = *other.m_specials;
    for (const UDTableClass& table : other.m_classes)
        copy.AddClass().ClassTableFromObject(table);
    *this = std::move(copy);
}

void UDSingleDB::LoadFile(CArchive& archive)
{
    UDSingleDB loaded;
    db_stream::SkipVersion(archive);
    loaded.m_header.LoadFile(archive);
    loaded.m_formats->LoadFile(archive);
    loaded.m_specials->LoadFile(archive);
    const int classes = archive.Get<std::uint16_t>();
    db_stream::Require(classes <= UDObjFile::kMostClasses);
    while (loaded.GetCountClass() < classes)
        loaded.AddClass().LoadFile(archive);
    *this = std::move(loaded);
}

void UDSingleDB::SaveFile(CArchive& archive) const
{
    db_stream::WriteVersion(archive);
    m_header.SaveFile(archive);
    m_formats->SaveFile(archive);
    m_specials->SaveFile(archive);
    archive << static_cast<std::uint16_t>(m_classes.size());
    for (const UDTableClass& table : m_classes)
        table.SaveFile(archive);
}

bool UDSingleDB::IsExistingDevice(int classIndex, int setupNumber) const
{
    return IsClass(classIndex) && m_classes[classIndex].IsExistingDevice(setupNumber);
}

std::optional<UDObjDeviceEx> UDSingleDB::FindDevice(int classIndex, int setupNumber) const
{
    return IsClass(classIndex) ? m_classes[classIndex].FindDevice(setupNumber) : std::nullopt;
}

std::optional<UDTableClass::Gap> UDSingleDB::FindUnusedSetupNumber(int classIndex) const
{
    return IsClass(classIndex) ? m_classes[classIndex].FindUnusedSetupNumber() : std::nullopt;
}

bool UDSingleDB::InsertDevice(int classIndex, int after, const UDObjDevice& device, int setupNumber)
{
    return IsClass(classIndex) && m_classes[classIndex].InsertDevice(after, device, setupNumber);
}

bool UDSingleDB::InsertDeviceFromOtherClass(int classIndex, const UDObjDevice& device)
{
    return IsClass(classIndex) && m_classes[classIndex].InsertDeviceFromOtherClass(device);
}

bool UDSingleDB::InsertDeviceFromOtherClassEx(int classIndex, int after, const UDObjDevice& device, int setupNumber)
{
    if (!IsClass(classIndex)) {
        Trace("Error detected (UD:IDFOCE)");
        return false;
    }
    return m_classes[classIndex].InsertDeviceFromOtherClassEx(after, device, setupNumber);
}

bool UDSingleDB::ChangeSetupNumberRecord(int classIndex, int oldNumber, int newNumber)
{
    return IsClass(classIndex) && m_classes[classIndex].ChangeSetupNumberRecord(oldNumber, newNumber);
}

bool UDSingleDB::DeleteAllDevicesOnTheClass(int classIndex)
{
    if (IsClass(classIndex))
        m_classes[classIndex].DeleteExistingDevices();
    return IsClass(classIndex);
}

std::optional<int> UDSingleDB::NavFindFirstSetupNumber(int classIndex) const
{
    return IsClass(classIndex) ? m_classes[classIndex].NavFindFirstSetupNumber() : std::nullopt;
}

std::optional<int> UDSingleDB::NavFindNextSetupNumber(int from, int classIndex) const
{
    return IsClass(classIndex) ? m_classes[classIndex].NavFindNextSetupNumber(from) : std::nullopt;
}

std::optional<int> UDSingleDB::NavFindPrevSetupNumber(int from, int classIndex) const
{
    return IsClass(classIndex) ? m_classes[classIndex].NavFindPrevSetupNumber(from) : std::nullopt;
}

std::optional<int> UDSingleDB::NavFindLastSetupNumber(int classIndex) const
{
    return IsClass(classIndex) ? m_classes[classIndex].NavFindLastSetupNumber() : std::nullopt;
}

bool UDSingleDB::KeyMapRebuild(int classIndex)
{
    if (!IsClass(classIndex))
        return false;
    UDObjMap map = m_classes[classIndex].MapStoreToObject();
    map.ReBuildFor_QZ1_LcdFirst();
    return m_classes[classIndex].MapFromObject(map);
}

bool UDSingleDB::DeleteButtonFieldRange(int first, int last)
{
    bool all = true;
    for (UDTableClass& table : m_classes)
        all = table.DeleteButtonFieldRange(first, last) && all;
    return all;
}

void UDSingleDB::DeleteAllClassesDeviceRange(int firstSetupNumber, int lastSetupNumber)
{
    for (UDTableClass& table : m_classes)
        table.DeleteExistingDevicesReange(firstSetupNumber, lastSetupNumber);
}

void UDSingleDB::BuildSpecialTableCheckPoint(bool finalize)
{
    for (const UDTableClass& table : m_classes)
        table.UpdateCheckPointForSpecialTable(*m_specials);
    if (finalize)
        m_specials->UpdateCheckPointFinalize();
}

std::vector<UDObjSpecial> UDSingleDB::CollectUsedSystemData() const
{
    std::vector<UDObjSpecial> used;
    for (const UDTableClass& table : m_classes)
        for (const int setupNumber : table.GetSetupNumbers())
            if (const auto offset = table.GetMultiSystemAddr(setupNumber))
                if (auto entry = m_specials->StoreToObjSpecialWithLocalOffset(*offset))
                    used.push_back(std::move(*entry));
    return used;
}

void UDSingleDB::OnDeletingMultiSystem(UDTableSpecial::Field entry)
{
    for (UDTableClass& table : m_classes)
        for (const int setupNumber : table.GetSetupNumbers())
            if (const auto offset = table.GetMultiSystemAddr(setupNumber); offset > static_cast<int>(entry.address))
                table.SetMultiSystemAddr(setupNumber, *offset - static_cast<int>(entry.size));
}

int UDSingleDB::DeleteUnusedMultiSystemData()
{
    const std::vector<UDObjSpecial> used = CollectUsedSystemData();
    const int before = m_specials->GetCount();
    for (int index = 0; index < m_specials->GetCount();) {
        const UDObjSpecial entry = *m_specials->GetObjSpecialByIndex(index);
        const UDTableSpecial::Field field = *m_specials->GetFieldInfo(index);
        const bool isUsed = std::ranges::any_of(used, [&](const auto& data) { return data.CompareObj(entry) == 0; });
        if (!isUsed && m_specials->DeleteField(index))
            OnDeletingMultiSystem(field);
        else
            ++index;
    }
    const int deleted = before - m_specials->GetCount();
    Trace(Format("Deleted number of multisystem: %d from total= %d\n", deleted, before));
    return deleted;
}
