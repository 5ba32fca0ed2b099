/*
 * Splits source texts into lines and words, and turns a failed check into a SourceError.
 * ReadSource hands the lines to a reader one by one inside WithPlace, so a plain Require in the
 * reader still reports file and line. Words are taken off the front of a line, and text that is
 * left over is an error too.
 */
#include "source.h"

#include "irdb/catalog/catalog_text.h"
#include "platform/files/file_system.h"

#include <algorithm>
#include <charconv>
#include <utility>

void Require(bool condition, const CString& reason)
{
    if (!condition)
        throw SourceError(reason);
}

CString SourceLine::Word()
{
    Require(!AtEnd(), "the line ends too early");
    const auto length = static_cast<int>(std::min(m_rest.str().find_first_of(" \t"), m_rest.str().size()));
    // Cuts the word and the blanks after it off the line: "system 0x10" returns "system" and
    // leaves "0x10".
    return std::exchange(m_rest, m_rest.Mid(length).TrimmedLeft()).Left(length);
}

std::uint32_t SourceLine::Number(std::uint32_t smallest, std::uint32_t largest)
{
    return ParseNumber(Word(), smallest, largest);
}

CString SourceLine::Rest()
{
    return std::exchange(m_rest, {});
}

std::uint32_t ParseNumber(const CString& word, std::uint32_t smallest, std::uint32_t largest)
{
    const bool hex = word.StartsWith("0x");
    const char* end = word.c_str() + word.GetLength();
    std::uint32_t number = 0;
    // from_chars accepts no 0x prefix and no sign for an unsigned number. It stops at the first
    // character that does not fit, so "12a" fails because the end is not reached.
    const auto [reached, error] = std::from_chars(word.c_str() + (hex ? 2 : 0), end, number, hex ? 16 : 10);
    Require(error == std::errc() && reached == end && number >= smallest && number <= largest,
            Format("\"%s\" is not a number from %u to %u", word.c_str(), smallest, largest));
    return number;
}

void WithPlace(const CString& place, const std::function<void()>& work)
{
    try {
        work();
    } catch (const SourceError& error) {
        // A nested call would put a second place in front.
        throw SourceError(place + ": " + error.what());
    }
}

void ReadSource(const CString& path, const std::function<void(SourceLine&)>& reader)
{
    const auto content = ReadWholeFile(path);
    Require(content.has_value(), path + ": " + LastErrorText());
    for (const auto& [number, text] : catalog_text::LinesOf(AsText(*content))) {
        SourceLine line(Format("%s:%d", path.c_str(), number), text);
        WithPlace(line.Place(), [&] {
            reader(line);
            Require(line.AtEnd(), "the line goes on too long");
        });
    }
}
