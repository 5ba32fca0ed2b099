#pragma once

#include "remotefile/gen2/handles/handle.h"

struct R2VZObjMetadata;
struct R2VZObjMetadataManager;
class R2DKLMetadata;

// How a device is switched on and off, or how its inputs are selected: a method and a list of records.
class R2DKLMetadataMgrComm : public R2DKLHandle {
public:
    enum class Selector { Inputs, Power };

    R2DKLMetadataMgrComm() = default;
    R2DKLMetadataMgrComm(R2DKLFile* file, int deviceId, Selector selector)
        : R2DKLHandle(file), m_deviceId(deviceId), m_selector(selector)
    {
    }

    explicit operator bool() const { return Record() != nullptr; }
    bool IsPowerMetadata() const { return m_selector == Selector::Power; }
    R2DKLDevice GetParentDevice() const;
    void Initialize() const;

    bool IsDiscrete() const { return GetMethod() == R2Torv::kMethodDiscrete; }
    bool IsToggle() const { return GetMethod() == R2Torv::kMethodToggle; }
    bool IsMixed() const { return GetMethod() == R2Torv::kMethodMixed && !IsPowerMetadata(); }
    int GetInterstepDelay() const;
    void SetInterstepDelay(int milliseconds) const;
    CString GetVariableName() const;
    void SetVariableName(const CString& name) const;

    // The fixed records (common, exit, up, down) are not part of the list.
    int GetCount() const;
    std::vector<R2DKLMetadata> GetRecords() const;
    // Unbound once the ids have run out, after 32 records.
    R2DKLMetadata AddMetadata() const;
    bool FindMetadata(R2DKLMetadata& record, const CString& name) const;
    R2DKLMetadata GetMetadataByID(int id) const;
    // With `create`, an index outside the list appends one record.
    R2DKLMetadata GetMetadataEx(int index, bool create) const;
    R2DKLMetadata GetCommonMetadata() const;
    R2DKLMetadata GetExitButtonMetadata() const;
    bool SwapOrder(const R2DKLMetadata& a, const R2DKLMetadata& b) const;
    bool Delete(const R2DKLMetadata& record) const;

protected:
    friend R2DKLConnector;

    R2VZObjMetadataManager* Record() const;

    int GetMethod() const;
    void SetMethod(int method) const;
    bool IsKnown() const;
    // Always clears "postponed".
    void SetKnown(bool known) const;
    bool IsPostponed() const;
    // Postponing clears "known".
    void SetPostponed(bool postponed) const;

private:
    int m_deviceId = 0xFFFF;
    Selector m_selector = Selector::Inputs;
};

// The power manager: its first record switches on, its second off.
class R2DKLMetadataPower : public R2DKLMetadataMgrComm {
public:
    R2DKLMetadataPower(R2DKLFile* file = nullptr, int deviceId = 0xFFFF)
        : R2DKLMetadataMgrComm(file, deviceId, Selector::Power)
    {
    }

    int GetPowerMethod() const { return GetMethod(); }
    void SetPowerMethod(int method) const { SetMethod(method); }
    bool IsKnownPowerOnOffMethod() const { return IsKnown(); }
    void SetKnownPowerOnOffMethod(bool known) const { SetKnown(known); }
    bool IsPostponedPowerOnOffMethod() const { return IsPostponed(); }
    void SetPostponedPowerOnOffMethod(bool postponed) const { SetPostponed(postponed); }

    R2DKLMetadata GetPowerOnMetadata(bool create) const;
    // Creating this one creates the power-on record too.
    R2DKLMetadata GetPowerOffMetadata(bool create) const;
};

// The inputs manager: one record for each input.
class R2DKLMetadataInputs : public R2DKLMetadataMgrComm {
public:
    R2DKLMetadataInputs(R2DKLFile* file = nullptr, int deviceId = 0xFFFF)
        : R2DKLMetadataMgrComm(file, deviceId, Selector::Inputs)
    {
    }

    int GetInputMethod() const { return GetMethod(); }
    void SetInputMethod(int method) const { SetMethod(method); }
    bool IsKnownInputMethod() const { return IsKnown(); }
    void SetKnownInputMethod(bool known) const { SetKnown(known); }
    bool IsPostponedInputMethod() const { return IsPostponed(); }
    void SetPostponedInputMethod(bool postponed) const { SetPostponed(postponed); }
    int GetOnScreenMethod() const;
    void SetOnScreenMethod(int method) const;
    bool IsOnScreenUpDownSticks() const;
    void SetOnScreenUpDownSticks(bool sticks) const;

    R2DKLMetadata GetInputsMetadataAt(int index) const;
    R2DKLMetadata GetUpButton() const;
    R2DKLMetadata GetDownButton() const;
};

// One record of a manager: a named step, such as "power on" or one input, with the actions that perform it.
class R2DKLMetadata {
public:
    R2DKLMetadata() = default;
    R2DKLMetadata(const R2DKLMetadataMgrComm& manager, int id) : m_manager(manager), m_id(id) {}

    bool IsValid() const { return m_manager.IsValid(); }
    explicit operator bool() const { return Record() != nullptr; }

    int GetItemID() const;
    // -1 when missing, and for a fixed record.
    int GetItemIndex() const;
    CString GetName() const;
    void SetName(const CString& name) const;
    CString GetDescription() const;
    void SetDescription(const CString& description) const;
    // These three getters answer -1 when missing.
    int GetPowerPushType() const;
    int GetPressHoldTime() const;
    int GetPowerOnOffDelay() const;
    void SetPowerPushType(int type) const;
    void SetPressHoldTime(int time) const;
    void SetPowerOnOffDelay(int milliseconds) const;

    R2DKLActionList GetActionList() const;
    // These two lists are never saved or copied.
    R2DKLActionList GetActionListBuilt() const;
    R2DKLActionList GetActionListBuiltForHelp() const;
    // The number of actions; -1 when missing.
    int GetCount() const;
    void DeleteAllActions() const;
    R2DKLActionGeneric AddActionAlias(int deviceId, int pageId, int buttonId) const;
    bool FindAliasAction(int deviceId, int pageId, int buttonId) const;

private:
    friend R2DKLConnector;

    R2VZObjMetadata* Record() const;

    R2DKLMetadataMgrComm m_manager;
    int m_id = 0;
};
