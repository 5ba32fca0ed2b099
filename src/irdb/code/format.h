#pragma once

#include "platform/files/archive.h"

// A transmission format: how a remote turns the bits of a code into marks and spaces. It is held both as its packed
// record and parsed into fields.
class UDObjFormat {
public:
    static constexpr std::size_t kLongestRecord = 32;

    // A pulse byte is two nibbles, high one first: bit 3 says mark, bits 0-2 pick a time (1 is the first, 0 none).
    using PulseBytes = std::array<std::uint8_t, 2>;

    enum Presence : std::uint16_t {
        kHasOption1 = 0x001,
        kHasOption3 = 0x006,
        kHasLogic1Second = 0x008,
        kHasLogic0Second = 0x010,
        kHasLead = 0x020,
        kHasLeadSecond = 0x040,
        kHasRepeat = 0x080,
        kHasRepeatSecond = 0x100,
        kHasEnd = 0x200,
        kHasWord1 = 0x400,
        kHasWord2 = 0x800,
    };

    struct Fields {
        std::uint8_t index1 = 0;
        std::uint8_t index2 = 0;
        std::uint8_t option1 = 0;
        std::uint8_t indexBits = 0;
        std::uint8_t dataBits = 0; // the index bits included
        std::uint8_t option3 = 0;  // 0 to 7
        std::uint8_t systemBits = 0;
        std::array<std::uint8_t, 8> wordSteps{};
        std::uint8_t wordStepCount = 0;
        PulseBytes logic1{};
        PulseBytes logic0{};
        PulseBytes lead{};
        PulseBytes repeat{};
        std::uint8_t end = 0;
        std::array<std::uint8_t, 7> timeData{};
        std::uint8_t timeDataCount = 0;
        std::array<std::uint16_t, 2> wordTimes{};
        std::uint16_t presence = 0;
    };

    UDObjFormat() = default;
    UDObjFormat(const UDObjFormat&) = default;
    UDObjFormat& operator=(const UDObjFormat&) = default;
    virtual ~UDObjFormat() = default;

    // Takes the record that the bytes begin with. False, and no change, when they hold more than 32 or no whole one.
    bool FormatFromBuffer(ByteView record, int number);
    void FormatFromObject(const UDObjFormat& other) { *this = other; }
    bool FormatReadFromFile_QZ01(CFile& file, int number, std::size_t length);
    bool FormatWirteToFile_QZ01(CFile& file, std::size_t length) const;
    void Load(CArchive& archive);
    void Store(CArchive& archive) const;

    // Searches in a format table: records back to back, up to a zero byte.
    bool FindFormatFromBuffer(ByteView table, int number);
    bool FindSameFormatFromBuffer(ByteView table, const UDObjFormat& wanted);
    static int GetCountTotalFormat(ByteView table);

    CString Tools_GetFormatDataAsText() const;
    void OutputDebugMessage() const;

    const Fields& GetFields() const { return m_fields; }
    ByteView GetBinData() const { return ByteView(m_record).first(m_length); }
    int GetBytesOfBinData() const { return m_length; }
    int GetFormatNumber() const { return m_number; }
    // With `check`, 0 for a count that no remote can send.
    int GetBitsPerData(bool check = true) const;
    int GetBitsPerDataExcludeIndexCode() const { return GetBitsPerData() - m_fields.indexBits; }
    int GetBitsPerSystem() const { return m_fields.systemBits; }
    int GetBitsPerIndexCode() const { return m_fields.indexBits; }
    int GetBytesOfData() const { return (m_fields.dataBits + 7) / 8; }
    int GetBytesOfSystem() const { return (m_fields.systemBits + 7) / 8; }

