/*
 * Gives access to the power and inputs metadata managers of a device and to the records inside
 * them. A manager handle knows its file and device id, and a record handle adds a record id to a
 * manager handle, so a lookup runs from file to device to manager to record on each call. The
 * shared manager code picks one of the two managers through IsPowerMetadata(). Indexes follow the
 * order of the manager's added list, while some records are fetched by fixed ids instead.
 */
#include "remotefile/gen2/handles/metadata.h"

#include "remotefile/gen2/handles/connector.h"

using Manager = R2VZObjMetadataManager;
using Metadata = R2VZObjMetadata;

namespace {

// The place in the added list is what makes a record the power-on or the power-off one. Swapping
// the two exchanges their roles, and deleting the first turns the second into power-on.
constexpr int kPowerOnIndex = 0;
constexpr int kPowerOffIndex = 1;

} // namespace

R2VZObjMetadataManager* R2DKLMetadataMgrComm::Record() const
{
    R2VZObjDevice* device = R2DKLConnector::GetPtrVZObjDevice(GetParentDevice());
    if (!device)
        return nullptr;
    // Points into the device record, so use the pointer at once and don't keep it across changes
    // to the device list.
    return IsPowerMetadata() ? &device->power : &device->inputs;
}

R2DKLDevice R2DKLMetadataMgrComm::GetParentDevice() const
{
    return {m_file, m_deviceId};
}

void R2DKLMetadataMgrComm::Initialize() const
{
    if (Manager* manager = Record())
        *manager = Manager();
}

int R2DKLMetadataMgrComm::GetInterstepDelay() const
{
    return field::Get(Record(), &Manager::interstepDelay);
}

void R2DKLMetadataMgrComm::SetInterstepDelay(int milliseconds) const
{
    field::SetSaturated(Record(), &Manager::interstepDelay, milliseconds);
}

CString R2DKLMetadataMgrComm::GetVariableName() const
{
    return field::Get(Record(), &Manager::variableName);
}

void R2DKLMetadataMgrComm::SetVariableName(const CString& name) const
{
    field::Set(Record(), &Manager::variableName, name);
}

int R2DKLMetadataMgrComm::GetCount() const
{
    const Manager* manager = Record();
    return manager ? static_cast<int>(manager->added.size()) : 0;
}

std::vector<R2DKLMetadata> R2DKLMetadataMgrComm::GetRecords() const
{
    std::vector<R2DKLMetadata> records;
    // Passes false so that listing the records can't add one.
    for (int index = 0; index < GetCount(); ++index)
        records.push_back(GetMetadataEx(index, false));
    return records;
}

R2DKLMetadata R2DKLMetadataMgrComm::AddMetadata() const
{
    Manager* manager = Record();
    const Metadata* record = manager ? manager->Add() : nullptr;
    return record ? R2DKLMetadata(*this, record->id) : R2DKLMetadata();
}

bool R2DKLMetadataMgrComm::FindMetadata(R2DKLMetadata& record, const CString& name) const
{
    const auto records = GetRecords();
    // The comparison is on the exact name, and the first match in list order wins. The result
    // points into records, which therefore must live until BindFound is done.
    const auto* found = FindRecord(records, [&](const R2DKLMetadata& other) { return other.GetName() == name; });
    return found && BindFound(record, *found);
}

R2DKLMetadata R2DKLMetadataMgrComm::GetMetadataByID(int id) const
{
    return IfExisting(R2DKLMetadata(*this, id));
}

R2DKLMetadata R2DKLMetadataMgrComm::GetMetadataEx(int index, bool create) const
{
    const Manager* manager = Record();
    if (const Metadata* record = manager ? ElementAt(manager->added, index) : nullptr)
        return {*this, record->id};
    // Adds a single record, however far the index lies past the end: asking for index 5 of an
    // empty list leaves one record, not six.
    return create ? AddMetadata() : R2DKLMetadata();
}

R2DKLMetadata R2DKLMetadataMgrComm::GetCommonMetadata() const
{
    // Found by a fixed id, like the exit, up and down records, so no list index is involved.
    return GetMetadataByID(Manager::kCommonId);
}

