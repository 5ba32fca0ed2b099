/*
 * Reads and changes the variables in the file's record, by name through the table's own Find and
 * Add, or by id or position among its items. A lookup without a file or a match passes a null
 * pointer on to the field helpers or NameOf.
 */
#include "remotefile/gen2/handles/variables.h"

#include "remotefile/gen2/handles/connector.h"

using Variable = VZOBJ_VARIABLE_ITEM;

namespace {

Variable* Named(R2VZObjFile* file, const CString& name)
{
    return file ? file->variables.Find(name) : nullptr;
}

std::optional<CString> NameOf(const Variable* variable)
{
    // The empty optional keeps a missing variable apart from one with an empty name.
    return variable ? std::optional(variable->name) : std::nullopt;
}

} // namespace

int R2DKLVariables::GetCount() const
{
    return m_file ? static_cast<int>(FileRecord()->variables.items.size()) : 0;
}

bool R2DKLVariables::IsExistingVariable(const CString& name) const
{
    return Named(FileRecord(), name) != nullptr;
}

int R2DKLVariables::GetVariableID(const CString& name) const
{
    return field::Get(Named(FileRecord(), name), &Variable::id);
}

std::optional<CString> R2DKLVariables::GetVariableName(int id) const
{
    return NameOf(m_file ? FindById(FileRecord()->variables.items, id) : nullptr);
}

std::optional<CString> R2DKLVariables::GetVariableNameAtIndex(int index) const
{
    return NameOf(m_file ? ElementAt(FileRecord()->variables.items, index) : nullptr);
}

bool R2DKLVariables::AddVariableEx(const CString& name, int id, int value) const
{
    // Add takes the value before the id, the reverse of the order here.
    return m_file && FileRecord()->variables.Add(name, value, id);
}

int R2DKLVariables::GetCurrentValue(const CString& name) const
{
    // A variable may itself hold -1; IsExistingVariable tells the two cases apart.
    return field::GetOrMinusOne(Named(FileRecord(), name), &Variable::currentValue);
}

bool R2DKLVariables::SetCurrentValue(const CString& name, int value) const
{
    return field::Set(Named(FileRecord(), name), &Variable::currentValue, value);
}

void R2DKLVariables::DeleteAll() const
{
    if (m_file)
        FileRecord()->variables.items.clear();
}
