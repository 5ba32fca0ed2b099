#pragma once

#include "app/screens/screen.h"

// The sample content that several demonstration screens show.
namespace sample {

constexpr int kMenuRows = 24;
constexpr int kLcdButtons = 48;
constexpr int kAllButtons = 91;
constexpr int kInputRows = 20;

constexpr const char* kSelectRadioButton = "Select radio buttton!";
constexpr const char* kNoRadioButton = "Not exist Radio Button value!";
constexpr const char* kSavedAndExited = "Save & Exit Button Click!";
constexpr const char* kDeviceChoices =
    "AUDIO - SONY AV Receiver (STR-DE485)|VCR - Samsung Combo VCR (SCV-13245)|TV - LG RN-21FD45";
constexpr Screen::Titles kAutomatedActivities{"Advanced Setup", "Automated Activities"};

// The texts, then placeholders such as "de07" up to the count.
CStringArray Padded(CStringArray texts, const char* placeholder, int count);
// One text for each character.
CStringArray Marks(std::string_view digits);
// "1" at the indexes and "0" elsewhere.
CStringArray MarkedAt(std::initializer_list<int> indexes, int count);

CStringArray DeviceNames();
CStringArray ActivityNames(const char* second = "DVD - Philips DVD (DVD727/17)");
// The 24 icon names, repeated as often as the count asks.
CStringArray Icons(int count);
// The first 14 icon names, and the other ten, as lists.
CString FirstIcons();
CString OtherIcons();
CStringArray LcdLabels();
// With the hard keys after them.
CStringArray AllLabels();
CStringArray BadMarks();

// The replies of the keys on a picture of the remote.
Screen::Pairs RemoteKeyReplies();

} // namespace sample
