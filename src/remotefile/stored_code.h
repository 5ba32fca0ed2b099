#pragma once

#include "platform/bytes.h"

#include <array>

class CArchive;

// An IR code with its repeat rule and its origin, as both generations of the configuration keep it.
struct StoredCode {
    static constexpr std::size_t kPreprogrammedBytes = 44;
    static constexpr std::size_t kLearnedBytes = 160;
    static constexpr std::size_t kLongest = 255;
    static constexpr int kDefaultRepeatCount = 3;
    static constexpr int kDefaultRepeatWhilePressed = 1;
    // How the code that wakes a multi-zone system begins.
    static constexpr std::array<std::uint8_t, 32> kTrigger{
        0x64, 0x32, 0xD4, 0x07, 0x07, 0x01, 0x23, 0x45, 0x92, 0x91, 0xB1, 0x12, 0x90, 0x0A, 0x14, 0x2A,
        0x04, 0x9C, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // In `attributes`: the code is the button's own, not a step of a macro.
    static constexpr unsigned kButtonData = 0x8000;

    // Takes the first `length` bytes. Refuses fewer, and a length that a file cannot hold.
    bool Assign(std::uint8_t newKind, ByteView bytes, std::size_t length, int count = kDefaultRepeatCount,
                int whilePressed = kDefaultRepeatWhilePressed);

    // Whether preprogrammed data are the code that wakes a multi-zone system, in either of its two forms.
    bool HasTriggerData() const;
    // The same, but only the full form.
    bool HasExactTriggerData() const;
    void UseTriggerRepeats();

    // From the kind up to and including the data; what follows differs by generation.
    void ReadHead(CArchive& in);
    void WriteHead(CArchive& out) const;

    std::uint8_t kind = 0; // each generation has its own numbers
    std::uint8_t repeatCount = 0;
    std::uint8_t repeatWhilePressed = 0;
    std::uint8_t flags = 0;
    Bytes data;
    std::uint16_t classId = 0;
    std::uint16_t setupNumber = 0;
    std::uint16_t attributes = 0;
    CString caption;
};

// Whether a device with these codes is one that the remote drives through its multi-zone trigger.
constexpr bool IsMultiZoneSetup(int classId, int setupNumber)
{
    return classId == 112 && (setupNumber == 501 || setupNumber == 502);
}
