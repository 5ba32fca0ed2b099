/*
 * Draws each character with a system font into a small bitmap and packs it into one bit per pixel
 * behind a width byte. The old fonts go first, and the first font or character that cannot be
 * added ends the work with false.
 */
#include "builder/font_creator.h"

#include "builder/label.h"
#include "platform/ui/drawing/dc.h"

#include <algorithm>

namespace {

struct FontSpec {
    int id;
    int points;
    bool bold;
    CSize cell;
};

constexpr std::array kFonts{
    FontSpec{remote_font::kSmall, 8, false, {10, 14}},
    FontSpec{remote_font::kRegular, 9, true, {16, 16}},
    FontSpec{remote_font::kLarge, 11, true, {18, 18}},
};

constexpr int kCharacterCount = 128;

int BytesPerLine(const FontSpec& spec)
{
    // Rounds up to whole bytes: a cell 10 pixels wide takes 2 bytes a line, one of 18 takes 3.
    return (spec.cell.cx + 7) / 8;
}

Bytes RenderGlyph(const FontSpec& spec, char character)
{
    // One width byte and then the lines, so the small font needs 1 + 14 * 2 = 29 bytes. Control
    // characters keep width 0 and no dots, but still fill their place in the font.
    Bytes glyph(1 + spec.cell.cy * BytesPerLine(spec));
    if (character < ' ' || character > '~')
        return glyph;

    constexpr int kPixelsPerInch = 96;
    constexpr int kPointsPerInch = 72;
    // Rounds to the nearest pixel: 11 points give (1056 + 36) / 72 = 15.
    const int pixels = (spec.points * kPixelsPerInch + kPointsPerInch / 2) / kPointsPerInch;
    const CString text = std::string(1, character);
    CBitmap cell(spec.cell, RGB(255, 255, 255));
    CDC dc(cell);
    dc.SelectObject(CFont{.face = "Tahoma", .height = -pixels, .bold = spec.bold, .smooth = false});
    // On the last line of the cell, so that descenders are kept; what the cell cannot hold goes above.
    dc.TextOut({0, spec.cell.cy}, text, HorzAlign::Left, VertAlign::Bottom);

    // Label layout adds up these widths, so none may exceed the cell.
    glyph[0] = std::min(dc.GetTextExtent(text).cx, spec.cell.cx);
    // Dark pixels become set bits, the leftmost in the highest bit: x = 9 sets 0x40 in the second
    // byte of its line.
    for (int y = 0; y < spec.cell.cy; ++y)
        for (int x = 0; x < spec.cell.cx; ++x)
            if (GetGValue(cell.GetPixel({x, y})) < 128)
                glyph[1 + y * BytesPerLine(spec) + x / 8] |= 0x80 >> x % 8;
    return glyph;
}

bool AddFont(R2DKLFile& file, const FontSpec& spec)
{
    const R2DKLFont font = file.AddFont(spec.id);
    if (!font.PreCreateFont(spec.cell.cx, spec.cell.cy, BytesPerLine(spec)))
        return false;
    for (int code = 0; code < kCharacterCount; ++code)
        if (!font.AppendChar(code, RenderGlyph(spec, static_cast<char>(code))))
            return false;
    return true;
}

} // namespace

bool CRCFontCreator::CreateDKLFonts(R2DKLFile& file)
{
    file.DeleteAllFonts();
    return std::ranges::all_of(kFonts, [&](const FontSpec& spec) { return AddFont(file, spec); });
}
