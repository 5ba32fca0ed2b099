#pragma once

#include "platform/cstring.h"

// The launcher's text, of any length.
class LString {
public:
    LString& Assign(std::string_view text);
    LString& CopyFrom(const LString& other) { return *this = other; }
    LString& SetChar(char character) { return Assign({&character, 1}); }
    LString& Append(std::string_view text);
    LString& Append(const LString& other) { return Append(other.m_text); }
    LString& AppendChar(char character) { return Append({&character, 1}); }
    // By the rules of printf; answers the new length.
    [[gnu::format(printf, 2, 3)]] int Format(const char* format, ...);

    bool IsEmpty() const { return m_text.empty(); }
    CString GetText() const { return m_text; }
    // Room for that many characters and a terminator, to be written directly; ReleaseBuffer takes what is there.
    char* GetBuffer(std::size_t size);
    void ReleaseBuffer();

private:
    std::string m_text;
};

// 0 for null.
int LStringLength(const char* text);
