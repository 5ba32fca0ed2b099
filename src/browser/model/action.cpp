/*
 * Turns the actions of the browse model into display text and into drag actions, and finds
 * particular ones in a button's list. The list owns actions of both classes through base pointers,
 * so describing and converting go through virtual calls, while the searches compare the type field
 * and then cast down. The text of links and jumps is built from names that must have been resolved
 * beforehand.
 */
#include "browser/model/action.h"

#include "browser/model/code_conversion.h"
#include "browser/payload/drag_item.h"
#include "toolkit/ui/list_ctrl_ex.h"

#include <algorithm>

namespace {

// A jump with one of these values does not count as a jump to one panel.
constexpr std::array kNoParticularPanel{0xDDDDDDDDU, 0xEEEEEEEEU, 0xFFFFFFFFU};

// With a name, a preprogrammed code reads "IR Code (Power)"; without one, it reads
// "Preprogrammed".
const char* KindText(UBActionIRCode::Kind kind, bool named)
{
    using enum UBActionIRCode::Kind;
    if (kind == Preprogrammed)
        return named ? "IR Code" : "Preprogrammed";
    if (kind == LearnedShort || kind == Learned160 || kind == Pulses)
        return "Learned Data";
    return kind == Raw ? "IR Data" : "";
}

} // namespace

CString UBActionGeneral::Describe() const
{
    switch (type) {
    case Type::Link:
        // An unresolved name is empty, and the dashes around it stay.
        return Format("%s - %s - %s", deviceName.c_str(), panelName.c_str(), buttonCaption.c_str());
    case Type::Jump:
        return panelName.IsEmpty() ? Format("Jump to %s", deviceName.c_str())
                                   : Format("Jump to %s - %s", deviceName.c_str(), panelName.c_str());
    case Type::Delay:
        return Format("Delay %d msec", static_cast<int>(value));
    case Type::Alias:
        return "Alias";
    case Type::DeviceAlias:
        return "Device alias";
    case Type::Timer:
        return "Timer";
    case Type::Beep:
        return Format("Beep %d", static_cast<int>(value));
    default:
        return "Unknown";
    }
}

bool UBActionGeneral::ToDragAction(CUBDragItemAction& drag, YRLearn::TargetModule) const
{
    // Other types leave the drag action untouched.
    if (type == Type::Delay)
        drag.SetDelay(value);
    return type == Type::Delay;
}

bool UBActionGeneral::NamesPanel() const
{
    return type == Type::Jump && std::ranges::find(kNoParticularPanel, value) == kNoParticularPanel.end();
}

CString UBActionIRCode::Describe() const
{
    const char* base = KindText(kind, !name.IsEmpty());
    return name.IsEmpty() ? base : Format("%s (%s)", base, name.c_str());
}

bool UBActionIRCode::ToDragAction(CUBDragItemAction& drag, YRLearn::TargetModule target) const
{
    return TUBCVActionIRCode(target).Convert(drag, *this, true);
}

const UBActionIRCode* UBActionList::FirstIRCode() const
{
    // Null when the list holds no IR code. The actions live on the heap, so the result stays valid
    // when the list grows.
    const auto found = std::ranges::find(m_items, UBAction::Type::IRCode, &UBAction::type);
    return found != m_items.end() ? dynamic_cast<const UBActionIRCode*>(found->get()) : nullptr;
}

const UBActionGeneral* UBActionList::LastJump() const
{
    // Searches from the back: with a jump at position 1 and a device alias at 3, the alias is
    // returned.
    const auto found = std::find_if(m_items.rbegin(), m_items.rend(), [](const auto& action) {
        return action->type == UBAction::Type::Jump || action->type == UBAction::Type::DeviceAlias;
    });
    return found != m_items.rend() ? dynamic_cast<const UBActionGeneral*>(found->get()) : nullptr;
}

void UBActionList::FillListControl(TLListCtrlEx& list) const
{
    // Clearing first keeps the row data equal to the index into Items().
    list.ResetContent();
    for (int position = 0; const auto& action : m_items)
        list.AddStringEx(action->Describe(), position++);
}
