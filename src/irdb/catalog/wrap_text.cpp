#include "irdb/catalog/api.h"

#include "platform/ui/drawing/dc.h"

#include <utility>

namespace {

using WidthOf = std::function<int(char)>;

int TextWidth(const CString& text, const WidthOf& widthOf)
{
    int width = 0;
    for (const char character : text)
        width += widthOf(character);
    return width;
}

// A word keeps the blank or bracket that ends it.
CStringArray CutIntoWords(const CString& text)
{
    CStringArray words;
    CString word;
    for (const char character : text) {
        if (character == ' ' && word.IsEmpty())
            continue;
        if (character == '(' || character == '/' || character == '|')
            words.push_back(std::exchange(word, {}));
        word += character;
        if (character == ' ' || character == ')')
            words.push_back(std::exchange(word, {}));
    }
    if (!word.IsEmpty())
        words.push_back(word);
    return words;
}

CStringArray SplitWideWords(const CStringArray& words, int width, const WidthOf& widthOf)
{
    CStringArray entries;
    for (const CString& word : words) {
        if (TextWidth(word, widthOf) <= width) {
            entries.push_back(word);
            continue;
        }
        int cut = 0;
        for (int taken = 0; taken < width && cut < word.GetLength() - 1; ++cut)
            taken += widthOf(word[cut]);
        entries.push_back(word.Left(cut) + '-');
        entries.push_back(word.Mid(cut));
    }
    return entries;
}

} // namespace

CPlexaAPI::WrappedText CPlexaAPI::UDWrapText(const CString& text, const CRect& rect, const CString& face,
                                             int pointTenths)
{
    constexpr int kPixelsPerInch = 96;
    constexpr int kTenthsPerInch = 720;

    CDC screen;
    screen.SelectObject(CFont{.face = face, .height = -(pointTenths * kPixelsPerInch / kTenthsPerInch)});
    return UDWrapText(text, rect, [&](char character) { return screen.GetTextExtent(CString() + character).cx; });
}

CPlexaAPI::WrappedText CPlexaAPI::UDWrapText(const CString& text, const CRect& rect, const WidthOf& widthOf)
{
    const CStringArray entries = SplitWideWords(CutIntoWords(text), rect.Width(), widthOf);
    CStringArray lines;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        lines.push_back(entries[i]);
        if (i + 1 < entries.size() && TextWidth(entries[i] + entries[i + 1], widthOf) <= rect.Width())
            lines.back() += entries[++i];
    }
    return {Join(lines, "\r\n"), static_cast<int>(lines.size())};
}
