/*
 * Turns numbers into hexadecimal text and back, and filters what can be typed. Words are written
 * with spaces between them; reading also accepts commas, tabs and line breaks, and skips a token
 * that does not begin with a number. Copy, cut and paste keys go to the parent as commands.
 */
#include "toolkit/ui/hex_edit.h"

#include "platform/ui/drawing/font.h"

#include <charconv>
#include <map>

namespace {

constexpr std::string_view kTypeable = "\b ,0123456789ABCDEFabcdef";
// Drops the backspace, space and comma at the front, so the order of kTypeable matters.
constexpr std::string_view kHexDigits = kTypeable.substr(3);
constexpr int kDigitsPerWord = 4;

// The number that the token begins with.
std::optional<std::uint16_t> ParseWord(CString token)
{
    if (token.Lower().StartsWith("0x"))
        token = token.Mid(2);
    // Takes the leading hexadecimal digits and keeps the last four: "12345" gives "2345", and
    // "1Fz" gives "1F".
    const CString digits =
        token.Left(token.GetLength() - token.TrimmedLeft(kHexDigits).GetLength()).Right(kDigitsPerWord);
    std::uint16_t word = 0;
    std::from_chars(digits.c_str(), digits.c_str() + digits.GetLength(), word, 16);
    return digits.IsEmpty() ? std::nullopt : std::optional(word);
}

} // namespace

void TLHexEditCtrl::SetHexWords(const std::vector<std::uint32_t>& words)
{
    CString text;
    // Four digits are a minimum: 0x12345 is written as "12345", which GetHexWords reads back as
    // 0x2345.
    for (const std::uint32_t word : words)
        text += Format("%04x ", word);
    SetWindowText(text);
}

void TLHexEditCtrl::GetHexWords(std::vector<std::uint32_t>& words) const
{
    std::string text = GetWindowText().str();
    std::ranges::replace_if(
        text, [](char c) { return c == ',' || c == '\n' || c == '\r' || c == '\t'; }, ' ');
    for (const CString& token : Split(text, ' '))
        if (const auto word = ParseWord(token))
            words.push_back(*word);
}

bool TLHexEditCtrl::OnCreate()
{
    SetFont({"FixedSys"});
    return true;
}

bool TLHexEditCtrl::PreTranslateMessage(const InputMessage& message)
{
    static const std::map<int, int> kClipboardKeys{{'C', kCopyCommand}, {'V', kPasteCommand}, {'X', kCutCommand}};
    if (message.kind != InputMessage::Kind::KeyDown)
        return false;
    const KeyPress& key = message.key;
    if (key.control) {
        const auto command = kClipboardKeys.find(key.code);
        if (command != kClipboardKeys.end() && GetParent())
            GetParent()->SendCommand({command->second});
        // A clipboard key is swallowed even without a parent; other control keys pass through.
        return command != kClipboardKeys.end();
    }
    const bool types =
        key.character != 0 && key.code != Key::kDelete && key.code != Key::kTab && key.code != Key::kEscape;
    return types && kTypeable.find(key.character) == std::string_view::npos;
}
