#pragma once

#include <cstdint>

// The numbers that mean something in a generation-2 configuration.
namespace R2Torv {

enum class ProductModel {
    Wizard = 39,
    Converted = 40,
    Oem = 65, // adds the lookup tables and the button light, and drops the second button graphic
};

// As the id of something new: take the lowest free one.
constexpr int kAutomaticID = -1;

constexpr int kLastAutomaticDeviceID = 511;
constexpr int kDeviceMain = 513;       // holds the device keys
constexpr int kDeviceActivities = 515; // holds the activity keys
constexpr int kDeviceFavorites = 519;
constexpr int kLastDeviceID = 543;

constexpr int kAllGroups = 0; // -1 is taken to mean the same
constexpr int kGroupDevices = 290;
constexpr int kGroupActivities = 292;
constexpr int kGroupProgress = 295;

constexpr int kPunchThroughSlots = 7;

constexpr int kHardButtonPage = 1;
constexpr int kFirstLCDPage = 2;
constexpr int kLastLCDPage = 256;
constexpr int kScreenWidth = 176;
constexpr int kScreenHeight = 220;

constexpr int kButtonActivityLink = 274;
constexpr int kButtonSystemOff = 529;
constexpr int kButtonPicture = 2048;
constexpr int kFirstSoftButton = 2049;
constexpr int kLastSoftButton = 2088;
constexpr int kFirstBackgroundButton = 2560;
constexpr int kLastBackgroundButton = 2572;
constexpr int kFirstAutomaticButton = 4096;
constexpr int kLastAutomaticButton = 8191;

enum class ActionType {
    Missing = -1,
    End = 0, // also a generic action that has not been set yet
    Delay = 1,
    Beep = 2,
    Alias = 3,
    PageJump = 4,
    Variable = 5,
    StorePage = 6,
    RecallPage = 7,
    VariableDelay = 8,
    IRCode = 10,
    Switch = 11,
    Meta = 17,
};

// As a position in an action list: after the last action.
constexpr int kAppend = -1;

// Kinds of IR code data.
constexpr std::uint8_t kCodePreprogrammed = 16;
constexpr std::uint8_t kCodeLearned160 = 32;
constexpr std::uint8_t kCodeLearned64 = 48;
// One byte holds the length of the caption together with that of the fields before it.
constexpr int kLongestCodeCaption = 248;

// Kinds of page jump.
constexpr int kJumpToPage = 0;
constexpr int kJumpPrevious = 1;
constexpr int kJumpNext = 2;

// Kinds of meta action.
constexpr int kMetaLeavePower = 16;
constexpr int kMetaTurnOn = 17;
constexpr int kMetaTurnOff = 18;
constexpr int kMetaLeaveInputs = 32;
constexpr int kMetaChangeInput = 33;
constexpr int kMetaLeaveInputsAlt = 64;
constexpr int kMetaChangeInputAlt = 65;

// How a device's power or inputs are switched.
constexpr int kMethodUnknown = 0;
constexpr int kMethodDiscrete = 1;
constexpr int kMethodToggle = 2;
constexpr int kMethodMixed = 3;

enum class ImageType : std::uint8_t {
    None = 0,
    // The remote's own bitmaps, whose data begin with their width and height.
    Raw16 = 16,
    RunLength16 = 17,
    TwoLevel = 64,
    // Picture files.
    Picture32 = 32,
    Picture48 = 48,
    PictureFile = 129,
    CompressedPictureFile = 130,
};

} // namespace R2Torv
