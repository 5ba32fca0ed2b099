// One-line descriptions of actions.

#include "platform/trace.h"
#include "remotefile/gen2/handles.h"

using R2Torv::ActionType;

namespace {

CString AliasText(const R2DKLActionGeneric& alias)
{
    const auto [deviceId, pageId, buttonId] = alias.GetValue_Alias();
    const R2DKLButton button = alias.GetAliasButton();
    return Format("%sAlias: Device= %s(ID= %XH), PageID= %XH, ButtonID= %XH, Name= %s", button ? "" : "ERROR: Target ",
                  R2DKLDevice(alias.GetPtrParentFile(), deviceId).DeviceName().c_str(), deviceId, pageId, buttonId,
                  button.ButtonName().c_str());
}

CString CodeText(const R2DKLActionIRCode& code)
{
    CString text;
    if (code.IsLearnedData160() || code.IsPrep44()) {
        text = code.IsPrep44() ? "IR Code: Preprogrammed data " : "IR Code: Learned data ";
        Bytes data = ToBytes(code.GetPtrData());
        data.resize(code.IsPrep44() ? StoredCode::kPreprogrammedBytes : StoredCode::kLearnedBytes);
        for (const std::uint8_t byte : data)
            text += Format("%02X ", byte);
    }
    Trace(text + "\n");
    return text;
}

CString SwitchText(const R2DKLActionSwitch& action)
{
    CString text = Format("Switch (%s)", action.GetVariableName().c_str());
    for (int index = 0; index < action.GetCaseCount(); ++index) {
        const auto [value, actions] = action.GetCaseAt(index);
        text += Format(", Case %d= %d Actions", value, actions.GetCount());
    }
    return text;
}

} // namespace

CString R2DKLAction::AsString() const
{
    const R2DKLActionGeneric generic = GetGeneric();
    const auto jump = generic.GetValue_PageJump();
    const auto variable = generic.GetAction_Variable().value_or(R2DKLActionGeneric::Variable());
    switch (GetType()) {
    case ActionType::End:
        return "END";
    case ActionType::Delay:
        return Format("Delay: %d msec", generic.GetDelayTime_Msec());
    case ActionType::Beep:
        return "Beep";
    case ActionType::Alias:
        return AliasText(generic);
    case ActionType::PageJump:
        return Format("Page Jump: Type= %X, DeviceID= %XH, PageID= %XH", jump.kind, jump.deviceId, jump.pageId);
    case ActionType::Variable:
        return Format("Set Variable '%XH': Name= %s, Value= %d", variable.id, variable.name.c_str(), variable.value);
    case ActionType::StorePage:
        return "Store Page";
    case ActionType::RecallPage:
        return "Recall Page";
    case ActionType::VariableDelay:
        return Format("Delay (Variable) '%XH': Name= %s", variable.id, variable.name.c_str());
    case ActionType::IRCode:
        return CodeText(GetIRCode());
    case ActionType::Switch:
        return SwitchText(GetSwitch());
    default:
        return {};
    }
}
