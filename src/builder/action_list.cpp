/*
 * Turns actions into single lines of text, passes those lines to and from a movie's variables, and
 * rebuilds a list from lines that come back in another order. Each line carries the index of its
 * action, which lets ReorderByTexts translate texts into indexes; Rearrange then carries out the
 * new order. The remaining functions search a list for the steps that set a device's power or
 * input.
 */
#include "builder/action_list.h"

#include <algorithm>

using namespace R2Torv;

namespace {

bool IsPowerStep(int kind)
{
    return kind == kMetaLeavePower || kind == kMetaTurnOn || kind == kMetaTurnOff;
}

// Covers both leaving the inputs alone and changing them, so test IsInputChange first where the
// difference matters.
bool IsInputStep(int kind)
{
    return kind == kMetaLeaveInputs || kind == kMetaLeaveInputsAlt || CWActionList::IsInputChange(kind);
}

// Returns the first match in list order, or an unbound action if there is none.
R2DKLActionGeneric FindMeta(const R2DKLActionList& list, int deviceId, bool (*isWanted)(int kind))
{
    for (const R2DKLAction& action : list.GetActions()) {
        // Read from actions of every type, but its fields count only once the type has proved to
        // be Meta.
        const auto meta = action.GetGeneric().GetAction_Meta();
        if (action.GetType() == ActionType::Meta && meta.deviceId == deviceId && isWanted(meta.kind))
            return action.GetGeneric();
    }
    return {};
}

CString MetaText(const R2DKLActionGeneric& action)
{
    const auto [kind, deviceId, value] = action.GetAction_Meta();
    const R2DKLDeviceEx device = action.GetPtrParentFile()->GetDevice(deviceId);
    const CString prefix = device.DeviceName() + ": ";
    if (CWActionList::IsInputChange(kind))
        return prefix + "Change Input to " + device.GetInputsMetadata().GetMetadataByID(value).GetName();
    if (IsInputStep(kind))
        return prefix + "Leave Inputs";
    // The last text is also the fallback for a kind that none of the tests recognise.
    return prefix + (kind == kMetaTurnOn ? "Turn ON" : kind == kMetaTurnOff ? "Turn OFF" : "Leave Power State");
}

CString PageJumpText(const R2DKLActionGeneric& action)
{
    if (const int kind = action.GetValue_PageJump().kind; kind != kJumpToPage)
        return kind == kJumpNext ? "Show the next page" : "Show the previous page";
    const R2DKLPage page = action.GetJumpPage();
    // The index counts from zero, so index 0 is shown as page 1.
    return Format("Show page %d of %s", page.GetPageIndexNumber(false, true) + 1,
                  page.GetParentDevice().DeviceName().c_str());
}

CString TextOf(const R2DKLAction& action)
{
    const R2DKLActionGeneric generic = action.GetGeneric();
    switch (action.GetType()) {
    case ActionType::Delay:
        return Format("Delay: %d msec", generic.GetDelayTime_Msec());
    case ActionType::Beep:
        return "Beep";
    case ActionType::Alias: {
        const R2DKLButton button = generic.GetAliasButton();
        // An alias without a bound button gives an empty text. GetActionTexts then leaves it out,
        // and ReorderByTexts keeps it as an unlisted action.
        return button ? button.GetParentDevice().DeviceName() + ": " + button.ButtonName() : CString();
    }
    case ActionType::PageJump:
        return PageJumpText(generic);
    case ActionType::Variable: {
        const auto variable = generic.GetAction_Variable().value_or(R2DKLActionGeneric::Variable());
        return Format("Set Variable '%XH': Name= %s, Value= %d", variable.id, variable.name.c_str(), variable.value);
    }
    case ActionType::StorePage:
        return Format("<system action -sp%d>", generic.GetValue_StorePage());
    case ActionType::RecallPage:
        return Format("<system action -rp%d>", generic.GetValue_RecallPage());
    case ActionType::IRCode: {
        const CString caption = GetActionCaption(action);
        const CString kind = action.GetIRCode().IsPrep44() ? "IR Code" : "Learned Code";
        return caption.IsEmpty() ? kind : kind + ": " + caption;
    }
    case ActionType::Switch:
        return "SWITCH";
    case ActionType::Meta:
        return MetaText(generic);
    default:
        return {};
    }
}

} // namespace

