/*
 * Keeps texts in order with a number attached to each, and searches them by either one. A search
 * returns the index of the first match, or nothing.
 */
#include "wizard/model/string_array_ex.h"

#include <algorithm>

namespace {

template <typename Value>
std::optional<int> IndexOf(const CStringArrayEx& list, const Value& value, Value CStringArrayEx::Entry::*field)
{
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? std::nullopt : std::optional<int>(found - list.begin());
}

} // namespace

void CStringArrayEx::AddUnique(const CString& text, int data)
{
    CString unique = text;
    // The suffix is built from the original text, not from the last attempt, so three entries "TV"
    // become "TV", "TV (2)" and "TV (3)".
    for (int number = 2; FindString(unique); ++number)
        unique = Format("%s (%d)", text.c_str(), number);
    Add(unique, data);
}

CStringArray CStringArrayEx::Texts() const
{
    CStringArray texts;
    for (const Entry& entry : m_entries)
        texts.push_back(entry.text);
    return texts;
}

std::optional<int> CStringArrayEx::FindString(const CString& text) const
{
    return IndexOf(*this, text, &Entry::text);
}

std::optional<int> CStringArrayEx::FindData(int data) const
{
    return IndexOf(*this, data, &Entry::data);
}

int CStringArrayEx::GetDataAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_entries[index].data : -1;
}

CString CStringArrayEx::GetStringAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_entries[index].text : CString();
}

bool CStringArrayEx::MoveToTop(std::optional<int> index)
{
    // Rotation brings the entry forward and keeps the others in order: index 2 turns A B C D into
    // C A B D. The index must be one of this list, such as a search has just returned.
    if (index)
        std::rotate(m_entries.begin(), m_entries.begin() + *index, m_entries.begin() + *index + 1);
    return index.has_value();
}
