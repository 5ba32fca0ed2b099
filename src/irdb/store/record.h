#pragma once

#include "platform/bytes.h"

// The framing of a device record in a class table. All numbers are big-endian.
//
//     setup number   two bytes, of which bit 12 adds 256 to the length; one byte in a single-byte table
//     length         of the record from this byte on
//     format number
//     carrier
//     system code    or, for a multi-system format, the two-byte address of the system data
//     keys
//
// The caller has made sure that the fields it asks for are there.
class UDTCompute {
public:
    static constexpr int kLongRecordFlag = 0x1000;

    static int DBytesToWord(ByteView at) { return LoadNumber<std::uint16_t>(at, 0, Endian::Big); }
    static void WordToDBytes(ByteSpan at, int word) { StoreNumber<std::uint16_t>(at, 0, word, Endian::Big); }
    static std::uint16_t GV_USHORT(std::uint16_t word) { return static_cast<std::uint16_t>(word << 8 | word >> 8); }

    static constexpr std::size_t GetLocalOffsetLength(bool singleByte) { return singleByte ? 1 : 2; }
    static constexpr std::size_t GetLocalOffsetFormat(bool singleByte) { return singleByte ? 2 : 3; }
    static constexpr std::size_t GetLocalOffsetCarrier(bool singleByte) { return singleByte ? 3 : 4; }
    static constexpr std::size_t GetLocalOffsetSystem(bool singleByte) { return singleByte ? 4 : 5; }
    static constexpr std::size_t GetLongestRecord(bool singleByte) { return singleByte ? 1 + 255 : 2 + 511; }
    static constexpr bool IsSetupNumber(int number, bool singleByte)
    {
        return number >= 0 && number < (singleByte ? 0x100 : kLongRecordFlag);
    }

    static int GetSetupNumber(ByteView record, bool singleByte)
    {
        return singleByte ? record[0] : DBytesToWord(record) % kLongRecordFlag;
    }
    static bool GetSetupNumberFlag255Bytes(ByteView record, bool singleByte)
    {
        return !singleByte && (DBytesToWord(record) & kLongRecordFlag);
    }
    static std::size_t GetDeviceDataBytes(ByteView record, bool singleByte)
    {
        const std::size_t lengthAt = GetLocalOffsetLength(singleByte);
        return lengthAt + record[lengthAt] + (GetSetupNumberFlag255Bytes(record, singleByte) ? 256 : 0);
    }
    // Clears the flag.
    static void SetSetupNumber(ByteSpan record, int number, bool singleByte);
    static void SetSetupNumberFlag255Bytes(ByteSpan record, bool flag, bool singleByte);
    // The record that the bytes begin with; nothing unless it is whole and reaches its carrier.
    static std::optional<ByteView> FirstRecord(ByteView bytes, bool singleByte);

    static int GetMultiSystemAddr(ByteView record, bool singleByte);
    static void SetAddressLocalMultiSystemCode(ByteSpan record, int address, bool singleByte);
    static void SetUpdateMultiSystemAddr(ByteSpan record, int oldBase, int newBase, bool singleByte);

    // How much of an image, from `start` on, is its special table. An entry may end in 0xFF like the free space after
    // the table, so some of that is counted in.
    static std::size_t ComputeBytesOfSpecialTable(ByteView image, std::size_t start);

    static bool GetStateWithBitIndex64(ByteView bytes, std::size_t bit) { return bytes[bit / 8] >> bit % 8 & 1; }
    static void SetStateWithBitIndex64(ByteSpan bytes, std::size_t bit, bool on);
};
