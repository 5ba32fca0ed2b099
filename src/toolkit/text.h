#pragma once

#include "platform/cstring.h"

#include <optional>

// One text in its 8-bit and its wide form. The form that was not given is made on first use and kept.
class TLText {
public:
    explicit TLText(const CString& text) : m_ansi(text) {}
    explicit TLText(std::u16string_view text) : m_wide(text) {}

    const std::u16string& AsWide() const;
    const CString& AsAnsi() const;
    const CString& AsLPTSTR() const { return AsAnsi(); }

    // -1, 0 or 1.
    int Compare(const CString& text) const { return CompareA(text); }
    int CompareA(const CString& text) const;
    int CompareW(std::u16string_view text) const;
    static int stricmp(const CString& left, const CString& right) { return CompareNoCase(left, right); }

    static void strcpy(CString& destination, const CString& source) { destination = source; }
    static void Copy(CString& destination, const CString& source) { strcpy(destination, source); }
    static void Copy2A(CString& destination, const CString& source) { strcpy(destination, source); }
    static void Copy2W(CString& destination, const CString& source) { strcpy(destination, source); }

private:
    mutable std::optional<CString> m_ansi;
    mutable std::optional<std::u16string> m_wide;
};
