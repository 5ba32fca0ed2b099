/*
 * Turns text into what the remote's fonts can show and lays it out in a box. Words are spread over
 * lines by the glyph widths stored in the file's fonts, so those must exist before a label is
 * fitted. The result is written back to the graphic as text, font, position and alignment.
 */
#include "builder/label.h"

#include <algorithm>

namespace {

int WidthOf(const CString& line, const R2DKLFont& font)
{
    std::array<std::uint8_t, UINT8_MAX> glyph{};
    int width = 0;
    // The first byte of a glyph is its width; a character that the font lacks counts as 0.
    for (const char character : line)
        width += font.GetChar(glyph, character) ? glyph[0] : 0;
    return width;
}

// The last line takes whatever is left.
CStringArray BreakIntoLines(const CString& text, const R2DKLFont& font, CSize room)
{
    // At least one line, even in a box lower than the font: 30 pixels hold two lines of a font 14
    // high.
    const int mostLines = std::max(room.cy / std::max(font.GetHeight(), 1), 1);
    CStringArray lines;
    for (const CString& word : Split(text, ' ')) {
        if (lines.empty() || (std::ssize(lines) < mostLines && WidthOf(lines.back() + ' ' + word, font) > room.cx))
            lines.push_back(word);
        else
            lines.back() += ' ' + word.str();
    }
    return lines;
}

} // namespace

CString RemoteText(const CString& text)
{
    constexpr unsigned kFirstAccented = 0xC0;
    constexpr std::string_view kPlainLetters = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPsaaaaaaaceeeeiiiidnooooo/ouuuuypy";
    CString plain;
    // The byte must be unsigned, or accented letters would be negative and pass as ASCII. 0xE9
    // gives index 41, an 'e'.
    for (const unsigned char byte : text)
        plain += byte < 0x80             ? static_cast<char>(byte)
                 : byte < kFirstAccented ? '?'
                                         : kPlainLetters[byte - kFirstAccented];
    return plain;
}

void FitLabel(const R2DKLBtnGraphic& graphic, const CRect& box)
{
    const CString text = RemoteText(graphic.GetText());
    R2DKLFont font = graphic.GetPtrParentFile()->GetFont(graphic.GetFontID());
    const auto isTooWide = [&](const CString& line) { return WidthOf(line, font) > box.Width(); };
    CStringArray lines = BreakIntoLines(text, font, box.Size());
    if (std::ranges::any_of(lines, isTooWide)) {
        graphic.SetFontID(remote_font::kSmall);
        font = graphic.GetPtrParentFile()->GetFont(remote_font::kSmall);
        // Broken anew, because narrower and lower letters may change both the breaks and the
        // number of lines.
        lines = BreakIntoLines(text, font, box.Size());
    }
    // What is still too wide loses characters from its end until it fits.
    for (CString& line : lines)
        while (!line.IsEmpty() && isTooWide(line))
            line = line.Left(line.GetLength() - 1);

    graphic.SetText(Join(lines, "\r"));
    graphic.SetTextPosition(box.CenterPoint());
    graphic.SetTextAlign(text_anchor::kMiddle, text_anchor::kMiddle);
}
