#include "launcher/lstring.h"

#include <cstdarg>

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
    m_text = FormatArguments(format, arguments).str();
    va_end(arguments);
    return static_cast<int>(m_text.size());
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
