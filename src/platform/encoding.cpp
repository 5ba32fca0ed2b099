#include "platform/encoding.h"

#include <algorithm>
#include <optional>

namespace {

// Windows-1252 equals Latin-1 except for these 32 bytes.
constexpr unsigned kFirstSpecialByte = 0x80;
constexpr std::u16string_view kSpecialCharacters = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kSpecialCharacters.size() == 32);

char16_t CharacterOf(char byte)
{
    const unsigned value = static_cast<unsigned char>(byte);
    const unsigned special = value - kFirstSpecialByte;
    return special < kSpecialCharacters.size() ? kSpecialCharacters[special] : static_cast<char16_t>(value);
}

char ByteOf(char32_t character)
{
    if (const auto special = std::ranges::find(kSpecialCharacters, character); special != kSpecialCharacters.end())
        return static_cast<char>(kFirstSpecialByte + (special - kSpecialCharacters.begin()));
    const auto byte = static_cast<char>(character);
    return CharacterOf(byte) == character ? byte : '?';
}

struct Sequence {
    char32_t character;
    std::size_t length;
};

// The well-formed UTF-8 sequence of two to four bytes that the text begins with.
std::optional<Sequence> LeadingSequence(std::string_view text)
{
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length)
        return std::nullopt;

    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    if (character < kLeastOfLength[length] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return std::nullopt;
    return Sequence{character, length};
}

void AppendUtf8(std::string& out, char16_t character)
{
    if (character < 0x80) {
        out += static_cast<char>(character);
        return;
    }
    if (character < 0x800) {
        out += static_cast<char>(0xC0 | character >> 6);
    } else {
        out += static_cast<char>(0xE0 | character >> 12);
        out += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    }
    out += static_cast<char>(0x80 | (character & 0x3F));
}

} // namespace

std::u16string WideFromText(std::string_view text)
{
    std::u16string wide(text.size(), u'\0');
    std::ranges::transform(text, wide.begin(), CharacterOf);
    return wide;
}

CString TextFromWide(std::u16string_view wide)
{
    std::string text(wide.size(), '\0');
    std::ranges::transform(wide, text.begin(), ByteOf);
    return text;
}

CString Utf8FromText(std::string_view text)
{
    std::string utf8;
    while (!text.empty()) {
        const auto sequence = LeadingSequence(text);
        if (sequence)
            utf8 += text.substr(0, sequence->length);
        else
            AppendUtf8(utf8, CharacterOf(text.front()));
        text.remove_prefix(sequence ? sequence->length : 1);
    }
    return utf8;
}

CString TextFromUtf8(std::string_view utf8)
{
    std::string text;
    while (!utf8.empty()) {
        const auto sequence = LeadingSequence(utf8);
        text += sequence ? ByteOf(sequence->character) : utf8.front();
        utf8.remove_prefix(sequence ? sequence->length : 1);
    }
    return text;
}
