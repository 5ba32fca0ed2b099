/*
 * Indexes devices, panels and buttons by id while collecting the links and jumps, then fills in
 * the target names in a second pass. All devices must be added before Resolve, since an action may
 * point at a device that comes later.
 */
#include "browser/model/name_resolver.h"

void UBNameResolver::Add(const UBObjDevice& device)
{
    // A second device with the same id shares the first one's entry: its panels and buttons are
    // added, but the first device's name stays.
    Targets& targets = m_devices.try_emplace(device.id, device, &m_memory).first->second;
    for (const auto& panel : device.panels) {
        targets.panels.emplace(panel->id, panel.get());
        panel->items.ForEach([&](UBItem& item) {
            if (const UBItemButton* button = item.AsButton())
                AddButton(*button, targets);
        });
    }
}

void UBNameResolver::AddButton(const UBItemButton& button, Targets& targets)
{
    targets.buttons.emplace(button.id, &button);
    for (const auto& action : button.actions.Items()) {
        if (action->type == UBAction::Type::Link || action->type == UBAction::Type::Jump)
            m_unresolved.push_back(static_cast<UBActionGeneral*>(action.get()));
    }
}

void UBNameResolver::Resolve() const
{
    for (UBActionGeneral* action : m_unresolved)
        Resolve(*action);
}

// An unknown device leaves the action's names untouched. A known one gives its name even if the
// value matches no button or panel.
void UBNameResolver::Resolve(UBActionGeneral& action) const
{
    const auto found = m_devices.find(action.deviceId);
    if (found == m_devices.end())
        return;
    const auto& [device, panels, buttons] = found->second;
    action.deviceName = device->Name();
    if (action.type == UBAction::Type::Link && buttons.contains(action.value)) {
        action.panelName = buttons.at(action.value)->panel.name;
        action.buttonCaption = buttons.at(action.value)->caption;
    } else if (action.NamesPanel() && panels.contains(action.value)) {
        action.panelName = panels.at(action.value)->name;
    }
}
