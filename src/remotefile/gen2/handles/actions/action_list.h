#pragma once

#include "remotefile/gen2/handles/handle.h"

#include <memory>

class R2VZObjActionList;

// The actions of a button, a metadata record or a switch case, in playing order; at most 255 of them.
// A position outside the list appends.
class R2DKLActionList : public R2DKLHandle {
public:
    R2DKLActionList() = default;
    R2DKLActionList(R2DKLFile* file, R2VZObjActionList& list);

    explicit operator bool() const { return Record() != nullptr; }

    int GetCount() const;
    // End when missing.
    R2Torv::ActionType GetActionTypeAt(int index) const;
    R2DKLAction GetActionAt(int index) const;
    std::vector<R2DKLAction> GetActions() const;
    // Unbound unless the action is of that class.
    R2DKLActionGeneric GetActionGenericAt(int index) const;
    R2DKLActionSwitch GetActionSwitchAt(int index) const;
    R2DKLActionIRCode GetActionIRCodeAt(int index) const;

    R2DKLActionGeneric AddActionGeneric(int position = R2Torv::kAppend) const;
    R2DKLActionSwitch AddActionSwitch(int position = R2Torv::kAppend) const;
    R2DKLActionIRCode AddActionIRCode(int position = R2Torv::kAppend) const;
    // These add copies.
    bool InsertAction(const R2DKLAction& action, int position) const;
    bool AppendAction(const R2DKLAction& action) const { return InsertAction(action, R2Torv::kAppend); }
    bool AppendActionList(const R2DKLActionList& other) const;
    // These two put the code at the front.
    bool AddActionDefaultIRCode_Prep(ByteView data) const;
    bool AddActionDefaultIRCode_Learned160(ByteView data) const;

    bool DeleteAt(int index) const;
    bool DeleteAll() const;
    bool CopyTo(const R2DKLActionList& other) const;

    bool HasIRCode() const;
    bool HasLearnedData() const;
    // The index of the first such action from `start` on, or -1. Beware: 0 when the list is missing.
    int FindAction(int start, R2Torv::ActionType type) const;
    // -1 when the counts differ, else the first difference that R2DKLAction::Compare finds.
    int Compare(const R2DKLActionList& other) const;

private:
    friend R2DKLConnector;

    R2VZObjActionList* Record() const;

    // Lists have no ids. This follows the list when its owner moves, and expires with it.
    std::weak_ptr<R2VZObjActionList*> m_list;
};

// A private copy of a list, which lives as long as this object.
class R2DKLActionListStatic : public R2DKLActionList {
public:
    explicit R2DKLActionListStatic(const R2DKLActionList& source);
    virtual ~R2DKLActionListStatic();

private:
    std::unique_ptr<R2VZObjActionList> m_copy;
};
