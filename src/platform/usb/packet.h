#pragma once

#include "platform/bytes.h"

// What travels over the bulk link. The remote answers every message with Done or Refused. Numbers are little-endian.
enum class UsbMessage : std::uint8_t {
    Done = 1,
    Refused = 2,
    SendCode = 201,      // u8 UsbCodeKind, u8 repeat count, u8 caption length, caption, code
    BeginDownload = 210, // u32 length
    DownloadData = 211,  // u32 offset, up to kDownloadPacketBytes
    EndDownload = 212,   // u16 DownloadChecksum
    BeginLearning = 230, // the remote listens for a signal
    LearnedSignal = 231, // answered by a LearnedSignal payload, kSignalArriving while one is coming in, empty while
                         // nothing has been heard
    Settings = 222,      // kSettingsBytes
};

enum class UsbCodeKind : std::uint8_t { Preprogrammed = 1, Learned = 2 };

struct UsbPacket {
    UsbMessage type;
    Bytes payload;
};

// A heard signal: u32 carrier in hertz (0 for none), u16 count, then count u32 microseconds, mark first.
struct LearnedSignal {
    std::uint32_t carrierHz = 0;
    std::vector<std::uint32_t> durations;
};

Bytes EncodeLearnedSignal(const LearnedSignal& signal);
std::optional<LearnedSignal> DecodeLearnedSignal(ByteView payload);

// The answer to LearnedSignal while a signal is still coming in: one byte, which no LearnedSignal payload is.
constexpr std::uint8_t kSignalArriving = 0xA5;

constexpr std::size_t kDownloadPacketBytes = 256;
constexpr std::size_t kMostLearnedDurations = 1024;
constexpr std::size_t kSettingsBytes = 8;

constexpr std::uint16_t DownloadChecksum(ByteView file)
{
    std::uint16_t sum = 0;
    for (const std::uint8_t byte : file)
        sum += byte;
    return sum;
}
