/*
 * Keeps lists of actions and turns them to and from their stored form. A list owns its actions,
 * and a switch owns a further list for each of its cases, so editing, reading and writing call
 * themselves for the cases. The casts go by an action's `type`, so type and class must agree, as
 * Create arranges. Each Read must take the fields in the order in which its Write puts them.
 */
#include "remotefile/gen2/records/action.h"

#include "remotefile/gen2/records/table.h"
#include "remotefile/record_search.h"

using R2Torv::ActionType;

namespace {

// The low five bits of the first byte are the type and the top bit is the flag; Read ignores the
// two between.
constexpr unsigned kTypeBits = 0x1F;
constexpr unsigned kFlagBit = 0x80;
// Read turns this number into Meta, so it is saved as 17 afterwards.
constexpr unsigned kFormerMetaType = 9;
constexpr int kDeepestSwitch = 32;
// The three words and the caption's length byte.
constexpr int kExtensionFixedBytes = 7;

// Bounds the recursion, so that damaged data cannot exhaust the stack. A depth of 32 still passes
// and 33 throws.
void CheckDepth(int depth)
{
    if (depth > kDeepestSwitch)
        throw CArchiveException(CArchiveException::badData);
}

std::unique_ptr<R2VZObjActionIRCode> MakeCode(std::uint8_t kind, ByteView data, std::size_t length)
{
    auto action = std::make_unique<R2VZObjActionIRCode>();
    // When Assign refuses the data the new action is dropped, and the caller gets null instead of
    // a half-filled one.
    return action->Assign(kind, data, length) ? std::move(action) : nullptr;
}

} // namespace

std::unique_ptr<R2VZObjAction> R2VZObjAction::Create(ActionType type)
{
    if (type == ActionType::IRCode)
        return std::make_unique<R2VZObjActionIRCode>();
    if (type == ActionType::Switch)
        return std::make_unique<R2VZObjActionSwitch>();
    // Numbers without a name in ActionType end here too, so an unknown type keeps its three words
    // and is written back with them.
    auto action = std::make_unique<R2VZObjActionGeneric>();
    action->type = type;
    return action;
}

R2VZObjActionList& R2VZObjActionList::operator=(const R2VZObjActionList& other)
{
    // Copied first: the other list may be a case of one of our own switches.
    std::vector<std::unique_ptr<R2VZObjAction>> copies;
    for (const auto& action : other.m_actions)
        copies.push_back(action->Clone());
    // Replaced only when all clones exist, so a failure halfway leaves the list as it was. The
    // anchor stays, since this list has not moved.
    m_actions = std::move(copies);
    return *this;
}

// The anchor moves along with the actions and is pointed at the new place, so weak pointers handed
// out by the other list follow its contents here. Those this list handed out before expire.
R2VZObjActionList& R2VZObjActionList::operator=(R2VZObjActionList&& other) noexcept
{
    m_actions = std::move(other.m_actions);
    m_anchor = std::move(other.m_anchor);
    if (m_anchor)
        *m_anchor = this;
    return *this;
}

// Made on first demand. The list holds the only shared pointer, so the weak ones expire when it is
// destroyed.
std::weak_ptr<R2VZObjActionList*> R2VZObjActionList::Anchor()
{
    if (!m_anchor)
        m_anchor = std::make_shared<R2VZObjActionList*>(this);
    return m_anchor;
}

R2VZObjAction* R2VZObjActionList::At(int index) const
{
    const auto* action = ElementAt(m_actions, index);
    return action ? action->get() : nullptr;
}

std::optional<int> R2VZObjActionList::Insert(std::unique_ptr<R2VZObjAction> action, int index)
{
    // Write stores the count in one byte, so the limit must not exceed 255.
    if (!action || GetCount() >= kMostActions)
        return std::nullopt;
    // An index without an action, such as kAppend, means the end. With three actions, 1 inserts
    // before the second, while -1 or 7 appends and gives 3.
    if (!At(index))
        index = GetCount();
    m_actions.insert(m_actions.begin() + index, std::move(action));
    return index;
}

bool R2VZObjActionList::DeleteAt(int index)
{
    return EraseAt(m_actions, index);
}

// Looks at this list's own actions only, not into the cases of a switch; HasLearnedData does the
// same.
bool R2VZObjActionList::HasIRCode() const
{
    return std::ranges::any_of(m_actions, [](const auto& action) { return action->type == ActionType::IRCode; });
}

bool R2VZObjActionList::HasLearnedData() const
{
    return std::ranges::any_of(m_actions, [](const auto& action) {
        const auto* code = dynamic_cast<const R2VZObjActionIRCode*>(action.get());
        return code && (code->kind == R2Torv::kCodeLearned160 || code->kind == R2Torv::kCodeLearned64);
    });
}

// Offers every generic action to the editor, those in switch cases included, and removes the ones
// for which it answers false. IR codes and the switches themselves stay, even when a case ends up
// empty.
void R2VZObjActionList::EditGenericActions(const Editor& editor)
{
    for (auto& action : m_actions) {
        if (action->type == ActionType::Switch) {
            for (SWITCH_CASE& branch : static_cast<R2VZObjActionSwitch&>(*action).cases)
                branch.actions.EditGenericActions(editor);
        } else if (action->type != ActionType::IRCode && !editor(static_cast<R2VZObjActionGeneric&>(*action))) {
            // Only emptied here and erased after the loop, because erasing now would upset the
            // iteration.
            action.reset();
        }
    }
    std::erase(m_actions, nullptr);
}

