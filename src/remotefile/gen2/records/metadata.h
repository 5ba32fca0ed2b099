#pragma once

#include "remotefile/gen2/records/action.h"

// A named step of switching a device, with the actions that perform it.
struct R2VZObjMetadata {
    // A longer delay in a file is taken for damage.
    static constexpr int kLongestPowerDelay = 60000;

    void Read(R2VZObjArchive& in);
    void Write(R2VZObjArchive& out) const;

    std::uint16_t id = 0;
    CString name;
    CString description;
    std::array<std::uint8_t, 5> carriedOver{};
    std::uint8_t powerPushType = 0;
    std::uint16_t pressHoldTime = 0;
    std::uint16_t powerOnOffDelay = 500;
    R2VZObjActionList actions;
    // Never stored.
    R2VZObjActionList built;
    R2VZObjActionList builtForHelp;
};

// How a device's power, or its inputs, are switched.
struct R2VZObjMetadataManager {
    static constexpr std::uint16_t kCommonId = 3841;
    static constexpr std::uint16_t kExitButtonId = 3842;
    static constexpr std::uint16_t kUpButtonId = 3843;
    static constexpr std::uint16_t kDownButtonId = 3844;

    R2VZObjMetadata* Add();
    // Among the added records, then among the fixed ones.
    R2VZObjMetadata* Find(int id);
    // Whether there is anything worth storing.
    bool HoldsAnything() const;
    void EditGenericActions(const R2VZObjActionList::Editor& editor);

    void Read(R2VZObjArchive& in);
    void Write(R2VZObjArchive& out) const;

    std::uint8_t method = 0;
    std::uint8_t known = 0;
    std::uint8_t postponed = 0;
    std::uint8_t onScreenMethod = 0;
    std::uint8_t onScreenUpDownSticks = 0;
    std::array<std::uint8_t, 4> carriedOverWords{};
    std::uint16_t interstepDelay = 300;
    std::uint8_t carriedOverByte = 0;
    CString variableName;
    std::array<R2VZObjMetadata, 4> fixed{{{kCommonId}, {kExitButtonId}, {kUpButtonId}, {kDownButtonId}}};
    std::vector<R2VZObjMetadata> added;
};
