#pragma once

#include "remotefile/fields.h"
#include "remotefile/stored_code.h"

// The operations that the IR-code handles of both generations have in common. The handle supplies Code(), which
// answers null when it resolves nothing, and its generation's kKindPreprogrammed and kKindLearned160.
template <typename Handle>
class StoredCodeAccess {
public:
    bool IsPrep44() const { return Kind() == Handle::kKindPreprogrammed; }
    bool IsLearnedData160() const { return Kind() == Handle::kKindLearned160; }

    // These take the first 44 or 160 bytes, and refuse fewer.
    bool SetPrepData44(ByteView data, int repeatCount, int repeatWhilePressed) const
    {
        return Resolved() && Resolved()->Assign(Handle::kKindPreprogrammed, data, StoredCode::kPreprogrammedBytes,
                                                repeatCount, repeatWhilePressed);
    }
    bool SetLearnedData160(ByteView data, int repeatCount, int repeatWhilePressed) const
    {
        return Resolved() && Resolved()->Assign(Handle::kKindLearned160, data, StoredCode::kLearnedBytes, repeatCount,
                                                repeatWhilePressed);
    }
    int GetBytesOfData() const { return static_cast<int>(GetPtrData().size()); }
    // Good until the action changes.
    ByteView GetPtrData() const { return Resolved() ? ByteView(Resolved()->data) : ByteView(); }

    void SetRepeatCount(int count) const { field::SetSaturated(Resolved(), &StoredCode::repeatCount, count); }
    int GetRepeatCount() const { return field::Get(Resolved(), &StoredCode::repeatCount); }
    void SetRepeatWhilePressed(int on) const { field::SetSaturated(Resolved(), &StoredCode::repeatWhilePressed, on); }
    int GetRepeatWhilePressed() const { return field::Get(Resolved(), &StoredCode::repeatWhilePressed); }
    // Cut to what a file of the handle's generation holds.
    void SetCaptionName(const CString& caption) const
    {
        field::Set(Resolved(), &StoredCode::caption, caption.Left(Handle::kLongestCaption));
    }
    CString GetCaptionName() const { return field::Get(Resolved(), &StoredCode::caption); }
    void SetPrepClassID(int classId) const { field::Set(Resolved(), &StoredCode::classId, classId); }
    int GetPrepClassID() const { return field::Get(Resolved(), &StoredCode::classId); }
    void SetPrepSetupNumber(int number) const { field::Set(Resolved(), &StoredCode::setupNumber, number); }
    int GetPrepSetupNumber() const { return field::Get(Resolved(), &StoredCode::setupNumber); }
    void SetAttr_ButtonData(bool on) const
    {
        field::SetBits(Resolved(), &StoredCode::attributes, StoredCode::kButtonData, on);
    }
    bool GetAttr_IsButtonData() const
    {
        return field::HasBits(Resolved(), &StoredCode::attributes, StoredCode::kButtonData);
    }

protected:
    int Kind() const { return field::Get(Resolved(), &StoredCode::kind); }

private:
    StoredCode* Resolved() const { return static_cast<const Handle*>(this)->Code(); }
};
