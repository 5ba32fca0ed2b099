/*
 * Puts text into the forms that the movie's lists and the remote's labels take. No state is kept;
 * FitText only widens the limit and leaves the breaking to WrapText.
 */
#include "wizard/model/texts.h"

#include <algorithm>

namespace {

constexpr std::string_view kBreakAfter = " -/,.;:";
constexpr int kWidestLabel = 11;
constexpr int kLongestDeviceName = 16;

} // namespace

CString WrapText(const CString& text, int width)
{
    // At least 2, so that a hyphenated piece takes one character or more and the loop ends.
    const std::size_t limit = std::max(width, 2);
    CStringArray lines;
    std::string_view rest = text;
    while (rest.size() > limit) {
        // A blank just past the limit may hang over: with 5, "Power on" gives "Power " and "on".
        const std::size_t gap = rest[limit] == ' ' ? limit : rest.find_last_of(kBreakAfter, limit - 1);
        const bool hyphenate = gap == std::string_view::npos;
        const std::size_t length = hyphenate ? limit - 1 : gap + 1;
        lines.push_back(CString(rest.substr(0, length)) + (hyphenate ? "-" : ""));
        rest.remove_prefix(length);
    }
    if (!rest.empty())
        lines.emplace_back(rest);
    return Join(lines, "\r");
}

CString FitText(const CString& text, int width)
{
    // With width 6, "Favorites" raises it to 9; longer words raise it to 11 at most.
    for (const CString& word : Split(text, ' '))
        width = std::max(width, std::min(word.GetLength(), kWidestLabel));
    return WrapText(text, width);
}

CString ListSafe(const CString& name)
{
    return name.Replaced("|", "/");
}

CString CleanDeviceName(const CString& typed)
{
    return typed.Replaced("\r", "").Trimmed().Left(kLongestDeviceName);
}

CString RowVariable(std::string_view prefix, int row)
{
    return prefix + Format("%02d", row);
}

int ToIndex(const CString& text)
{
    return text[0] >= '0' && text[0] <= '9' ? ToInt(text) : -1;
}

CString GetConnectionHelpText()
{
    return "1. Check cable is plugged in securely \n"
           "2. Your remote must have batteries in it. Please insert batteries and try again.";
}
