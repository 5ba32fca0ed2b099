#include "remotefile/gen2/handles/actions/action_list.h"

#include "remotefile/gen2/handles/connector.h"

using R2Torv::ActionType;

namespace {

template <typename Handle = R2DKLAction>
Handle Inserted(const R2DKLActionList& list, std::unique_ptr<R2VZObjAction> action, int position)
{
    R2VZObjActionList* record = R2DKLConnector::GetPtrVZObjActionList(list);
    const auto index = record ? record->Insert(std::move(action), position) : std::nullopt;
    return index ? Handle(list, *index) : Handle();
}

} // namespace

R2DKLActionList::R2DKLActionList(R2DKLFile* file, R2VZObjActionList& list) : R2DKLHandle(file), m_list(list.Anchor()) {}

R2VZObjActionList* R2DKLActionList::Record() const
{
    const auto list = m_list.lock();
    return list ? *list : nullptr;
}

int R2DKLActionList::GetCount() const
{
    const R2VZObjActionList* list = Record();
    return list ? list->GetCount() : 0;
}

ActionType R2DKLActionList::GetActionTypeAt(int index) const
{
    const R2DKLAction action = GetActionAt(index);
    return action ? action.GetType() : ActionType::End;
}

R2DKLAction R2DKLActionList::GetActionAt(int index) const
{
    return IfExisting(R2DKLAction(*this, index));
}

std::vector<R2DKLAction> R2DKLActionList::GetActions() const
{
    std::vector<R2DKLAction> actions;
    for (int index = 0; index < GetCount(); ++index)
        actions.emplace_back(*this, index);
    return actions;
}

R2DKLActionGeneric R2DKLActionList::GetActionGenericAt(int index) const
{
    return GetActionAt(index).GetGeneric();
}

R2DKLActionSwitch R2DKLActionList::GetActionSwitchAt(int index) const
{
    return GetActionAt(index).GetSwitch();
}

R2DKLActionIRCode R2DKLActionList::GetActionIRCodeAt(int index) const
{
    return GetActionAt(index).GetIRCode();
}

R2DKLActionGeneric R2DKLActionList::AddActionGeneric(int position) const
{
    return Inserted<R2DKLActionGeneric>(*this, R2VZObjAction::Create(ActionType::End), position);
}

R2DKLActionSwitch R2DKLActionList::AddActionSwitch(int position) const
{
    return Inserted<R2DKLActionSwitch>(*this, R2VZObjAction::Create(ActionType::Switch), position);
}

R2DKLActionIRCode R2DKLActionList::AddActionIRCode(int position) const
{
    return Inserted<R2DKLActionIRCode>(*this, R2VZObjAction::Create(ActionType::IRCode), position);
}

bool R2DKLActionList::InsertAction(const R2DKLAction& action, int position) const
{
    const R2VZObjAction* source = R2DKLConnector::GetPtrVZObjAction(action);
    return source && Inserted(*this, source->Clone(), position);
}

bool R2DKLActionList::AppendActionList(const R2DKLActionList& other) const
{
    // All or nothing: half a macro would be worse than none.
    if (!*this || GetCount() + other.GetCount() > R2VZObjActionList::kMostActions)
        return false;
    return std::ranges::all_of(other.GetActions(), [this](const R2DKLAction& action) { return AppendAction(action); });
}

bool R2DKLActionList::AddActionDefaultIRCode_Prep(ByteView data) const
{
    return Inserted(*this, R2VZObjActionIRCode::FromPreprogrammed(data), 0).IsValid();
}

bool R2DKLActionList::AddActionDefaultIRCode_Learned160(ByteView data) const
{
    return Inserted(*this, R2VZObjActionIRCode::FromLearned160(data), 0).IsValid();
}

bool R2DKLActionList::DeleteAt(int index) const
{
    return Record() && Record()->DeleteAt(index);
}

bool R2DKLActionList::DeleteAll() const
{
    R2VZObjActionList* list = Record();
    if (list)
        list->DeleteAll();
    return list != nullptr;
}

bool R2DKLActionList::CopyTo(const R2DKLActionList& other) const
{
    if (!*this || !other)
        return false;
    *other.Record() = *Record();
    return true;
}

bool R2DKLActionList::HasIRCode() const
{
    return Record() && Record()->HasIRCode();
}

bool R2DKLActionList::HasLearnedData() const
{
    return Record() && Record()->HasLearnedData();
}

int R2DKLActionList::FindAction(int start, ActionType type) const
{
    const R2VZObjActionList* list = Record();
    if (!list)
        return 0;
    for (int index = start; const R2VZObjAction* action = list->At(index); ++index) {
        if (action->type == type)
            return index;
    }
    return -1;
}

int R2DKLActionList::Compare(const R2DKLActionList& other) const
{
    if (GetCount() != other.GetCount())
        return -1;
    for (int index = 0; index < GetCount(); ++index) {
        if (const int difference = GetActionAt(index).Compare(other.GetActionAt(index)))
            return difference;
    }
    return 0;
}

R2DKLActionListStatic::R2DKLActionListStatic(const R2DKLActionList& source)
    : m_copy(std::make_unique<R2VZObjActionList>())
{
    R2DKLActionList::operator=({source.GetPtrParentFile(), *m_copy});
    source.CopyTo(*this);
}

R2DKLActionListStatic::~R2DKLActionListStatic() = default;
