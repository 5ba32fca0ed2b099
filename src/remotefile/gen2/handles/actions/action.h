#pragma once

#include "remotefile/gen2/handles/actions/action_list.h"
#include "remotefile/stored_code_access.h"

class R2VZObjAction;

// The action at an index of a list, whichever that is at the time.
class R2DKLAction {
public:
    R2DKLAction() = default;
    R2DKLAction(R2DKLActionList list, int index) : m_list(std::move(list)), m_index(index) {}

    // Unlike other handles, an action is valid only while it exists.
    bool IsValid() const { return Record() != nullptr; }
    explicit operator bool() const { return IsValid(); }
    R2DKLFile* GetPtrParentFile() const { return m_list.GetPtrParentFile(); }
    int GetIndex() const { return m_index; }

    // Missing when missing.
    R2Torv::ActionType GetType() const;
    // Unbound unless the action is of that class.
    R2DKLActionGeneric GetGeneric() const;
    R2DKLActionSwitch GetSwitch() const;
    R2DKLActionIRCode GetIRCode() const;

    // 0 only for two IR codes with the same data.
    int Compare(const R2DKLAction& other) const;
    CString AsString() const;

protected:
    friend R2DKLConnector;

    R2VZObjAction* Record() const;

private:
    R2DKLActionList m_list;
    int m_index = 0;
};

// Any action but an IR code or a switch. Each setter sets the type too.
class R2DKLActionGeneric : public R2DKLAction {
public:
    struct PageJump {
        int kind = 0;
        int deviceId = 0;
        int pageId = 0;
    };
    struct Meta {
        int kind = 0;
        int deviceId = 0;
        int value = 0;
    };
    struct Variable {
        int id = 0;
        CString name;
        int value = 0;
    };

    using R2DKLAction::R2DKLAction;

    // The time saturates at 65535.
    void SetAction_Delay(int milliseconds, int extra = 0) const;
    int GetDelayTime_Msec() const;
    void SetAction_Beep() const;

    void SetAction_Alias(int deviceId, int pageId, int buttonId) const;
    void SetAction_Alias(const R2DKLButton& button) const;
    R2ButtonAddress GetValue_Alias() const;
    // Unbound, with a trace, when the target is gone.
    R2DKLButton GetAliasButton() const;

    void SetAction_PageJumpEx(int kind, int deviceId, int pageId, int extra) const;
    void SetAction_PageJump(int deviceId, int pageId) const;
    void SetAction_PageJump(const R2DKLPage& page) const;
    PageJump GetValue_PageJump() const;
    // Unbound unless the jump is to a page that exists.
    R2DKLPage GetJumpPage() const;

    void SetAction_StorePage(int slot) const;
    void SetAction_RecallPage(int slot) const;
    int GetValue_StorePage() const;
    int GetValue_RecallPage() const { return GetValue_StorePage(); }

    void SetAction_Meta(int kind, int deviceId, int value) const;
    Meta GetAction_Meta() const;

    // These refuse a name that the file does not know, unless `create` adds it.
    bool SetAction_Variable(const CString& name, int value, bool create) const;
    bool SetAction_VariableEx(const CString& name, int value, bool first, bool second, bool create) const;
    bool SetAction_VariableDelay(const CString& name, bool create) const;
    // Nothing when the variable is gone.
    std::optional<Variable> GetAction_Variable() const;
    std::optional<Variable> GetAction_VariableDelay() const;
};

// An action that sends an IR code.
class R2DKLActionIRCode : public R2DKLAction, public StoredCodeAccess<R2DKLActionIRCode> {
public:
    using R2DKLAction::R2DKLAction;

    bool IsLearnedData64() const { return Kind() == R2Torv::kCodeLearned64; }
    bool IsTriggerCode() const;
    void UpdateMultiZoneAttribute() const;
    bool CopyTo(const R2DKLActionIRCode& other) const;

private:
    friend StoredCodeAccess;

    static constexpr auto kKindPreprogrammed = R2Torv::kCodePreprogrammed;
    static constexpr auto kKindLearned160 = R2Torv::kCodeLearned160;
    static constexpr int kLongestCaption = R2Torv::kLongestCodeCaption;

    StoredCode* Code() const;
};

// The form in which other files take a generation-2 code. Learned data of 64 bytes, and kinds that the suite does not
// know, have none.
enum class Gen2CodeForm { None, Preprogrammed, Learned160 };
Gen2CodeForm FormOf(const R2DKLActionIRCode& code);

// An action that plays one of up to 255 lists, chosen by the value of a variable.
class R2DKLActionSwitch : public R2DKLAction {
public:
    struct Case {
        int value = 0;
        R2DKLActionList actions;
    };

    using R2DKLAction::R2DKLAction;

    bool SetVariable(int id) const;
    bool SetVariable(const CString& name, bool create) const;
    CString GetVariableName() const;

    int GetCaseCount() const;
    Case GetCaseAt(int index) const;
    R2DKLActionList AddCase(int value) const;
    R2DKLActionList GetActionList(int value) const;
};