CString GetActionCaption(const R2DKLAction& action)
{
    if (action.GetType() == ActionType::Alias)
        return action.GetGeneric().GetAliasButton().ButtonName();
    return action.GetIRCode().GetCaptionName();
}

CString CWActionList::GetActionText(const R2DKLAction& action)
{
    // GetFlashList splits at "|", so the character must not occur within a line. A carriage return
    // becomes a space and a line feed vanishes, so "A\r\nB" reads "A B".
    return TextOf(action).Replaced("|", "/").Replaced("\r", " ").Replaced("\n", "");
}

std::vector<CWActionList::Line> CWActionList::GetActionTexts(const R2DKLActionList& list)
{
    std::vector<Line> lines;
    for (const R2DKLAction& action : list.GetActions())
        if (const CString text = GetActionText(action); !text.IsEmpty())
            lines.push_back({text, action.GetIndex()});
    return lines;
}

void CWActionList::SetFlashList(MovieVariables& movie, const std::vector<Line>& lines, std::string_view separator,
                                const CString& variable)
{
    CStringArray texts;
    for (const Line& line : lines)
        texts.push_back(line.text);
    // The lines can be read back by GetFlashList only if they were joined with "|" and stored in
    // the variable that it reads.
    movie.SetVariable(variable, Join(texts, separator));
}

CStringArray CWActionList::GetFlashList(const MovieVariables& movie)
{
    return Split(movie.GetVariable("flob.ls_dlst"), '|');
}

void CWActionList::ReorderByTexts(const R2DKLActionList& list, const CStringArray& texts)
{
    std::vector<Line> left = GetActionTexts(list);
    std::vector<int> order;
    for (const CString& text : texts) {
        // Taking a matched line out of the rest lets equal texts stand for different actions: with
        // "Beep" at 0 and 2, the first "Beep" yields 0 and the second 2. A text that matches
        // nothing left is ignored.
        if (const auto line = std::ranges::find(left, text, &Line::text); line != left.end()) {
            order.push_back(line->index);
            left.erase(line);
        }
    }

    const auto isPageJump = [&](int index) { return list.GetActionTypeAt(index) == ActionType::PageJump; };
    // Applies only if the texts kept no page jump at all; the first one left over then goes to the
    // front.
    if (const auto jump = std::ranges::find_if(left, isPageJump, &Line::index);
        jump != left.end() && std::ranges::none_of(order, isPageJump))
        order.insert(order.begin(), jump->index);

    // Unlisted actions go back in at their old index, in ascending order, or at the end if the
    // list has become shorter. With A, an unlisted action and B, the texts B, A give 2, 0 and then
    // 2, 1, 0.
    for (const R2DKLAction& action : list.GetActions())
        if (GetActionText(action).IsEmpty())
            order.insert(order.begin() + std::min<std::size_t>(action.GetIndex(), order.size()), action.GetIndex());
    Rearrange(list, order);
}

void CWActionList::Rearrange(const R2DKLActionList& list, const std::vector<int>& order)
{
    // The copy must come before DeleteAll, since the actions are appended from it.
    const R2DKLActionListStatic former(list);
    list.DeleteAll();
    for (const int index : order)
        list.AppendAction(former.GetActionAt(index));
}

R2DKLActionGeneric CWActionList::FindPowerMeta(const R2DKLActionList& list, int deviceId)
{
    return FindMeta(list, deviceId, IsPowerStep);
}

R2DKLActionGeneric CWActionList::FindInputMeta(const R2DKLActionList& list, int deviceId)
{
    return FindMeta(list, deviceId, IsInputStep);
}

bool CWActionList::IsInputChange(int metaKind)
{
    return metaKind == kMetaChangeInput || metaKind == kMetaChangeInputAlt;
}

std::vector<int> CWActionList::GetPowerOnDeviceIDs(const R2DKLActionList& list)
{
    std::vector<int> ids;
    // Ids come in list order, and a device that is turned on twice appears twice.
    for (const R2DKLAction& action : list.GetActions()) {
        const auto meta = action.GetGeneric().GetAction_Meta();
        if (action.GetType() == ActionType::Meta && meta.kind == kMetaTurnOn)
            ids.push_back(meta.deviceId);
    }
    return ids;
}

void CWActionList::KeepCommonIDs(const std::vector<int>& first, std::vector<int>& second)
{
    // Works in place and keeps the order of the second list: 3, 5 against 5, 7, 3 leaves 5, 3.
    std::erase_if(second, [&](int id) { return std::ranges::find(first, id) == first.end(); });
}
