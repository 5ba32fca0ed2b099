#pragma once

// What a button of the browse model does.

#include "convert/pulse_code.h"

#include <memory>

class CUBDragItemAction;
class TLListCtrlEx;
class UBActionGeneral;
class UBActionIRCode;
class UBItemButton;

class UBAction {
public:
    enum class Type : std::uint8_t {
        IRCode = 1,
        Link = 2,
        Jump = 3,
        Delay = 4,
        Alias = 5,
        DeviceAlias = 6,
        Timer = 7,
        Beep = 8,
    };

    virtual ~UBAction() = default;
    virtual CString Describe() const = 0;
    // False for an action that the target cannot take.
    virtual bool ToDragAction(CUBDragItemAction& drag, YRLearn::TargetModule target) const = 0;

    Type type;
    // Null for an action of a device, or one that stands alone.
    const UBItemButton* button = nullptr;

protected:
    explicit UBAction(Type actionType) : type(actionType) {}
};

// Any action but an IR code.
class UBActionGeneral : public UBAction {
public:
    UBActionGeneral(Type actionType, std::uint32_t device, std::uint32_t actionValue)
        : UBAction(actionType), deviceId(device), value(actionValue)
    {
    }

    CString Describe() const override;
    // Only a delay converts.
    bool ToDragAction(CUBDragItemAction& drag, YRLearn::TargetModule target) const override;
    // Whether this is a jump to one particular panel.
    bool NamesPanel() const;

    std::uint32_t deviceId;
    // By type: the id of a button or a panel, milliseconds, or the beep.
    std::uint32_t value;
    // Filled by UBNameResolver; empty for a target that is missing.
    CString deviceName;
    CString panelName;
    CString buttonCaption;
};

class UBActionIRCode : public UBAction {
public:
    enum class Kind : std::uint16_t {
        None = 0,
        Preprogrammed = 16,
        PreprogrammedQZ350 = 17,
        LearnedShort = 32,
        Learned160 = 33,
        Pulses = 48,
        Raw = 49,
    };

    explicit UBActionIRCode(Kind codeKind = Kind::None, ByteView bytes = {}, CString codeName = {})
        : UBAction(Type::IRCode), kind(codeKind), data(ToBytes(bytes)), name(std::move(codeName))
    {
    }

    CString Describe() const override;
    bool ToDragAction(CUBDragItemAction& drag, YRLearn::TargetModule target) const override;
    bool IsConvertible() const { return kind != Kind::Raw; }

    Kind kind;
    // The last two kinds use `pulses`, the others `data`.
    Bytes data;
    PulseCode pulses;
    std::uint16_t repeatValue = 20;
    CString name;
};

class UBActionList {
public:
    explicit UBActionList(const UBItemButton* owner = nullptr) : m_owner(owner) {}

    template <typename Action>
    Action& Add(Action action)
    {
        action.button = m_owner;
        return static_cast<Action&>(*m_items.emplace_back(std::make_unique<Action>(std::move(action))));
    }

    void Reserve(std::size_t count) { m_items.reserve(count); }
    const std::vector<std::unique_ptr<UBAction>>& Items() const { return m_items; }
    const UBActionIRCode* FirstIRCode() const;
    // The last jump or device alias.
    const UBActionGeneral* LastJump() const;

    // One row for each action, with its position as the row's data.
    void FillListControl(TLListCtrlEx& list) const;

private:
    const UBItemButton* m_owner;
    std::vector<std::unique_ptr<UBAction>> m_items;
};
