#pragma once

#include "platform/clock.h"
#include "platform/files/file.h"

// One record of the chain: a 24-byte header, an info area with the deflated description, then the deflated content.
struct COstraElement {
    static constexpr std::uint32_t kHeaderBytes = 24;
    static constexpr std::uint16_t kFree = 0x8000;
    static constexpr std::uint16_t kHoldsContent = 0x0001;

    struct Measure {
        std::uint32_t length = 0;
        std::uint32_t crc = 0;

        static Measure Of(ByteView bytes);
    };

    static std::optional<COstraElement> Read(CFile& file, std::uint32_t offset);
    // Fails without writing when the description does not fit the info area.
    bool WriteInfo(CFile& file) const;
    // The inflated content, no longer than it says it is.
    std::optional<Bytes> ReadContent(CFile& file) const;
    bool WriteStream(CFile& file, ByteView stream) const;

    bool IsFree() const { return flags & kFree; }
    bool IsTerminal() const { return next == 0; }
    std::uint64_t ContentOffset() const { return std::uint64_t{offset} + kHeaderBytes + infoCapacity; }
    std::uint32_t DeflatedInfoLength() const;
    COstraElement AsDeleted() const;

    std::uint32_t offset = 0;
    std::uint32_t infoCapacity = 0;
    std::uint32_t previous = 0;
    std::uint32_t next = 0;
    std::uint16_t flags = kFree;
    Measure deflated;
    Measure content;
    LocalTime added;
    LocalTime changed;
    CString name;
};
