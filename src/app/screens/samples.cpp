/*
 * Builds the sample texts that the demonstration screens show, as arrays with one entry for each
 * row or button. The name and label lists rest on Padded, which brings a few texts up to a fixed
 * count with numbered placeholders. Nothing is kept between calls, so a caller may change what it
 * gets.
 */
#include "app/screens/samples.h"

#include "wizard/model/texts.h"

namespace sample {

CStringArray Padded(CStringArray texts, const char* placeholder, int count)
{
    // A list longer than the count is returned whole, not cut. The suffix is the row's own index,
    // so seven device names are followed by "de07".
    while (std::ssize(texts) < count)
        texts.push_back(RowVariable(placeholder, static_cast<int>(texts.size())));
    return texts;
}

CStringArray Marks(std::string_view digits)
{
    CStringArray marks;
    for (const char digit : digits)
        marks.emplace_back(std::string(1, digit));
    return marks;
}

CStringArray MarkedAt(std::initializer_list<int> indexes, int count)
{
    CStringArray marks(count, "0");
    // Each index must lie from 0 to count - 1, as it is used unchecked.
    for (const int index : indexes)
        marks[index] = "1";
    return marks;
}

CStringArray DeviceNames()
{
    return Padded({"TV", "DVD", "Receiver", "VCR", "Cable Box", "Xbox", "Tivo"}, "de", kMenuRows);
}

CStringArray ActivityNames(const char* second)
{
    return Padded({"Watch Cable TV", second, "Listen to a CD", "Watch Favorite Channels", "Listen to Radio",
                   "Play the Xbox", "Channel Favorites"},
                  "de", kMenuRows);
}

CStringArray Icons(int count)
{
    // The bar between the lists keeps "audio" and "amp" apart. With 24 names, index 24 starts
    // again at "tv".
    const CStringArray names = Split(FirstIcons() + '|' + OtherIcons(), '|');
    CStringArray icons;
    for (int index = 0; index < count; ++index)
        icons.push_back(names[index % names.size()]);
    return icons;
}

CString FirstIcons()
{
    return "tv|tuner|toy|tivo|receiver|ps3_|pc|mp3|lights|cd|dvr|eq|fan|audio";
}

CString OtherIcons()
{
    return "amp|8mm|xbox|wmc|vhs|phono|ipod|game|dish|projector";
}

CStringArray LcdLabels()
{
    return Padded({}, "bu", kLcdButtons);
}

CStringArray AllLabels()
{
    // The 48 labels, the two blanks between the three bars and the 41 key names add up to
    // kAllButtons, 91.
    return Split(Join(LcdLabels(), "|") +
                     "|||ON|OFF|PAGE-|PAGE+|DEVICES|ACTIVITIES|VOL+|VOL-|CH+|CH-|PREV CH|MUTE|MENU|INFO|GUIDE|EXIT|SEL"
                     "|UP|DOWN|LEFT|RIGHT|REW|PLAY|FF|REC|STOP|PAUSE|SKIP+|SKIP-|1|2|3|4|5|6|7|8|9|0|10+|ENT",
                 '|');
}

CStringArray BadMarks()
{
    return MarkedAt({5, 6, 7, 17, 18, 27, 28, 33, 35, 47, 57, 58, 67, 68, 73, 75, 87, 90}, kAllButtons);
}

Screen::Pairs RemoteKeyReplies()
{
    return {{"cb_ppag", "(-) Button Click!"},
            {"cb_npag", "(+) Button Click!"},
            {"cb_devi", "Devices Button Click!"},
            {"cb_acti", "Activities Button Click!"}};
}

} // namespace sample
