/*
 * Walks a macro and writes each meta action as codes, delays and switches into the target list,
 * while other actions are copied. Power and input changes become plain key presses where the
 * device has a key for each state, and otherwise a switch with a case for each state to leave.
 * Every addition is checked into one flag that stays false after the first failure, so callers ask
 * for success once, at the end.
 */
#include "builder/meta_compiler.h"

#include "builder/action_list.h"

#include <utility>

using namespace R2Torv;

namespace {

// Deeper than any real chain of aliases; a cycle ends here.
constexpr int kDeepestAlias = 4;
// In milliseconds, between the two presses of a key that must be pressed twice.
constexpr int kPauseBetweenPowerPresses = 500;

} // namespace

CString MetaCompiler::StateVariable(const R2DKLMetadataMgrComm& manager)
{
    // The device's number is part of the name, as in "Power3" or "Input3", so all macros that work
    // a device share its state.
    return Format(manager.IsPowerMetadata() ? "Power%d" : "Input%d", manager.GetParentDevice().DeviceID());
}

void MetaCompiler::Codes(const R2DKLActionList& into, const R2DKLActionList& from, int depth)
{
    // Keeps codes and delays, replaces an alias by the codes of the button it points to, and
    // leaves out other actions. After a failure no further alias is followed.
    for (const R2DKLAction& action : from.GetActions()) {
        const ActionType type = action.GetType();
        if (type == ActionType::IRCode || type == ActionType::Delay)
            Check(into.AppendAction(action));
        else if (type == ActionType::Alias && depth < kDeepestAlias && m_succeeded)
            Codes(into, action.GetGeneric().GetAliasButton().GetBeforeActionList(false), depth + 1);
    }
}

void MetaCompiler::Delay(const R2DKLActionList& into, int milliseconds)
{
    // Lets callers pass 0 for "no pause" without adding an action.
    if (milliseconds <= 0)
        return;
    const R2DKLActionGeneric action = into.AddActionGeneric();
    action.SetAction_Delay(milliseconds);
    Check(action.IsValid());
}

void MetaCompiler::Presses(const R2DKLActionList& into, const R2DKLMetadata& key, int count, int pause)
{
    for (int press = 0; press < count; ++press) {
        // The pause goes between presses, not before the first: three presses have two pauses.
        Delay(into, press > 0 ? pause : 0);
        Codes(into, key.GetActionList());
    }
}

void MetaCompiler::SetState(const R2DKLActionList& into, const CString& variable, int value)
{
    Check(into.AddActionGeneric().SetAction_Variable(variable, value, true));
}

// Every state but the wanted one gets a case that leads there.
template <typename FillCase>
void MetaCompiler::SwitchTo(const CString& variable, int stateCount, int wanted, FillCase fillCase)
{
    // The wanted state has no case, so nothing is sent when the device is thought to be there
    // already.
    const R2DKLActionSwitch choice = m_target.AddActionSwitch();
    Check(choice.SetVariable(variable, true));
    for (int state = 0; state < stateCount; ++state) {
        if (state == wanted)
            continue;
        const R2DKLActionList actions = choice.AddCase(state);
        fillCase(actions, state);
        // Each case records the new state itself, after its keys, so that the next switch starts
        // from it.
        SetState(actions, variable, wanted);
    }
}

void MetaCompiler::PowerKey(const R2DKLMetadata& key)
{
    Presses(m_target, key, key.GetPowerPushType() == push_type::kTwice ? 2 : 1, kPauseBetweenPowerPresses);
}

void MetaCompiler::Power(const R2DKLMetadataPower& power, bool on)
{
    const R2DKLMetadata key = on ? power.GetPowerOnMetadata(false) : power.GetPowerOffMetadata(false);
    // A key that sets its state directly needs no tracking, and a toggle key with nothing in it
    // gets no switch.
    if (!power.IsToggle() || key.GetCount() <= 0)
        return PowerKey(key);
    SwitchTo(StateVariable(power), 2, on ? 1 : 0, [&](const R2DKLActionList& into, int) {
        // PowerKey writes to its compiler's own target, so the case gets a compiler of its own,
        // whose result is passed on below.
        MetaCompiler branch(into);
        branch.PowerKey(key);
        Check(branch.Succeeded());
    });
}

