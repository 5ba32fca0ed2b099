#include "remotefile/gen2/handles/pictures/font.h"

#include "remotefile/gen2/handles/connector.h"

using Font = R2VZObjFont;

R2VZObjFont* R2DKLFont::Record() const
{
    return m_file ? FindById(FileRecord()->fonts, m_id) : nullptr;
}

bool R2DKLFont::PreCreateFont(int width, int height, int bytesPerLine) const
{
    constexpr auto fits = std::in_range<std::uint8_t, int>;
    Font* font = Record();
    if (!font || !fits(width) || !fits(height) || !fits(bytesPerLine) || !fits(height * bytesPerLine + 1))
        return false;
    font->width = width;
    font->height = height;
    font->bytesPerLine = bytesPerLine;
    font->bytesPerGlyph = height * bytesPerLine + 1;
    return true;
}

int R2DKLFont::GetHeight() const
{
    return field::Get(Record(), &Font::height);
}

int R2DKLFont::GetBytesPerLine() const
{
    return field::Get(Record(), &Font::bytesPerLine);
}

int R2DKLFont::GetBytesPerChar() const
{
    return field::Get(Record(), &Font::bytesPerGlyph);
}

bool R2DKLFont::AppendChar(int code, ByteView glyph) const
{
    return Record() && Record()->AppendGlyph(code, glyph);
}

bool R2DKLFont::GetChar(ByteSpan buffer, int code) const
{
    const auto glyph = Record() ? Record()->Glyph(code) : std::nullopt;
    if (!glyph || glyph->size() > buffer.size())
        return false;
    std::ranges::copy(*glyph, buffer.begin());
    return true;
}

bool R2DKLFont::DeleteThis() const
{
    return m_file && EraseById(FileRecord()->fonts, m_id);
}