    // A multi-system format keeps its system codes in a block of their own, and each key picks one by an index.
    bool IsMultiSystemCodeAndIndexCode() const { return m_fields.wordSteps[0] == 0xFC; }
    bool IsMultiSystemCodeAndIndex8b() const { return m_fields.wordSteps[0] == 0xF1; }
    bool IsMultiSystemCodeAndMoxi() const { return m_fields.wordSteps[0] == 0xF2; }
    bool IsMultiSystemCodeBangOlufsen() const { return m_fields.wordSteps[0] == 0xF0 && m_fields.wordSteps[1] == 0xF0; }
    bool IsMultiSystemCodeAndKeyboard() const { return false; }
    bool IsHasEndWord() const { return false; }
    bool IsMultiSystemCode() const;
    // Whether a device record of this format holds the address of its system data in place of a system code.
    bool HasMultiSystemAddr() const { return IsMultiSystemCode() && GetBytesOfSystem() > 0; }
    std::optional<int> GetSpecialDataBytesPerIndex() const;
    // Where the key data begin in a device record with a two-byte setup number.
    int GetOffsetBeginOfDummy() const;

    // These answer -1 for a value that the format does not have; those that change one answer its old value.
    int Ex_GetWordTime_value(bool second) const;
    int Ex_GetWordTime_msec(bool second, int unit) const;
    int Ex_DecreaseTimeData(int index);
    int Ex_WordTimeAdjust(bool second, int delta);
    void Ex_WordTimeSwitchToBigEndian();
    bool Ex_ReplaceFormatInfo(ByteView bytes, std::size_t position);
    // Recounts the time data in a longer unit, which it answers. Nothing, and no change, when there is none.
    std::optional<int> Ex_CompensationForNewFrequency(int unit);

private:
    // Parses the record that the bytes begin with and answers its length; no change when there is no whole one.
    std::optional<std::size_t> w_GetBytesOfFormatOnTheBuffer(ByteView bytes);
    // Goes through a table until `isWanted` holds for a record, which this object then becomes.
    template <typename Test>
    bool Find(ByteView table, Test isWanted);
    template <typename Self, typename Visit>
    static void VisitStoredFields(Self& self, std::uint8_t& counts, Visit visit);
    bool HasWordTime(bool second) const { return m_fields.presence & (second ? kHasWord2 : kHasWord1); }
    void SetTimeData(int index, int value);

    std::array<std::uint8_t, kLongestRecord> m_record{};
    std::uint16_t m_length = 0;
    std::uint16_t m_number = 0;
    Fields m_fields;
    // Offsets inside the record; 0 when absent.
    std::uint16_t m_timeDataAt = 0;
    std::array<std::uint16_t, 2> m_wordTimeAt{};
};

// A format with names for the bits of its option bytes.
class UDObjFormatEx : public UDObjFormat {
public:
    UDObjFormatEx() = default;
    explicit UDObjFormatEx(const UDObjFormat& format) : UDObjFormat(format) {}

    bool FormatInitAsNEC();

    bool IsHasStartCommand() const { return w_GetOption1() & 0x80; }
    bool IsHasEndCommand() const { return w_GetOption1() & 0x40; }
    bool IsEvenParity() const { return w_GetOption1() & 0x20; }
    bool IsOddParity() const { return !IsEvenParity(); }
    // Beside a start or end command, the parity bit says that the command has a system code of its own.
    bool IsAnotherSystemCode() const { return IsEvenParity() && (IsHasStartCommand() || IsHasEndCommand()); }
    bool IsFlashMode() const { return w_GetOption1() & 0x10; }
    bool IsOutSytleRepeat() const { return w_GetOption1() & 0x08; }
    bool IsOutSytleSingle() const { return w_GetOption1() & 0x04; }
    bool IsWord1Word2Toggle() const { return w_GetOption1() & 0x02; }
    bool IsNoneWord() const { return w_GetOption1() & 0x01; }
    bool IsInvertData() const { return w_GetOption3() & 0x80; }
    bool IsInvertSystem() const { return w_GetOption3() & 0x40; }
    bool IsInvertToggle() const { return w_GetOption3() & 0x20; }

private:
    int w_GetOption1() const { return GetFields().option1; }
    int w_GetOption3() const { return GetFields().option3 << 5; }
};
