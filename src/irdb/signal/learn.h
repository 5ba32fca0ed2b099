#pragma once

#include "platform/bytes.h"

#include <algorithm>
#include <array>

class CWObjSignal;
struct LearnedBits;

// A learned IR code in the compact record that a remote's IR module replays. Its numbers are big-endian.
//
//     flags and n   bit 7: spaces only; bit 6: no repeat; bits 0-5: the number n of time values
//     carrier       its period in ticks of the module's clock
//     n time values
//     repeat        where in the bit data the signal goes on after its end
//     end           the last byte of the bit data
//     bit data      a byte for each mark and space; a nibble of 1 to 12 names a time value
//
// The operations that follow a record's counts refuse one whose counts lead out of it.
class YRLearn {
public:
    enum class TargetModule : std::uint32_t {
        Short = 0x37000700, // 106 bytes; the others have 160
        Long0810 = 0x37000810,
        Long0950 = 0x37000950,
        Long3000 = 0x37003000,
    };

    static constexpr std::size_t kShortBytes = 106;
    static constexpr std::size_t kLongBytes = 160;

    // With any other module id the object holds no record and refuses everything.
    explicit YRLearn(TargetModule module);

    std::size_t GetMaximumBytes() const { return m_form.size; }
    ByteView GetPtrLearnedData() const { return ByteView(m_record).first(m_form.size); }
    // A short record may come with 116 bytes.
    bool FromBuffer(ByteView bytes);
    // Converts between the two sizes.
    bool FromObject(const YRLearn& other);

    // The carrier is in thousandths of a hertz; 0 stands for none. What the record cannot hold is cut off.
    bool DoLearnFromSignal(const CWObjSignal& signal, std::uint32_t carrierFrequency);
    // The mark and space pairs that the last learning needed, after its repeats were taken out, and those that the
    // record had room for; whether its time values play as one some lengths that a receiver tells apart, as when a
    // signal has more different lengths than they can stand for; and whether they play some length further off than
    // a receiver takes for the same, a quarter or 100 us.
    //
    // Of a signal that no record holds whole or with its repeats: the marks and spaces up to the last mark that were
    // heard, and of what its key sends however briefly it is pressed, the signal up to the first frame that repeats
    // an earlier one, the marks and spaces, those that a record of it has room for, and whether it fits one.
    struct Fit {
        std::size_t pairs = 0;
        std::size_t room = 0;
        bool merged = false;
        bool mistimed = false;
        std::size_t heard = 0;
        std::size_t briefest = 0;
        std::size_t briefestRoom = 0;
        bool briefestFits = false;
        bool IsCut() const { return pairs > room; }
    };
    Fit GetLearnedFit() const { return m_fit; }
    // Plays the bit data once and the repeated part twice more.
    bool ConvertAsObjSignal(CWObjSignal& out, bool withCarrier) const;
    std::uint32_t GetCarrierFrequency() const;

    // Makes the byte at that offset of the record the last of the bit data.
    void TrimDataOffsetAfter(int offset);
    bool IncreaseTimeValue_Unit(int delta);
    // Adds one to every time value but the one that is used most.
    bool IncreaseTimeValue_Minimum();
    void AddTimeSpace(int /*time*/) {}

    // For a 160-byte record that the remote itself learned, of kind 1 or 3: the first notes its kind in the last byte,
    // the second readies it for sending. Both tell the user about a record that they refuse.
    static bool OnLearned(ByteSpan record, int kind);
    static bool OnConversion(ByteSpan record, int kind);

private:
    class Player;

    struct Form {
        std::size_t size = 0;
        std::size_t acceptedSize = 0;
        std::size_t writableSize = 0;
        std::size_t carrierBytes = 0;
        std::size_t timeBytes = 0;
        float ticksPerMicrosecond = 6;
        float timeScale = 100; // units of 100 ns in one count
    };

    static Form FormOf(TargetModule module);

    std::size_t TimeCount() const { return m_record[0] & 0x3F; }
    std::size_t TimeOffset(std::size_t index) const { return 1 + m_form.carrierBytes + index * m_form.timeBytes; }
    std::size_t DataOffset() const { return TimeOffset(TimeCount()) + 2; }
    std::size_t RepeatByte() const { return m_record[DataOffset() - 2]; }
    std::size_t EndByte() const { return m_record[DataOffset() - 1]; }
    ByteView BitData() const { return ByteView(m_record).subspan(DataOffset(), EndByte() + 1); }
    bool IsWellFormed() const { return DataOffset() + EndByte() < m_form.acceptedSize; }

    std::uint32_t NumberAt(std::size_t offset, std::size_t width) const;
    // A value that the field cannot hold becomes the nearest that it can.
    void SetNumberAt(std::size_t offset, std::size_t width, double value);
    std::uint32_t Carrier() const { return NumberAt(1, m_form.carrierBytes); }
    std::uint32_t TimeValue(std::size_t index) const { return NumberAt(TimeOffset(index), m_form.timeBytes); }
    void SetTimeValue(std::size_t index, double value) { SetNumberAt(TimeOffset(index), m_form.timeBytes, value); }
    // In units of 100 ns. A time value plays one count short.
    std::uint32_t LengthOfCounts(std::uint32_t counts) const;
    std::uint32_t PlayedLength(std::uint32_t timeValue) const { return LengthOfCounts(std::max(timeValue, 1u) - 1); }
    // Starts a record afresh; false when its time values would leave no room for bits.
    bool Begin(std::uint8_t flagsAndCount, double carrier);
    void StoreBits(const LearnedBits& bits);
    bool w_FromObjectLearn116(const YRLearn& other);
    bool w_FromObjectLearn160(const YRLearn& other);
    template <typename Scale>
    bool Convert(const YRLearn& other, double carrier, Scale scale);

    TargetModule m_module;
    Form m_form;
    Fit m_fit;
    // Longer than a record, so that whatever its one-byte counts point at can be read.
    std::array<std::uint8_t, 512> m_record;
};
