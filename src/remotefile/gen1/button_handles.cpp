/*
 * Reads and edits the records of buttons, action lists and actions through handles. A handle holds
 * ids and indexes rather than a pointer, and RecordOf looks the record up anew in each call, from
 * the file downwards. When a part of that way is missing, getters answer a default and setters do
 * nothing. The methods are const because they change the record, not the handle.
 */
#include "platform/bytes.h"
#include "platform/prompts.h"
#include "remotefile/gen1/connector.h"

using Button = R1VZObjButton;
using General = R1VZObjActionGeneral;
using R1Torv::ActionType;

namespace {

constexpr unsigned kAlignBits = 0x7F;
constexpr int kHoldUnit = 20;
// 12, stored as 240; a 13 would need 260, more than 255.
constexpr int kLongestHold = 255 / kHoldUnit;

template <typename Handle, typename Action>
Handle Appended(const R1DKLActionList& list, Action action)
{
    // A missing or full list gives an empty handle, so callers have to test the answer before they
    // rely on the new action.
    if (!list || list.GetCount() >= R1Torv::kMostMembers)
        return {};
    RecordOf(list)->emplace_back(std::move(action));
    return {list, list.GetCount() - 1};
}

R1DKLActionIRCode AppendedCode(const R1DKLActionList& list, std::uint8_t kind, ByteView data, std::size_t length)
{
    R1VZObjActionIRCode code;
    // The code is filled before it is appended, so data that Assign refuses leaves the list
    // unchanged.
    return code.Assign(kind, data, length) ? Appended<R1DKLActionIRCode>(list, std::move(code)) : R1DKLActionIRCode();
}

auto PayloadOf(const R1DKLAction& action)
{
    // Answers a copy, all zeros when the action is missing or is an IR code, so the getters built
    // on it can index it unchecked. They do not look at the action's type either.
    return field::Get(std::get_if<General>(RecordOf(action)), &General::payload);
}

// Leaves the payload bytes after the given ones alone.
void SetGeneral(const R1DKLAction& action, ActionType type, std::initializer_list<int> payload)
{
    // An IR code is not turned into a general action; it stays as it is.
    if (General* general = std::get_if<General>(RecordOf(action))) {
        general->type = type;
        std::ranges::copy(payload, general->payload.begin());
    }
}

} // namespace

R1DKLButton::operator bool() const
{
    return RecordOf(*this) != nullptr;
}

CString R1DKLButton::GetButtonName() const
{
    return field::Get(RecordOf(*this), &Button::name);
}

void R1DKLButton::SetButtonName(const CString& name) const
{
    // A longer name is cut, not refused.
    field::Set(RecordOf(*this), &Button::name, name.Left(Button::kLongestName));
}

int R1DKLButton::GetTextAlign() const
{
    return field::Get(RecordOf(*this), &Button::align) & kAlignBits;
}

void R1DKLButton::SetTextAlign(int align) const
{
    // The bit above the alignment is kept: 0x82 set to 5 becomes 0x85, and GetTextAlign then
    // answers 5.
    if (Button* button = RecordOf(*this))
        button->align = (button->align & ~kAlignBits) | (align & kAlignBits);
}

void R1DKLButton::SetScreenPos(int x, int y) const
{
    field::Set(RecordOf(*this), &Button::x, x);
    field::Set(RecordOf(*this), &Button::y, y);
}

bool R1DKLButton::IsDeviceButton() const
{
    return field::HasBits(RecordOf(*this), &Button::flags, Button::kDeviceButton);
}

int R1DKLButton::GetButtonDeviceIndex() const
{
    return field::Get(RecordOf(*this), &Button::deviceIndex);
}

void R1DKLButton::SetDeviceButton(bool on, int index) const
{
    field::SetBits(RecordOf(*this), &Button::flags, Button::kDeviceButton, on);
    // Switching off also resets the index to 0, which is a possible index too; IsDeviceButton
    // tells the two apart.
    field::Set(RecordOf(*this), &Button::deviceIndex, on ? index : 0);
}

