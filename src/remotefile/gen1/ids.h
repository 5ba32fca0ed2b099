#pragma once

#include <cstdint>

// The numbers that mean something in a generation-1 configuration.
namespace R1Torv {

// The remote that a file is for; it decides how much room a button's name gets.
constexpr int kModelSixKeys = 16;
constexpr int kModelTwelveKeys = 17;
constexpr int kModelController = 18;

// As the id of something new: take the lowest free one.
constexpr int kAutomaticID = -1;

constexpr int kDeviceWatch = 0;
constexpr int kDeviceListen = 1;
constexpr int kFirstAutomaticDeviceID = 2;
constexpr int kLastDeviceID = 254;
constexpr int kGroupListen = 1;
constexpr int kGroupWatch = 2;

constexpr int kPunchThroughSlots = 6;
constexpr int kHardButtonPage = 0;
constexpr int kFirstAutomaticButton = 4096;
constexpr int kLastAutomaticButton = 8191;
constexpr int kMostBaseStations = 48;
// Of pages in a device, buttons on a page and actions in a list.
constexpr int kMostMembers = 255;

enum class ActionType : std::uint8_t { None = 0, Delay = 1, Beep = 2, Alias = 3, PageJump = 4, IRCode = 10 };

// Kinds of IR code data.
constexpr std::uint8_t kCodePreprogrammed = 1;
constexpr std::uint8_t kCodeLearned160 = 2;

} // namespace R1Torv
