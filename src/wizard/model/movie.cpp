/*
 * Reads and writes list rows through the wrapped movie, taking the text "undefined" for an empty
 * value.
 */
#include "wizard/model/movie.h"

CString WizardMovie::GetVariable(const CString& name) const
{
    const CString value = m_movie.GetVariable(name);
    return value == "undefined" ? CString() : value;
}

int WizardMovie::GetNumber(const CString& name) const
{
    const CString value = GetVariable(name);
    return value.IsEmpty() ? -1 : ToInt(value);
}

void WizardMovie::SetVariableArray(std::string_view prefix, int count, const CStringArray& texts)
{
    SetRows(prefix, count, [&](int row) { return row < std::ssize(texts) ? texts[row] : CString(); });
}

CStringArray WizardMovie::GetFilledRows(std::string_view prefix, int count) const
{
    CStringArray texts;
    // Gaps close up: with rows 0 and 2 filled the result has two texts, so an index in it is not a
    // row number.
    for (int row = 0; row < count; ++row)
        if (const CString text = GetRow(prefix, row); !text.IsEmpty())
            texts.push_back(text);
    return texts;
}