std::optional<int> R1DKLButton::GetPressHold() const
{
    const int hold = field::Get(RecordOf(*this), &Button::hold);
    // Rounds down to whole units: a stored 45 gives 2, and a stored 10 gives 0, which still
    // differs from no hold at all.
    return hold != 0 ? std::optional(hold / kHoldUnit) : std::nullopt;
}

void R1DKLButton::SetPressHold(bool on, int time) const
{
    // A time of 3 is stored as 60 and one of 50 as 240. Switched on with time 0 it stores 0, which
    // reads back as no hold.
    field::Set(RecordOf(*this), &Button::hold, on ? std::clamp(time, 0, kLongestHold) * kHoldUnit : 0);
}

bool R1DKLButton::IsSleepTimer() const
{
    return field::HasBits(RecordOf(*this), &Button::flags, Button::kSleepTimer);
}

void R1DKLButton::SetSleepTimer(bool on) const
{
    field::SetBits(RecordOf(*this), &Button::flags, Button::kSleepTimer, on);
}

R1DKLActionList R1DKLButton::GetBeforeActionList(bool create) const
{
    return GetActionList(0, create);
}

R1DKLActionList R1DKLButton::GetAfterActionList(bool create) const
{
    return GetActionList(1, create);
}

R1DKLActionList R1DKLButton::GetActionList(int selector, bool create) const
{
    // Creates only a list that is absent; an existing one keeps its actions. The selector indexes
    // the lists directly, 0 for before and 1 for after.
    if (Button* button = RecordOf(*this); button && create && !button->lists[selector])
        button->lists[selector].emplace();
    return IfExisting(R1DKLActionList(*this, selector));
}

bool R1DKLButton::CopyFrom(const R1DKLButton& other) const
{
    Button* button = RecordOf(*this);
    if (!button || !other)
        return false;
    *button = *RecordOf(other);
    // The assignment brought the other button's id along. Without its own id back, this handle
    // would no longer find the button.
    button->id = m_id;
    return true;
}

R1DKLActionList::operator bool() const
{
    return RecordOf(*this) != nullptr;
}

int R1DKLActionList::GetCount() const
{
    const R1VZObjActionList* list = RecordOf(*this);
    // A missing list counts as 0 like an empty one; the handle's operator bool tells them apart.
    return list ? static_cast<int>(list->size()) : 0;
}

ActionType R1DKLActionList::GetActionTypeAt(int index) const
{
    const R1VZObjAction* action = RecordOf(GetActionAt(index));
    // An action that holds no General is an IR code, so that type serves as the answer for the
    // missing field. None means that there is no action at this index.
    return action ? field::Get(std::get_if<General>(action), &General::type, ActionType::IRCode) : ActionType::None;
}

R1DKLAction R1DKLActionList::GetActionAt(int index) const
{
    return IfExisting(R1DKLAction(*this, index));
}

R1DKLActionGeneral R1DKLActionList::GetActionGeneralAt(int index) const
{
    // An index without an action has type None and passes this test, so IfExisting is needed to
    // turn it into an empty handle.
    return GetActionTypeAt(index) != ActionType::IRCode ? IfExisting(R1DKLActionGeneral(*this, index))
                                                        : R1DKLActionGeneral();
}

R1DKLActionIRCode R1DKLActionList::GetActionIRCodeAt(int index) const
{
    return GetActionTypeAt(index) == ActionType::IRCode ? R1DKLActionIRCode(*this, index) : R1DKLActionIRCode();
}

int R1DKLActionList::FindAction(int start, ActionType type) const
{
    for (int index = start; GetActionAt(index); ++index) {
        if (GetActionTypeAt(index) == type)
            return index;
    }
    // No match gives -1, but a missing list gives 0, which is also a valid index, so test the list
    // first.
    return *this ? -1 : 0;
}

