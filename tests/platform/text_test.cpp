/*
 * Pins down the edge cases of strings, text encodings, byte reading and number conversion. What
 * they share is that input out of range gives a defined result, such as an empty string, a
 * question mark, an empty optional or the nearest value.
 */
#include "platform/encoding.h"
#include "support/test_data.h"

#include <climits>
#include <cmath>

using testing::ElementsAre;

TEST(CString, ClampsPositionsOutsideTheString)
{
    const CString text = "remote";
    EXPECT_EQ(text.Left(-1), "");
    EXPECT_EQ(text.Right(99), "remote");
    EXPECT_EQ(text.Mid(4, 99), "te");
    EXPECT_EQ(text.Mid(99), "");
    // Index 6 is one past the last letter and reads as the terminating zero.
    EXPECT_EQ(text[6], '\0');
    EXPECT_EQ(text.Find('e', 99), -1);
}

TEST(CString, ReplacesTrimsAndSplits)
{
    // The replacement contains the searched text, so the search must go on behind what was
    // inserted or it would never end.
    EXPECT_EQ(CString("a|b|").Replaced("|", "||"), "a||b||");
    EXPECT_EQ(CString(" \t a b\r\n").Trimmed(), "a b");
    EXPECT_EQ(CString("  ").Trimmed(), "");
    // Three separators always make four parts, empty ones included, so that Join can restore the
    // text.
    EXPECT_THAT(Split("|a||", '|'), ElementsAre("", "a", "", ""));
    EXPECT_EQ(Join({"", "a", ""}, "|"), "|a|");
}

TEST(CString, ReadsLeadingNumbers)
{
    // Reading stops at the first character that is not a digit. A leading zero does not mean
    // octal, and a number too large for int is held at INT_MAX.
    const std::pair<const char*, int> cases[] = {
        {"0150_cb_next", 150}, {" -7x", -7}, {"+3", 3}, {"", 0}, {"x1", 0}, {"99999999999", INT_MAX},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(ToInt(text), number) << text;
}

TEST(Encoding, ConvertsBetweenStoredTextAndUnicode)
{
    EXPECT_EQ(WideFromText("T\xE9l\xE9 \x80\x9F"), u"Télé €Ÿ");
    // The euro sign has the byte 80, but the character U+0080 is something else and has no byte,
    // so it becomes "?" just as the omega does.
    EXPECT_EQ(TextFromWide(u"Télé €Ω\x80"), "T\xE9l\xE9 \x80??");
    EXPECT_EQ(TextFromUtf8("Wohnzimmer ü"), "Wohnzimmer \xFC");
}

TEST(Encoding, ShowsAMessageThatMixesTextAndAPath)
{
    // Bytes that form valid UTF-8, as in the path, are kept, and the stray E9 and 80 are read as
    // Windows-1252.
    EXPECT_EQ(Utf8FromText("T\xE9l\xE9 \x80 in /home/ü/Ω"), "Télé € in /home/ü/Ω");
}

TEST(ByteReader, ConsumesNothingWhenTheBytesRunOut)
{
    const Bytes bytes = Hex("01 02 03");
    ByteReader in(bytes, Endian::Big);
    // Four bytes are wanted and three are there. The next read still begins at the first byte,
    // which gives 0x0102.
    EXPECT_FALSE(in.U32());
    EXPECT_EQ(in.U16(), 0x0102);
    // From position 2, adding SIZE_MAX would wrap round to 1 and look as if it fitted.
    EXPECT_FALSE(in.Take(SIZE_MAX));
    EXPECT_EQ(in.U8(), 3);
}

TEST(SaturatedCast, KeepsTheNearestValueOfTheTargetType)
{
    EXPECT_EQ(SaturatedCast<std::uint8_t>(300), 255);
    EXPECT_EQ(SaturatedCast<std::uint8_t>(-1), 0);
    EXPECT_EQ(SaturatedCast<std::uint16_t>(1234LL), 1234);
    EXPECT_EQ(SaturatedCast<int>(std::int64_t{1} << 40), INT_MAX);
    EXPECT_EQ(SaturatedCast<int>(-(std::int64_t{1} << 40)), INT_MIN);
    EXPECT_EQ(SaturatedCast<std::int8_t>(200u), 127);
    EXPECT_EQ(SaturatedCast<std::uint32_t>(4294967295.9), UINT32_MAX);
    EXPECT_EQ(SaturatedCast<std::uint32_t>(1e12), UINT32_MAX);
    // Fractions are cut towards zero, so 12.99 gives 12 and -3.7 gives -3. NaN has no nearest
    // value and becomes 0.
    EXPECT_EQ(SaturatedCast<std::uint32_t>(12.99), 12u);
    EXPECT_EQ(SaturatedCast<std::uint32_t>(-0.5), 0u);
    EXPECT_EQ(SaturatedCast<std::uint32_t>(std::nanf("")), 0u);
    EXPECT_EQ(SaturatedCast<int>(-3.7), -3);
    EXPECT_EQ(SaturatedCast<int>(-1e30f), INT_MIN);
}
