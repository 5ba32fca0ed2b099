#include "launcher/lstring.h"

#include <cstdarg>
#include <cstdio>

LString& LString::Assign(std::string_view text)
{
    m_text = text;
    return *this;
}

LString& LString::Append(std::string_view text)
{
    m_text += text;
    return *this;
}

int LString::Format(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    // Apart from the present text, which may be one of the arguments.
    LString result;
    va_start(arguments, format);
    if (length > 0)
        std::vsnprintf(result.GetBuffer(length), length + 1, format, arguments);
    va_end(arguments);
    CopyFrom(result);
    return length;
}

char* LString::GetBuffer(std::size_t size)
{
    m_text.resize(std::max(size, m_text.size()));
    return m_text.data();
}

void LString::ReleaseBuffer()
{
    m_text.resize(LStringLength(m_text.c_str()));
}

int LStringLength(const char* text)
{
    return CString(text).GetLength();
}