void MetaCompiler::Input(const R2DKLMetadataInputs& inputs, int index)
{
    const int count = inputs.GetCount();
    // An index outside the list writes nothing and does not count as a failure.
    if (index < 0 || index >= count)
        return;
    if (inputs.IsMixed())
        return OnScreenInput(inputs, index);
    if (!inputs.IsToggle())
        return Codes(m_target, inputs.GetInputsMetadataAt(index).GetActionList());
    SwitchTo(StateVariable(inputs), count, index, [&](const R2DKLActionList& into, int present) {
        // Steps forward and wraps around: with 4 inputs, from 3 to 1 takes (1 - 3 + 4) % 4 = 2
        // presses.
        Presses(into, inputs.GetCommonMetadata(), (index - present + count) % count, inputs.GetInterstepDelay());
    });
}

void MetaCompiler::OnScreenInput(const R2DKLMetadataInputs& inputs, int index)
{
    const int pause = inputs.GetInterstepDelay();
    const auto keys = [&](const R2DKLActionList& into, const R2DKLMetadata& key, int count) {
        Presses(into, key, count, pause);
        // A pause also follows the last press, so that the next group of keys does not come too
        // soon. No presses, no pause.
        Delay(into, count > 0 ? pause : 0);
    };

    keys(m_target, inputs.GetCommonMetadata(), 1);
    if (inputs.GetOnScreenMethod() != on_screen_method::kUpAndDown) {
        keys(m_target, inputs.GetInputsMetadataAt(index), 1);
    } else if (inputs.IsOnScreenUpDownSticks()) {
        // The marker stops at the top, which makes a known start wherever it was.
        keys(m_target, inputs.GetUpButton(), inputs.GetCount() - 1);
        // With 5 inputs and index 2, four presses up are followed by two down. No variable is
        // needed.
        keys(m_target, inputs.GetDownButton(), index);
    } else {
        SwitchTo(StateVariable(inputs), inputs.GetCount(), index, [&](const R2DKLActionList& into, int present) {
            // From 3 to 1 this is two presses up, from 1 to 3 two down; this menu is not taken to
            // wrap around.
            keys(into, index < present ? inputs.GetUpButton() : inputs.GetDownButton(), std::abs(index - present));
        });
    }
    Codes(m_target, inputs.GetExitButtonMetadata().GetActionList());
}

void MetaCompiler::Macro(const R2DKLActionList& macro)
{
    // The longest wait still owed to devices switched on so far. It is put off so that further
    // devices can be switched on meanwhile.
    int warmUp = 0;
    for (const R2DKLAction& action : macro.GetActions()) {
        if (action.GetType() != ActionType::Meta) {
            // Any other action first pays the wait, and the exchange sets it to 0 so that it is
            // paid once.
            Delay(m_target, std::exchange(warmUp, 0));
            // An end marker is not copied and counts as added.
            Check(action.GetType() == ActionType::End || m_target.AppendAction(action));
            continue;
        }
        const auto [kind, deviceId, value] = action.GetGeneric().GetAction_Meta();
        // The device is looked up in the macro's own file, because the target list may belong to
        // another.
        const R2DKLDeviceEx device = macro.GetPtrParentFile()->GetDevice(deviceId);
        if (kind == kMetaTurnOn || kind == kMetaTurnOff)
            Power(device.GetPowerMetadata(), kind == kMetaTurnOn);
        // Waits overlap and are not added up: devices that need 3000 and 5000 wait 5000 together.
        if (kind == kMetaTurnOn)
            warmUp = std::max(warmUp, device.GetPowerMetadata().GetPowerOnMetadata(false).GetPowerOnOffDelay());
        if (CWActionList::IsInputChange(kind)) {
            // The device must be ready before it can take an input key.
            Delay(m_target, std::exchange(warmUp, 0));
            Input(device.GetInputsMetadata(), device.GetInputsMetadata().GetMetadataByID(value).GetItemIndex());
        }
    }
    // A macro that ends by switching devices on still owes their wait.
    Delay(m_target, warmUp);
}
