#include "platform/cstring.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace {

char UpperOf(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

char LowerOf(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

int PositionOrNone(std::size_t position)
{
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

// Puts this thread into the C locale for as long as it lives.
class CLocaleScope {
public:
    CLocaleScope() : m_former(uselocale(Locale())) {}
    ~CLocaleScope() { uselocale(m_former); }

private:
    static locale_t Locale()
    {
        static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
        return locale;
    }

    locale_t m_former;
};

} // namespace

char CString::operator[](int index) const
{
    return index >= 0 && index < GetLength() ? m_text[index] : '\0';
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    return Mid(GetLength() - std::clamp(count, 0, GetLength()));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    return m_text.substr(std::clamp(first, 0, GetLength()), std::max(count, 0));
}

int CString::Find(char wanted, int start) const
{
    return PositionOrNone(m_text.find(wanted, std::max(start, 0)));
}

int CString::Find(std::string_view wanted, int start) const
{
    return PositionOrNone(m_text.find(wanted, std::max(start, 0)));
}

int CString::ReverseFind(char wanted) const
{
    return PositionOrNone(m_text.rfind(wanted));
}

CString CString::Upper() const
{
    std::string result = m_text;
    std::ranges::transform(result, result.begin(), UpperOf);
    return result;
}

CString CString::Lower() const
{
    std::string result = m_text;
    std::ranges::transform(result, result.begin(), LowerOf);
    return result;
}

CString CString::TrimmedLeft(std::string_view unwanted) const
{
    return m_text.substr(std::min(m_text.find_first_not_of(unwanted), m_text.size()));
}

CString CString::TrimmedRight(std::string_view unwanted) const
{
    return Left(PositionOrNone(m_text.find_last_not_of(unwanted)) + 1);
}

CString CString::Replaced(std::string_view from, std::string_view to) const
{
    if (from.empty())
        return *this;
    std::string result = m_text;
    for (auto at = result.find(from); at != std::string::npos; at = result.find(from, at + to.size()))
        result.replace(at, from.size(), to);
    return result;
}

CString& CString::operator+=(std::string_view more)
{
    m_text += more;
    return *this;
}

CString& CString::operator+=(char more)
{
    m_text += more;
    return *this;
}

CString Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    CString text = FormatArguments(format, arguments);
    va_end(arguments);
    return text;
}

CString FormatArguments(const char* format, va_list arguments)
{
    const CLocaleScope locale;
    va_list measured;
    va_copy(measured, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, measured), 0), '\0');
    va_end(measured);

    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

int ToInt(std::string_view text)
{
    const CString trimmed = CString(text).TrimmedLeft();
    std::string_view number = trimmed;
    if (number.starts_with('+') && !number.starts_with("+-"))
        number.remove_prefix(1);
    int value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range)
        return number.starts_with('-') ? INT_MIN : INT_MAX;
    return value;
}

double ToDouble(std::string_view text)
{
    const CLocaleScope locale;
    return std::strtod(CString(text).c_str(), nullptr);
}

int CompareNoCase(std::string_view left, std::string_view right)
{
    const auto order = std::lexicographical_compare_three_way(
        left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
            return static_cast<unsigned char>(LowerOf(a)) <=> static_cast<unsigned char>(LowerOf(b));
        });
    return std::is_gt(order) - std::is_lt(order);
}

bool EqualsNoCase(std::string_view left, std::string_view right)
{
    return left.size() == right.size() && CompareNoCase(left, right) == 0;
}

CStringArray Split(std::string_view text, char separator)
{
    CStringArray pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

CString Join(const CStringArray& pieces, std::string_view separator)
{
    CString text;
    for (const CString& piece : pieces) {
        if (&piece != pieces.data())
            text += separator;
        text += piece;
    }
    return text;
}
