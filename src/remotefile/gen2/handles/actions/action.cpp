/*
 * Gives typed access to the actions of a generation-2 list through handles that look their record
 * up on each call. A generic action is a type and three words whose meaning depends on the type.
 * Its setters go through SetGeneric, which writes both together, while its getters read the words
 * without looking at the type, so callers check GetType first. Variable actions and switches store
 * a variable's id and resolve names through the parent file. IR codes work on the shared stored
 * code, and a switch hands out its cases as further action lists.
 */
#include "remotefile/gen2/handles/actions/action.h"

#include "platform/bytes.h"
#include "platform/trace.h"
#include "remotefile/gen2/handles/connector.h"

using R2Torv::ActionType;

namespace {

// Moves the extra value above the low twelve bits of the third word, so 3 is stored as 12288.
constexpr int kDelayExtraShift = 12;
constexpr int kFirstFlagOnly = 1;
constexpr int kSecondFlagOnly = 2;

constexpr int Word(int low, int high)
{
    return (low & 0xFF) | (high & 0xFF) << 8;
}

R2VZObjActionGeneric::Words WordsOf(const R2DKLAction& action)
{
    return field::Get(R2DKLConnector::GetPtrVZObjActionGeneric(action), &R2VZObjActionGeneric::words);
}

// Without a generic record nothing happens. Words that the caller leaves out arrive as zeros, so
// none stay behind from the action's former type.
void SetGeneric(const R2DKLAction& action, ActionType type, const std::array<int, 3>& words)
{
    if (R2VZObjActionGeneric* record = R2DKLConnector::GetPtrVZObjActionGeneric(action)) {
        record->type = type;
        std::ranges::copy(words, record->words.begin());
    }
}

R2DKLVariables VariablesOf(const R2DKLAction& action)
{
    return action && action.GetPtrParentFile() ? action.GetPtrParentFile()->GetVariables() : R2DKLVariables();
}

// 0 when there is none.
int VariableId(const R2DKLAction& action, const CString& name, bool create)
{
    const R2DKLVariables variables = VariablesOf(action);
    if (create)
        variables.AddVariable(name, 0);
    return variables.GetVariableID(name);
}

} // namespace

// Nothing is cached: once action 0 is removed, a handle with index 2 means the action that was at
// 3.
R2VZObjAction* R2DKLAction::Record() const
{
    const R2VZObjActionList* list = R2DKLConnector::GetPtrVZObjActionList(m_list);
    return list ? list->At(m_index) : nullptr;
}

ActionType R2DKLAction::GetType() const
{
    return field::Get(Record(), &R2VZObjAction::type, ActionType::Missing);
}

R2DKLActionGeneric R2DKLAction::GetGeneric() const
{
    const ActionType type = GetType();
    // This range test depends on the order of the enumerators; a new type put between the two ends
    // counts as generic.
    const bool generic = (type >= ActionType::End && type <= ActionType::VariableDelay) || type == ActionType::Meta;
    return generic ? R2DKLActionGeneric(m_list, m_index) : R2DKLActionGeneric();
}

R2DKLActionSwitch R2DKLAction::GetSwitch() const
{
    return GetType() == ActionType::Switch ? R2DKLActionSwitch(m_list, m_index) : R2DKLActionSwitch();
}

R2DKLActionIRCode R2DKLAction::GetIRCode() const
{
    return GetType() == ActionType::IRCode ? R2DKLActionIRCode(m_list, m_index) : R2DKLActionIRCode();
}

// Fit for finding equal codes, not for sorting: differing types or sizes give -1 from either side,
// and two delays give 1 even when alike. Among codes of equal size the first differing byte
// decides, so 1 5 against 1 7 gives -1.
int R2DKLAction::Compare(const R2DKLAction& other) const
{
    if (GetType() != other.GetType())
        return -1;
    if (GetType() != ActionType::IRCode)
        return 1;
    const ByteView ours = GetIRCode().GetPtrData();
    const ByteView theirs = other.GetIRCode().GetPtrData();
    if (ours.size() != theirs.size())
        return -1;
    const auto [our, their] = std::ranges::mismatch(ours, theirs);
    // The sizes match, so both ranges end together and the bytes compared below exist on both
    // sides.
    if (our == ours.end())
        return 0;
    return *our > *their ? 1 : -1;
}

void R2DKLActionGeneric::SetAction_Delay(int milliseconds, int extra) const
{
    SetGeneric(*this, ActionType::Delay, {SaturatedCast<std::uint16_t>(milliseconds), 0, extra << kDelayExtraShift});
}

int R2DKLActionGeneric::GetDelayTime_Msec() const
{
    return WordsOf(*this)[0];
}