bool R1DKLActionList::DeleteAt(int index) const
{
    // Handles to actions go by index: once action 1 is erased, a handle with index 2 stands for
    // what was action 3.
    return *this && EraseAt(*RecordOf(*this), index);
}

R1DKLActionGeneral R1DKLActionList::AddActionGeneral() const
{
    return Appended<R1DKLActionGeneral>(*this, General());
}

R1DKLActionIRCode R1DKLActionList::AddActionIRCode() const
{
    return Appended<R1DKLActionIRCode>(*this, R1VZObjActionIRCode());
}

R1DKLActionIRCode R1DKLActionList::AddActionDefaultIRCode_Prep(ByteView data) const
{
    return AppendedCode(*this, R1Torv::kCodePreprogrammed, data, data.size());
}

R1DKLActionIRCode R1DKLActionList::AddActionDefaultIRCode_Learned160(ByteView data) const
{
    // The length is fixed here, whatever the size of the data, while a preprogrammed code passes
    // its own.
    return AppendedCode(*this, R1Torv::kCodeLearned160, data, StoredCode::kLearnedBytes);
}

R1DKLAction::operator bool() const
{
    return RecordOf(*this) != nullptr;
}

bool R1DKLAction::IsValid() const
{
    MessageBox("The Torv has to be updated (R1DKLAction::IsValid)");
    return false;
}

void R1DKLActionGeneral::SetAction_Sleep(int milliseconds) const
{
    // Stored in 16 bits, low byte first: 1000 is 0x03E8 and gives 0xE8, 0x03. Times beyond the
    // range are held at its ends, so 70000 becomes 65535.
    const int stored = SaturatedCast<std::uint16_t>(milliseconds);
    SetGeneral(*this, ActionType::Delay, {stored & 0xFF, stored >> 8, 0});
}

void R1DKLActionGeneral::SetAction_Beep() const
{
    SetGeneral(*this, ActionType::Beep, {0, 0, 0, 0});
}

void R1DKLActionGeneral::SetAction_Alias(const Alias& alias) const
{
    SetGeneral(*this, ActionType::Alias, {alias.device, alias.page, alias.value});
}

void R1DKLActionGeneral::SetAction_GotoPage(const GotoPage& jump) const
{
    // The second byte is unused and written as 0; GetValue_GotoPage skips it.
    SetGeneral(*this, ActionType::PageJump, {jump.jumpType, 0, jump.device, jump.page});
}

int R1DKLActionGeneral::GetDelayTime_Msec() const
{
    return LoadNumber<std::uint16_t>(PayloadOf(*this), 0);
}

R1DKLActionGeneral::Alias R1DKLActionGeneral::GetValue_Alias() const
{
    const auto payload = PayloadOf(*this);
    return {payload[0], payload[1], payload[2]};
}

R1DKLActionGeneral::GotoPage R1DKLActionGeneral::GetValue_GotoPage() const
{
    const auto payload = PayloadOf(*this);
    return {payload[0], payload[2], payload[3]};
}

StoredCode* R1DKLActionIRCode::Code() const
{
    // Null for a general action as well as for a missing one.
    return std::get_if<R1VZObjActionIRCode>(RecordOf(*this));
}

bool R1DKLActionIRCode::IsMultizoneCode() const
{
    // Code() is dereferenced unchecked, so IsPrep44 has to come first and be false when there is
    // no code.
    return IsPrep44() && Code()->HasTriggerData();
}

void R1DKLActionIRCode::UpdateMultiZoneAttribute() const
{
    // The bit is cleared as well as set, so call this again after the code has changed.
    field::SetBits(Code(), &StoredCode::attributes, R1VZObjActionIRCode::kMultiZone, IsMultizoneCode());
    if (IsMultizoneCode())
        Code()->UseTriggerRepeats();
}
