#pragma once

#include <compare>
#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

// A string of bytes: Windows-1252 where it is text, the system's own bytes where it is a path.
// Positions and counts outside the string are clamped, and searches answer -1 for "not found".
class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    CString(std::string text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}

    operator std::string_view() const { return m_text; }
    const std::string& str() const { return m_text; }
    const char* c_str() const { return m_text.c_str(); }
    auto begin() const { return m_text.begin(); }
    auto end() const { return m_text.end(); }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    // Zero outside the string.
    char operator[](int index) const;

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    int Find(char wanted, int start = 0) const;
    int Find(std::string_view wanted, int start = 0) const;
    int ReverseFind(char wanted) const;
    bool StartsWith(std::string_view prefix) const { return m_text.starts_with(prefix); }
    bool EndsWith(std::string_view suffix) const { return m_text.ends_with(suffix); }

    // Case concerns the letters A to Z only, whatever the locale.
    CString Upper() const;
    CString Lower() const;
    CString Trimmed() const { return TrimmedLeft().TrimmedRight(); }
    CString TrimmedLeft(std::string_view unwanted = kWhiteSpace) const;
    CString TrimmedRight(std::string_view unwanted = kWhiteSpace) const;
    CString Replaced(std::string_view from, std::string_view to) const;

    void Empty() { m_text.clear(); }
    CString& operator+=(std::string_view more);
    CString& operator+=(char more);

    friend CString operator+(CString left, const CString& right) { return left += right; }
    friend CString operator+(CString left, char right) { return left += right; }
    friend bool operator==(const CString& left, std::string_view right) { return left.m_text == right; }
    friend bool operator==(const CString& left, const char* right) { return left.m_text == right; }
    friend bool operator==(const CString& left, const std::string& right) { return left.m_text == right; }
    friend bool operator==(const CString&, const CString&) = default;
    friend std::strong_ordering operator<=>(const CString&, const CString&) = default;

private:
    static constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

    std::string m_text;
};

using CStringArray = std::vector<CString>;

// printf into a string, in the C locale.
[[gnu::format(printf, 1, 2)]] CString Format(const char* format, ...);
// The same for arguments that a caller of its own passes on; they are left for the caller to end.
[[gnu::format(printf, 1, 0)]] CString FormatArguments(const char* format, va_list arguments);

// The decimal number that the text begins with, after any blanks: 0 when there is none, saturated when it is huge.
int ToInt(std::string_view text);
// The same for a number with a decimal point.
double ToDouble(std::string_view text);

// -1, 0 or 1, comparing as lower case.
int CompareNoCase(std::string_view left, std::string_view right);
bool EqualsNoCase(std::string_view left, std::string_view right);

// Keeps empty pieces, so a text with n separators always gives n + 1.
CStringArray Split(std::string_view text, char separator);
CString Join(const CStringArray& pieces, std::string_view separator);
