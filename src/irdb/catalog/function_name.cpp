#include "irdb/catalog/function_name.h"

#include <algorithm>

namespace {

constexpr int kLabelWidth = 5;
constexpr int kWidestLabel = 31;

struct Replacement {
    const char* from;
    const char* to;
};

constexpr Replacement kWholeNames[] = {
    {"A-B REPEAT", "RP-AB"}, {"SKIP |<<", "SKIP-"},      {"SKIP >>|", "SKIP+"},      {"SKIP|<<", "SKIP-"},
    {"SKIP>>|", "SKIP+"},    {"STEP |<<", "STEP-"},      {"STEP >>|", "STEP+"},      {"STEP|<<", "STEP-"},
    {"STEP>>|", "STEP+"},    {"STEP|<</SLOW-", "STEP-"}, {"STEP>>|/SLOW+", "STEP+"}, {"RANDOM", "RANDM"},
    {"REPEAT", "RE-PT"},     {"RETURN", "RETRN"},        {"SET UP", "SETUP"},        {"SLOW PLAY", "S-PLY"},
};

// The first that fits wins. The name's last character, often a number or a sign, follows the short form.
constexpr Replacement kPrefixes[] = {
    {"ANT A/", "AN-A"},
    {"AUDIO", "AUDI"},
    {"AUTO SOURCE CONTROL", "ASC-"},
    {"BALANCE", "BALN"},
    {"CANCE", "CANC"},
    {"COLOR", "COLR"},
    {"COLOUR", "COLR"},
    {"CALIBRATE", "CALB"},
    {"CENTER", "CNTR"},
    {"CENTER VOL", "CVOL"},
    {"CONTRAST", "CRST"},
    {"DECK", "DEC-"},
    {"DELAY TIME", "DLYT"},
    {"DIS EFFECT", "DISE"},
    {"DISC SIDE", "DISS"},
    {"FINE TUNE", "FNTN"},
    {"FINE TUNING", "FNTN"},
    {"INPUT", "INPT"},
    {"LEVEL", "LEVL"},
    {"MEMORY", "MEMR"},
    {"MULTI", "MULT"},
    {"PHONO", "PONO"},
    {"PICTURE", "PICT"},
    {"PIP CH", "PPCH"},
    {"PRESET", "PRES"},
    {"REPEAT", "RP-A"},
    {"REAR LEVEL", "RR-L"},
    {"REAR VOL", "RR-V"},
    {"SCENE", "SCEN"},
    {"SHARP", "SHAP"},
    {"SLOW ", "SLOW"},
    {"SPEAKER", "SPEK"},
    {"SOURCE", "SRCE"},
    {"SKIP ", "SKIP"},
    {"SKIP SEARCH LEF", "SK-L"},
    {"SKIP SEARCH RIGH", "SK-R"},
    {"STILL", "STLL"},
    {"SURROUND CENTER", "SURC"},
    {"SURROUND REAR", "SURR"},
    {"SURROUND SUBWOOFER", "SURW"},
    {"SURROUND EFFECT", "SURE"},
    {"TINT ", "TINT"},
    {"TRACK", "TRCK"},
    {"TRACKING", "TRCK"},
    {"TUNER", "TUNR"},
    {"VIDEO FINE", "VDFN"},
    {"VIDEO SELECTOR", "VISE"},
    {"VIDEO", "VID-"},
};

CString WithoutOuterBlanks(const CString& text)
{
    return text.TrimmedLeft(" ").TrimmedRight(" ");
}

CString Normalised(const CString& name, bool keepCase)
{
    return WithoutOuterBlanks(keepCase ? name : name.Upper());
}

// The name itself when it fits, if need be without its first blank.
CString Squeezed(const CString& name, int width)
{
    const int blank = name.Find(' ');
    return name.GetLength() - 1 == width && blank >= 0 ? name.Left(blank) + name.Mid(blank + 1) : name;
}

CString Filtered(const CString& name)
{
    const auto within = [](char character, char first, char last) { return character >= first && character <= last; };
    CString filtered;
    for (const char each : name.Left(30)) {
        const bool plain = within(each, 'A', 'Z') || within(each, 'a', 'z') || within(each, '0', '9');
        filtered += plain || each == '+' || each == '-' ? each : ' ';
    }
    return WithoutOuterBlanks(filtered);
}

CString Simplified(const CString& name)
{
    for (const auto& [prefix, shortForm] : kPrefixes)
        if (name.StartsWith(prefix) && name != prefix)
            return shortForm + name.Right(1);
    return name;
}

// Two letters of each of the first two words, as in PL-MO.
CString Abbreviated(const CString& name)
{
    const int blank = name.Find(' ') >= 0 ? name.Find(' ') : name.GetLength();
    int second = blank;
    while (second < blank + 3 && name[second] == ' ')
        ++second;
    return second < 3 || name.GetLength() < second + 2 ? name : name.Left(2) + '-' + name.Mid(second, 2);
}

CString Shortened(const CString& name)
{
    for (const auto& [wholeName, label] : kWholeNames)
        if (name == wholeName)
            return label;
    if (const CString squeezed = Squeezed(name, kLabelWidth); squeezed.GetLength() <= kLabelWidth)
        return squeezed;
    const CString simple = Simplified(Filtered(name));
    return simple.GetLength() <= kLabelWidth ? simple : Abbreviated(simple);
}

} // namespace

CString TYvrFunctionName::ConvertNameLengthTo5(const CString& name, bool keepCase)
{
    // The displays have no vertical bar.
    return Shortened(Normalised(name, keepCase)).Left(kLabelWidth).TrimmedRight(" ").Replaced("|", "I");
}

CString TYvrFunctionName::ConvertNameLengthTo(int width, const CString& name, bool keepCase)
{
    const CString squeezed = Squeezed(Normalised(name, keepCase), width);
    const bool fits = width != kLabelWidth && squeezed.GetLength() <= width;
    return (fits ? squeezed : ConvertNameLengthTo5(name, keepCase)).Left(std::min(width, kWidestLabel));
}
