#pragma once

#include "platform/cstring.h"

#include <optional>

// A list of texts with a number beside each; mostly device names with their ids. Texts compare exactly.
class CStringArrayEx {
public:
    struct Entry {
        CString text;
        int data;
    };

    void Add(const CString& text, int data) { m_entries.push_back({text, data}); }
    // The movie names an entry by its text, so a text that is taken gets a number: "TV (2)".
    void AddUnique(const CString& text, int data);

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    const Entry& operator[](int index) const { return m_entries[index]; }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    CStringArray Texts() const;

    // These two answer an index.
    std::optional<int> FindString(const CString& text) const;
    std::optional<int> FindData(int data) const;
    // -1, or an empty text, when there is no such entry.
    int GetDataAt(int index) const;
    int GetDataByString(const CString& text) const { return GetDataAt(FindString(text).value_or(-1)); }
    CString GetStringAt(int index) const;
    CString GetStringByData(int data) const { return GetStringAt(FindData(data).value_or(-1)); }

    bool MoveStringToTop(const CString& text) { return MoveToTop(FindString(text)); }
    bool MoveDataToTop(int data) { return MoveToTop(FindData(data)); }

private:
    bool MoveToTop(std::optional<int> index);

    std::vector<Entry> m_entries;
};
