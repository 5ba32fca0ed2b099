#pragma once

#include "remotefile/gen2/ids.h"
#include "remotefile/stored_code.h"

#include <array>
#include <functional>
#include <memory>

class R2VZObjArchive;
class R2VZObjActionGeneric;

// One step that the remote performs.
class R2VZObjAction {
public:
    static std::unique_ptr<R2VZObjAction> Create(R2Torv::ActionType type);

    virtual ~R2VZObjAction() = default;
    virtual std::unique_ptr<R2VZObjAction> Clone() const = 0;
    // What follows the type byte. The depth counts the switches around the action.
    virtual void Read(R2VZObjArchive& in, int depth) = 0;
    virtual void Write(R2VZObjArchive& out, int depth) const = 0;

    R2Torv::ActionType type = R2Torv::ActionType::End;
    bool flag = false;
};

// Actions in playing order.
class R2VZObjActionList {
public:
    static constexpr int kMostActions = 255;

    // Changes an action as it likes; answers false to have it deleted.
    using Editor = std::function<bool(R2VZObjActionGeneric&)>;

    R2VZObjActionList() = default;
    // Handles follow a list that is moved, and stay with one that is overwritten by a copy.
    R2VZObjActionList(const R2VZObjActionList& other) { *this = other; }
    R2VZObjActionList(R2VZObjActionList&& other) noexcept { *this = std::move(other); }
    R2VZObjActionList& operator=(const R2VZObjActionList& other);
    R2VZObjActionList& operator=(R2VZObjActionList&& other) noexcept;
    std::weak_ptr<R2VZObjActionList*> Anchor();

    int GetCount() const { return static_cast<int>(m_actions.size()); }
    bool IsEmpty() const { return m_actions.empty(); }
    R2VZObjAction* At(int index) const;
    // Appends when the index lies outside the list. Answers where the action went; nothing when the list is full.
    std::optional<int> Insert(std::unique_ptr<R2VZObjAction> action, int index);
    bool DeleteAt(int index);
    void DeleteAll() { m_actions.clear(); }

    bool HasIRCode() const;
    bool HasLearnedData() const;
    // Also reaches the actions inside switches.
    void EditGenericActions(const Editor& editor);
    // Passes the id of every variable that an action uses, also inside switches, through the function.
    void MapVariableReferences(const std::function<int(int)>& newId);

    void Read(R2VZObjArchive& in, int depth = 0);
    void Write(R2VZObjArchive& out, int depth = 0) const;

private:
    std::vector<std::unique_ptr<R2VZObjAction>> m_actions;
    std::shared_ptr<R2VZObjActionList*> m_anchor;
};

// Any action that three words describe.
class R2VZObjActionGeneric : public R2VZObjAction {
public:
    using Words = std::array<std::uint16_t, 3>;

    std::unique_ptr<R2VZObjAction> Clone() const override { return std::make_unique<R2VZObjActionGeneric>(*this); }
    void Read(R2VZObjArchive& in, int depth) override;
    void Write(R2VZObjArchive& out, int depth) const override;

    // The word that names a device, if this type of action has one.
    std::uint16_t* TargetDevice();
    bool LeadsToPage(int deviceId, int pageId) const;

    Words words{};
};

class R2VZObjActionIRCode : public R2VZObjAction, public StoredCode {
public:
    // In `flags`.
    static constexpr unsigned kMultiZone = 0x80;

    // An action with the default repeats; null when the data do not fit.
    static std::unique_ptr<R2VZObjActionIRCode> FromPreprogrammed(ByteView data);
    static std::unique_ptr<R2VZObjActionIRCode> FromLearned160(ByteView data);

    R2VZObjActionIRCode() { type = R2Torv::ActionType::IRCode; }

    std::unique_ptr<R2VZObjAction> Clone() const override { return std::make_unique<R2VZObjActionIRCode>(*this); }
    void Read(R2VZObjArchive& in, int depth) override;
    void Write(R2VZObjArchive& out, int depth) const override;
};

struct SWITCH_CASE {
    std::uint16_t value = 0;
    R2VZObjActionList actions;
};

// Plays the case that a variable's value selects.
class R2VZObjActionSwitch : public R2VZObjAction {
public:
    static constexpr std::size_t kMostCases = 255;

    R2VZObjActionSwitch() { type = R2Torv::ActionType::Switch; }

    std::unique_ptr<R2VZObjAction> Clone() const override { return std::make_unique<R2VZObjActionSwitch>(*this); }
    void Read(R2VZObjArchive& in, int depth) override;
    void Write(R2VZObjArchive& out, int depth) const override;

    std::uint8_t carriedOver = 0;
    std::uint16_t variableId = 0;
    std::vector<SWITCH_CASE> cases;
};