void R2DKLActionGeneric::SetAction_Beep() const
{
    SetGeneric(*this, ActionType::Beep, {});
}

void R2DKLActionGeneric::SetAction_Alias(int deviceId, int pageId, int buttonId) const
{
    SetGeneric(*this, ActionType::Alias, {deviceId, pageId, buttonId});
}

void R2DKLActionGeneric::SetAction_Alias(const R2DKLButton& button) const
{
    const auto [deviceId, pageId, buttonId] = button.Address();
    SetAction_Alias(deviceId, pageId, buttonId);
}

R2ButtonAddress R2DKLActionGeneric::GetValue_Alias() const
{
    const auto words = WordsOf(*this);
    return {words[0], words[1], words[2]};
}

R2DKLButton R2DKLActionGeneric::GetAliasButton() const
{
    const auto [deviceId, pageId, buttonId] = GetValue_Alias();
    const R2DKLDevice device(GetPtrParentFile(), deviceId);
    if (!*this || !device)
        return {};
    const R2DKLButton button = device.GetButton(pageId, buttonId);
    // The page is checked first, so the trace names the outermost part that is gone; the traces do
    // not change the result.
    if (!device.IsExistingPage(pageId))
        Trace(Format("Missing Alias: Target Device= %s, PageID= %d\n", device.DeviceName().c_str(), pageId));
    else if (!button)
        Trace(Format("Missing Alias: Target Device= %s, PageID= %d, ButtonID= %x \n", device.DeviceName().c_str(),
                     pageId, buttonId));
    return button;
}

void R2DKLActionGeneric::SetAction_PageJumpEx(int kind, int deviceId, int pageId, int extra) const
{
    // Kind and extra share the first word: kind 3 with extra 2 is stored as 0x0203, and reading
    // masks the extra off.
    SetGeneric(*this, ActionType::PageJump, {Word(kind, extra), deviceId, pageId});
}

void R2DKLActionGeneric::SetAction_PageJump(int deviceId, int pageId) const
{
    SetAction_PageJumpEx(R2Torv::kJumpToPage, deviceId, pageId, 0);
}

void R2DKLActionGeneric::SetAction_PageJump(const R2DKLPage& page) const
{
    SetAction_PageJump(page.GetParentDevice().DeviceID(), page.PageID());
}

R2DKLActionGeneric::PageJump R2DKLActionGeneric::GetValue_PageJump() const
{
    const auto words = WordsOf(*this);
    return {words[0] & 0xFF, words[1], words[2]};
}

R2DKLPage R2DKLActionGeneric::GetJumpPage() const
{
    const auto [kind, deviceId, pageId] = GetValue_PageJump();
    return kind == R2Torv::kJumpToPage ? R2DKLDevice(GetPtrParentFile(), deviceId).GetPage(pageId) : R2DKLPage();
}

void R2DKLActionGeneric::SetAction_StorePage(int slot) const
{
    // Only the low byte is kept, so slot 257 becomes 1.
    SetGeneric(*this, ActionType::StorePage, {Word(slot, 0)});
}

void R2DKLActionGeneric::SetAction_RecallPage(int slot) const
{
    SetGeneric(*this, ActionType::RecallPage, {Word(slot, 0)});
}

int R2DKLActionGeneric::GetValue_StorePage() const
{
    return WordsOf(*this)[0] & 0xFF;
}

void R2DKLActionGeneric::SetAction_Meta(int kind, int deviceId, int value) const
{
    SetGeneric(*this, ActionType::Meta, {Word(kind, 0), deviceId, value});
}

R2DKLActionGeneric::Meta R2DKLActionGeneric::GetAction_Meta() const
{
    // The layout is that of a page jump: kind in the low byte, then two whole words.
    const auto [kind, deviceId, value] = GetValue_PageJump();
    return {kind, deviceId, value};
}

bool R2DKLActionGeneric::SetAction_Variable(const CString& name, int value, bool create) const
{
    return SetAction_VariableEx(name, value, true, true, create);
}

bool R2DKLActionGeneric::SetAction_VariableEx(const CString& name, int value, bool first, bool second,
                                              bool create) const
{
    // GetGeneric() is unbound for an IR code or a switch, which leaves no file to add to, so no
    // variable is created for an action that cannot hold it.
    const int id = VariableId(GetGeneric(), name, create);
    if (id == 0)
        return false;
    // Equal flags, both set or both clear, give 0. The operation sits in the high byte of the
    // third word, so the first flag alone stores 0x0100 and the second alone 0x0200.
    const int operation = first == second ? 0 : first ? kFirstFlagOnly : kSecondFlagOnly;
    SetGeneric(*this, ActionType::Variable, {id, value, Word(0, operation)});
    return true;
}