R2DKLMetadata R2DKLMetadataMgrComm::GetExitButtonMetadata() const
{
    return GetMetadataByID(Manager::kExitButtonId);
}

bool R2DKLMetadataMgrComm::SwapOrder(const R2DKLMetadata& a, const R2DKLMetadata& b) const
{
    Manager* manager = Record();
    if (!manager || !a || !b)
        return false;
    // The search covers the added list alone, so a record that exists but is not in that list
    // makes the answer false.
    Metadata* first = FindById(manager->added, a.GetItemID());
    Metadata* second = FindById(manager->added, b.GetItemID());
    // Whole records trade places, ids included, so ids 7, 9 become 9, 7 and a handle to 7 still
    // finds its record, now one place later. Swapping a record with itself changes nothing and
    // answers true.
    if (first && second && first != second)
        std::swap(*first, *second);
    return first && second;
}

bool R2DKLMetadataMgrComm::Delete(const R2DKLMetadata& record) const
{
    // The record is tested before its id is used, because a handle whose record is gone reports id
    // 0.
    return Record() && record && EraseById(Record()->added, record.GetItemID());
}

int R2DKLMetadataMgrComm::GetMethod() const
{
    return field::Get(Record(), &Manager::method);
}

void R2DKLMetadataMgrComm::SetMethod(int method) const
{
    field::Set(Record(), &Manager::method, method);
}

bool R2DKLMetadataMgrComm::IsKnown() const
{
    return field::Get(Record(), &Manager::known) != 0;
}

void R2DKLMetadataMgrComm::SetKnown(bool known) const
{
    field::Set(Record(), &Manager::known, known);
    // Known and postponed exclude each other. Setting known either way ends a postponement, so
    // SetKnown(false) leaves neither flag set.
    field::Set(Record(), &Manager::postponed, false);
}

bool R2DKLMetadataMgrComm::IsPostponed() const
{
    return field::Get(Record(), &Manager::postponed) != 0;
}

void R2DKLMetadataMgrComm::SetPostponed(bool postponed) const
{
    field::Set(Record(), &Manager::postponed, postponed);
    // Ending a postponement does not touch known; starting one clears it.
    if (postponed)
        field::Set(Record(), &Manager::known, false);
}

R2DKLMetadata R2DKLMetadataPower::GetPowerOnMetadata(bool create) const
{
    return GetMetadataEx(kPowerOnIndex, create);
}

R2DKLMetadata R2DKLMetadataPower::GetPowerOffMetadata(bool create) const
{
    // The power-on record is fetched or created first. On an empty list with create set, this adds
    // two records and answers the second; without that step the single new record would sit at
    // index 0 and count as power-on. Without create, a missing power-on record gives an unbound
    // handle.
    return GetPowerOnMetadata(create) ? GetMetadataEx(kPowerOffIndex, create) : R2DKLMetadata();
}

int R2DKLMetadataInputs::GetOnScreenMethod() const
{
    return field::Get(Record(), &Manager::onScreenMethod);
}

void R2DKLMetadataInputs::SetOnScreenMethod(int method) const
{
    field::Set(Record(), &Manager::onScreenMethod, method);
}

bool R2DKLMetadataInputs::IsOnScreenUpDownSticks() const
{
    return field::Get(Record(), &Manager::onScreenUpDownSticks) != 0;
}

void R2DKLMetadataInputs::SetOnScreenUpDownSticks(bool sticks) const
{
    field::Set(Record(), &Manager::onScreenUpDownSticks, sticks);
}

R2DKLMetadata R2DKLMetadataInputs::GetInputsMetadataAt(int index) const
{
    return GetMetadataEx(index, false);
}

R2DKLMetadata R2DKLMetadataInputs::GetUpButton() const
{
    return GetMetadataByID(Manager::kUpButtonId);
}

R2DKLMetadata R2DKLMetadataInputs::GetDownButton() const
{
    return GetMetadataByID(Manager::kDownButtonId);
}

R2VZObjMetadata* R2DKLMetadata::Record() const
{
    Manager* manager = R2DKLConnector::GetPtrVZObjMetadataManager(m_manager);
    // Null when either the device or the record is gone, which is the case the field helpers and
    // the tests below rely on.
    return manager ? manager->Find(m_id) : nullptr;
}

