#pragma once

#include "remotefile/gen2/handles/handle.h"

// The file's variables. Names compare without regard to case.
class R2DKLVariables : public R2DKLHandle {
public:
    R2DKLVariables() = default;
    explicit R2DKLVariables(R2DKLFile& file) : R2DKLHandle(&file) {}

    int GetCount() const;
    bool IsExistingVariable(const CString& name) const;
    int GetVariableID(const CString& name) const;
    std::optional<CString> GetVariableName(int id) const;
    std::optional<CString> GetVariableNameAtIndex(int index) const;

    // These refuse a name that is taken.
    bool AddVariable(const CString& name, int value) const { return AddVariableEx(name, R2Torv::kAutomaticID, value); }
    bool AddVariableEx(const CString& name, int id, int value) const;

    // The current value starts as the initial one and is never saved. -1 when missing.
    int GetCurrentValue(const CString& name) const;
    bool SetCurrentValue(const CString& name, int value) const;

    void DeleteAll() const;
    // Keeps the variable: actions refer to it by an id that the next new variable would take over.
    void Delete(const CString&) const {}
};