bool R2DKLActionGeneric::SetAction_VariableDelay(const CString& name, bool create) const
{
    const int id = VariableId(GetGeneric(), name, create);
    if (id != 0)
        SetGeneric(*this, ActionType::VariableDelay, {id});
    return id != 0;
}

std::optional<R2DKLActionGeneric::Variable> R2DKLActionGeneric::GetAction_Variable() const
{
    const auto words = WordsOf(*this);
    const auto name = VariablesOf(*this).GetVariableName(words[0]);
    return name ? std::optional(Variable{words[0], *name, words[1]}) : std::nullopt;
}

std::optional<R2DKLActionGeneric::Variable> R2DKLActionGeneric::GetAction_VariableDelay() const
{
    // The id is in the first word here too; the value is 0 as SetAction_VariableDelay writes it.
    return GetAction_Variable();
}

StoredCode* R2DKLActionIRCode::Code() const
{
    return R2DKLConnector::GetPtrVZObjActionIRCode(*this);
}

Gen2CodeForm FormOf(const R2DKLActionIRCode& code)
{
    if (code.IsPrep44())
        return Gen2CodeForm::Preprogrammed;
    return code.IsLearnedData160() ? Gen2CodeForm::Learned160 : Gen2CodeForm::None;
}

bool R2DKLActionIRCode::IsTriggerCode() const
{
    return IsPrep44() && Code()->HasTriggerData();
}

// Has to run again when the code's data changes. Losing the exact trigger data clears the bit but
// leaves the repeats as they were.
void R2DKLActionIRCode::UpdateMultiZoneAttribute() const
{
    const bool multiZone = IsPrep44() && Code()->HasExactTriggerData();
    field::SetBits(Code(), &StoredCode::flags, R2VZObjActionIRCode::kMultiZone, multiZone);
    if (multiZone)
        Code()->UseTriggerRepeats();
}

// Copies from this code into the other one, which must already be an IR code; the whole record is
// replaced.
bool R2DKLActionIRCode::CopyTo(const R2DKLActionIRCode& other) const
{
    if (!Code() || !other.Code())
        return false;
    *R2DKLConnector::GetPtrVZObjActionIRCode(other) = *R2DKLConnector::GetPtrVZObjActionIRCode(*this);
    return true;
}

bool R2DKLActionSwitch::SetVariable(int id) const
{
    // The id is stored without being looked up among the file's variables.
    return field::Set(R2DKLConnector::GetPtrVZObjActionSwitch(*this), &R2VZObjActionSwitch::variableId, id);
}

bool R2DKLActionSwitch::SetVariable(const CString& name, bool create) const
{
    const int id = VariableId(GetSwitch(), name, create);
    return id != 0 && SetVariable(id);
}

CString R2DKLActionSwitch::GetVariableName() const
{
    const int id = field::Get(R2DKLConnector::GetPtrVZObjActionSwitch(*this), &R2VZObjActionSwitch::variableId);
    return VariablesOf(*this).GetVariableName(id).value_or("");
}

int R2DKLActionSwitch::GetCaseCount() const
{
    const R2VZObjActionSwitch* record = R2DKLConnector::GetPtrVZObjActionSwitch(*this);
    return record ? static_cast<int>(record->cases.size()) : 0;
}

R2DKLActionSwitch::Case R2DKLActionSwitch::GetCaseAt(int index) const
{
    R2VZObjActionSwitch* record = R2DKLConnector::GetPtrVZObjActionSwitch(*this);
    SWITCH_CASE* branch = record ? ElementAt(record->cases, index) : nullptr;
    // The default case also has value 0, so only its unbound list tells it from a real case 0.
    return branch ? Case{branch->value, {GetPtrParentFile(), branch->actions}} : Case();
}

R2DKLActionList R2DKLActionSwitch::AddCase(int value) const
{
    R2VZObjActionSwitch* record = R2DKLConnector::GetPtrVZObjActionSwitch(*this);
    if (!record || record->cases.size() >= R2VZObjActionSwitch::kMostCases)
        return {};
    // The value keeps its low 16 bits: 65537 is stored as 1. A repeated value is accepted, but
    // GetActionList finds only the first case.
    record->cases.push_back({static_cast<std::uint16_t>(value)});
    return {GetPtrParentFile(), record->cases.back().actions};
}

R2DKLActionList R2DKLActionSwitch::GetActionList(int value) const
{
    for (int index = 0; index < GetCaseCount(); ++index) {
        if (const Case branch = GetCaseAt(index); branch.value == value)
            return branch.actions;
    }
    return {};
}