// Variable ids stand in two places: in a switch, and in the first word of Variable and
// VariableDelay actions. The new id is cut to 16 bits, so -1 would be stored as 65535.
void R2VZObjActionList::MapVariableReferences(const std::function<int(int)>& newId)
{
    for (auto& action : m_actions) {
        if (action->type == ActionType::Switch) {
            auto& choice = static_cast<R2VZObjActionSwitch&>(*action);
            choice.variableId = static_cast<std::uint16_t>(newId(choice.variableId));
            for (SWITCH_CASE& branch : choice.cases)
                branch.actions.MapVariableReferences(newId);
        } else if (action->type == ActionType::Variable || action->type == ActionType::VariableDelay) {
            std::uint16_t& id = static_cast<R2VZObjActionGeneric&>(*action).words[0];
            id = static_cast<std::uint16_t>(newId(id));
        }
    }
}

void R2VZObjActionList::Read(R2VZObjArchive& in, int depth)
{
    CheckDepth(depth);
    m_actions.clear();
    // The stored length is not needed, because the count and the types tell where the list ends.
    in.Skip(sizeof(std::uint16_t));
    const auto count = in.Get<std::uint8_t>();
    in.Skip(1);
    for (int i = 0; i < count; ++i) {
        const auto typeByte = in.Get<std::uint8_t>();
        const unsigned type = typeByte & kTypeBits;
        auto action = R2VZObjAction::Create(type == kFormerMetaType ? ActionType::Meta : static_cast<ActionType>(type));
        action->flag = typeByte & kFlagBit;
        action->Read(in, depth);
        m_actions.push_back(std::move(action));
    }
}

void R2VZObjActionList::Write(R2VZObjArchive& out, int depth) const
{
    // Refused here too, so that nothing is saved that would not load.
    CheckDepth(depth);
    // The length is known only after the actions are written, so its place is kept free and filled
    // in last. It counts itself: an empty list gives 2 + 1 + 1 = 4, and one generic action adds 7.
    const std::uint32_t start = out.Reserve(sizeof(std::uint16_t));
    out << static_cast<std::uint8_t>(GetCount()) << std::uint8_t{0};
    for (const auto& action : m_actions) {
        out << static_cast<std::uint8_t>(static_cast<unsigned>(action->type) | (action->flag ? kFlagBit : 0));
        action->Write(out, depth);
    }
    out.Patch<std::uint16_t>(start, out.GetPosition() - start);
}

void R2VZObjActionGeneric::Read(R2VZObjArchive& in, int)
{
    in >> words[0] >> words[1] >> words[2];
}

void R2VZObjActionGeneric::Write(R2VZObjArchive& out, int) const
{
    out << words[0] << words[1] << words[2];
}

// Gives a pointer so that the caller can change the device in place, and null for types that name
// none.
std::uint16_t* R2VZObjActionGeneric::TargetDevice()
{
    if (type == ActionType::Alias)
        return &words[0];
    return type == ActionType::PageJump || type == ActionType::Meta ? &words[1] : nullptr;
}

// An alias holds device and page in its first two words, a page jump in its last two.
bool R2VZObjActionGeneric::LeadsToPage(int deviceId, int pageId) const
{
    if (type == ActionType::Alias)
        return words[0] == deviceId && words[1] == pageId;
    return type == ActionType::PageJump && words[1] == deviceId && words[2] == pageId;
}

std::unique_ptr<R2VZObjActionIRCode> R2VZObjActionIRCode::FromPreprogrammed(ByteView data)
{
    return MakeCode(R2Torv::kCodePreprogrammed, data, data.size());
}

std::unique_ptr<R2VZObjActionIRCode> R2VZObjActionIRCode::FromLearned160(ByteView data)
{
    return MakeCode(R2Torv::kCodeLearned160, data, kLearnedBytes);
}

void R2VZObjActionIRCode::Read(R2VZObjArchive& in, int)
{
    ReadHead(in);
    in.Skip(1); // the length of the rest
    in >> classId >> setupNumber >> attributes >> caption;
}

void R2VZObjActionIRCode::Write(R2VZObjArchive& out, int) const
{
    // Cut so that the length below fits in its byte: 7 + 248 = 255.
    const CString stored = caption.Left(R2Torv::kLongestCodeCaption);
    WriteHead(out);
    out << static_cast<std::uint8_t>(kExtensionFixedBytes + stored.GetLength());
    out << classId << setupNumber << attributes << stored;
}

void R2VZObjActionSwitch::Read(R2VZObjArchive& in, int depth)
{
    in >> carriedOver >> variableId;
    cases.resize(in.Get<std::uint8_t>());
    for (SWITCH_CASE& branch : cases) {
        in >> branch.value;
        // Each nested switch goes one level deeper, which is what CheckDepth counts.
        branch.actions.Read(in, depth + 1);
    }
}

void R2VZObjActionSwitch::Write(R2VZObjArchive& out, int depth) const
{
    out << carriedOver << variableId << StoredCount<std::uint8_t>(cases.size());
    for (const SWITCH_CASE& branch : cases) {
        out << branch.value;
        branch.actions.Write(out, depth + 1);
    }
}