int R2DKLMetadata::GetItemID() const
{
    // Reads the id from the record and not from m_id, so a lost record answers 0 instead of its
    // old id.
    return field::Get(Record(), &Metadata::id);
}

int R2DKLMetadata::GetItemIndex() const
{
    const Manager* manager = R2DKLConnector::GetPtrVZObjMetadataManager(m_manager);
    // The same index that GetMetadataEx takes; -1 when the manager can't be found, since 0 is a
    // real place.
    return manager ? IndexOfId(manager->added, m_id) : -1;
}

CString R2DKLMetadata::GetName() const
{
    return field::Get(Record(), &Metadata::name);
}

void R2DKLMetadata::SetName(const CString& name) const
{
    field::Set(Record(), &Metadata::name, name);
}

CString R2DKLMetadata::GetDescription() const
{
    return field::Get(Record(), &Metadata::description);
}

void R2DKLMetadata::SetDescription(const CString& description) const
{
    field::Set(Record(), &Metadata::description, description);
}

int R2DKLMetadata::GetPowerPushType() const
{
    // Here and in the next two getters a missing record answers -1, which keeps it apart from a
    // stored 0.
    return field::GetOrMinusOne(Record(), &Metadata::powerPushType);
}

int R2DKLMetadata::GetPressHoldTime() const
{
    return field::GetOrMinusOne(Record(), &Metadata::pressHoldTime);
}

int R2DKLMetadata::GetPowerOnOffDelay() const
{
    return field::GetOrMinusOne(Record(), &Metadata::powerOnOffDelay);
}

void R2DKLMetadata::SetPowerPushType(int type) const
{
    field::Set(Record(), &Metadata::powerPushType, type);
}

void R2DKLMetadata::SetPressHoldTime(int time) const
{
    field::SetSaturated(Record(), &Metadata::pressHoldTime, time);
}

void R2DKLMetadata::SetPowerOnOffDelay(int milliseconds) const
{
    // Negative delays become 0, and those above kLongestPowerDelay become that limit; -5 is stored
    // as 0.
    field::Set(Record(), &Metadata::powerOnOffDelay, std::clamp(milliseconds, 0, Metadata::kLongestPowerDelay));
}

// A record has three separate lists: actions, built and builtForHelp. Counting, adding, deleting
// and searching below work on actions and leave the built ones alone.
R2DKLActionList R2DKLMetadata::GetActionList() const
{
    return Record() ? R2DKLActionList(m_manager.GetPtrParentFile(), Record()->actions) : R2DKLActionList();
}

R2DKLActionList R2DKLMetadata::GetActionListBuilt() const
{
    return Record() ? R2DKLActionList(m_manager.GetPtrParentFile(), Record()->built) : R2DKLActionList();
}

R2DKLActionList R2DKLMetadata::GetActionListBuiltForHelp() const
{
    return Record() ? R2DKLActionList(m_manager.GetPtrParentFile(), Record()->builtForHelp) : R2DKLActionList();
}

int R2DKLMetadata::GetCount() const
{
    // Tells an empty list, 0, from a missing record, -1.
    return Record() ? GetActionList().GetCount() : -1;
}

void R2DKLMetadata::DeleteAllActions() const
{
    GetActionList().DeleteAll();
}

R2DKLActionGeneric R2DKLMetadata::AddActionAlias(int deviceId, int pageId, int buttonId) const
{
    // If the record is gone, the list and the new action are unbound, the alias call does nothing,
    // and the caller receives an unbound handle.
    R2DKLActionGeneric alias = GetActionList().AddActionGeneric();
    alias.SetAction_Alias(deviceId, pageId, buttonId);
    return alias;
}

bool R2DKLMetadata::FindAliasAction(int deviceId, int pageId, int buttonId) const
{
    const R2ButtonAddress target{deviceId, pageId, buttonId};
    return std::ranges::any_of(GetActionList().GetActions(), [&](const R2DKLAction& action) {
        // The type is tested first, so that alias values are read from alias actions alone. The
        // device, page and button must then all agree: (1, 0, 5) does not match (1, 1, 5).
        return action.GetType() == R2Torv::ActionType::Alias && action.GetGeneric().GetValue_Alias() == target;
    });
}
