#pragma once

// The numbers by which the suite names device classes and the buttons of a database device. Files store them and
// callers count through them, so they are plain integers.

namespace device_class {

constexpr int kAudio = 0x10;
constexpr int kTv = 0x20;
constexpr int kDvr = 0x21;
constexpr int kWebTv = 0x22;
constexpr int kDvd = 0x30;
constexpr int kLd = 0x40;
constexpr int kSat = 0x50;
constexpr int kAux = 0x70;
constexpr int kLight = 0x71;
constexpr int kCd = 0x80;
constexpr int kCable = 0x90;
constexpr int kVcr = 0xA0;
constexpr int kTape = 0xB0;

// Groups of the catalogue whose codes stand in the AUX and AUDIO classes.
constexpr int kMediaPc = 0xC0;
constexpr int kMusicServer = 0xC1;
constexpr int kXmRadio = 0xC2;

// Partners.
constexpr int kTnW = 0xE0;
constexpr int kVelmora = 0xE8;
constexpr int kQuillon = 0xE9;
constexpr int kTnWHomeTheater = 0xF0;
constexpr int kTnWZoneB = 0xF1;
constexpr int kTnWMultiZone = 0xF2;
constexpr int kTnWAllCommands = 0xF3;
constexpr int kDovelink = 0xF4;
constexpr int kTnWSeries2 = 0xF5;

constexpr int kFreeSlot = 0xFF;

} // namespace device_class

namespace db_button {

constexpr int kPowerOn = 0x111;
constexpr int kPowerOff = 0x112;
constexpr int kVolumeUp = 0x113;
constexpr int kVolumeDown = 0x114;
constexpr int kMute = 0x115;
constexpr int kPreviousChannel = 0x116;
constexpr int kChannelUp = 0x117;
constexpr int kChannelDown = 0x118;
constexpr int kPlay = 0x120;
constexpr int kStop = 0x121;
constexpr int kPause = 0x123;
constexpr int kRewind = 0x124;
constexpr int kFastForward = 0x125;
constexpr int kGuide = 0x130;
constexpr int kMenu = 0x131;
constexpr int kInfo = 0x132;
constexpr int kExit = 0x133;
constexpr int kLeft = 0x140;
constexpr int kRight = 0x141;
constexpr int kUp = 0x142;
constexpr int kDown = 0x143;
constexpr int kSelect = 0x144;
constexpr int kDigit0 = 0x150; // the digit n is kDigit0 + n
constexpr int kPlus10 = 0x15A;
constexpr int kEnter = 0x15C;

// Four pages of ten; the first five of a page are its right column.
constexpr int kFirstLcd = 0x801;
constexpr int kLastLcd = 0x828;
constexpr int kLcdPerPage = 10;
constexpr int kLcdPerColumn = 5;

// Asks for the code that stands for "no code" in a device.
constexpr int kDummy = 0xFFFE;

} // namespace db_button
