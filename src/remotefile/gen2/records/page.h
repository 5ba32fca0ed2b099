#pragma once

#include "remotefile/gen2/records/button.h"

struct R2VZObjPage {
    static constexpr unsigned kBacklight = 0x01;
    static constexpr unsigned kButtonLight = 0x02;
    // The name is padded by 12 bytes, and one byte holds the length of both.
    static constexpr int kNamePadding = 12;
    static constexpr int kLongestName = 255 - kNamePadding;

    struct Indicator {
        std::uint16_t id = 0;
        R2StoredRect rect;
    };

    bool IsHardButtonPage() const { return id == R2Torv::kHardButtonPage; }

    void Read(R2VZObjArchive& in);
    void Write(R2VZObjArchive& out) const;

    std::uint16_t id = 0;
    std::array<std::uint8_t, 5> carriedOver{};
    std::uint8_t hidden = 0;
    Indicator battery;
    Indicator transmit;
    std::array<std::uint8_t, 3> backlightColor{};
    std::uint8_t buttonLightBrightness = 0;
    CString name;
    std::uint16_t flags = 0;
    R2VZObjButtonList buttons;
};

// The pages of a device: first its physical keys, then its screens.
struct R2VZObjPageList {
    static constexpr int kAllPages = -1;

    // Tells the user when the hard-button page has to come first.
    R2VZObjPage* Add(int id);
    // The pages before the one with the stop id that pass both filters.
    int Count(bool withHardPage, bool withHiddenPages, int stopId = kAllPages) const;

    void Read(R2VZObjArchive& in);
    void Write(R2VZObjArchive& out) const;

    std::vector<R2VZObjPage> items;
};
