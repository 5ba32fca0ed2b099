#pragma once

#include "platform/files/file.h"
#include "toolkit/collection.h"

// The unit in which a signal counts time.
enum class TimeDivision : std::uint8_t {
    None = 0,
    Ns1 = 16,
    Ns100 = 48,
    Ns500 = 64,
    Us1 = 80,
    Us10 = 96,
    AnalyzerV20 = 98,
};

// What is known about a signal besides its states.
class CWObjSignalInfo {
public:
    enum class Source : std::uint8_t { None = 0, YdfCapture = 1, AnalyzerV20 = 2 };
    enum TextId { kCodeFormat = 256, kNote = 257, kFunctionName = 258 };

    TimeDivision GetTimeDivision() const { return m_division; }
    void SetTimeDivision(TimeDivision division) { m_division = division; }
    // 0 for a division without a value.
    double GetTimeDivisionValue_nsec() const;
    // The longest gap, in units, that still counts as part of a carrier.
    std::uint32_t GetUnitValueForCarrier(bool shortThreshold) const;

    // The carrier in thousandths of a hertz, and in hertz.
    std::uint32_t GetFrequencyPrecision() const { return m_frequency; }
    void SetFrequencyPrecision(std::uint32_t millihertz) { m_frequency = millihertz; }
    std::uint32_t GetFrequency() const { return m_frequency / 1000; }

    Source GetSource() const { return m_source; }
    bool HasData() const { return m_hasData; }
    void SetHasData() { m_hasData = true; }
    void SetSource(Source source) { m_source = source; }
    TLCollectionText& GetTexts() { return m_texts; }

    bool ReadFrom(CFile& file);
    bool WriteTo(CFile& file) const;

private:
    Source m_source = Source::None;
    TimeDivision m_division = TimeDivision::None;
    bool m_hasData = false;
    std::uint32_t m_frequency = 0;
    std::array<std::uint16_t, 4> m_moduleInfo{};
    TLCollectionText m_texts;
};

// One IR waveform as a list of high and low states. A state word holds a length of 15 bits; a longer state takes
// several words, and all words of one level in a row make a run.
class CWObjSignal {
public:
    // What CompareSignal leaves in the flags of the runs that it has looked at.
    static constexpr std::uint8_t kFlagMismatch = 4;
    static constexpr std::uint8_t kFlagMatch = 8;

    struct Run {
        bool high;
        std::uint64_t length;
        int first; // its words
        int next;
    };

    struct WordPosition {
        int index;
        std::uint64_t rest; // what is left of the time at the start of that word
    };

    CWObjSignal() = default;
    CWObjSignal(const CWObjSignal&) = default;
    CWObjSignal& operator=(const CWObjSignal&) = default;
    virtual ~CWObjSignal() = default;

    static constexpr int GetLimitedDataLength() { return 512000; }
    // Also empties the object.
    void SetMemorySizeMax();
    void EmptyObject();
    void ClearSignal() { CutAt(0); }
    // Drops the words from that one on.
    void CutAt(int index);
    void SmOnChangedObject() { v_OnDataLoaded(); }

    CWObjSignalInfo& GetInfo() { return m_info; }
    const CWObjSignalInfo& GetInfo() const { return m_info; }
    int GetSignalID() const { return m_id; }
    void SetSignalID(int id) { m_id = static_cast<std::uint16_t>(id); }
    bool IsCarrierDeleted() const { return m_flags & kCarrierDeleted; }
    // For a signal that a receiver has freed of its carrier already.
    void SetCarrierDeleted(bool deleted) { SetFlag(kCarrierDeleted, deleted); }
    // Makes the learner keep the signal as it is, without looking for a part that repeats.
    bool GetCCFDisabledRepeating() const { return m_flags & kNoRepeatDetection; }
    void SetCCFDisabledRepeating(bool disabled) { SetFlag(kNoRepeatDetection, disabled); }

    int GetCount() const { return static_cast<int>(m_words.size()); }
    int GetNumOfData() const { return GetCount(); }
    bool GetState(int index) const { return IsWord(index) && m_words[index].high; }
    std::uint8_t GetFlag(int index) const { return IsWord(index) ? m_words[index].flag : 0; }
    // One word, and the run from that word on.
    std::optional<Run> GetIndexData(int index) const;
    std::optional<Run> GetStateData(int index) const;
    std::vector<Run> GetRuns() const;
    std::vector<std::uint64_t> GetAllData() const;
    std::optional<WordPosition> GetLogicalOffsetToMemoryOffest(std::uint64_t time) const;
    double ConvertLengthToTime_usec(std::uint64_t length) const;
    double ConvertLengthToTime_msec(std::uint64_t length) const { return ConvertLengthToTime_usec(length) / 1000; }

    // Writes over the words from the index on and answers the index after them; the same index when there is no room.
    int SetStateData(bool high, std::uint64_t length, int index);
    bool AddStateData(bool high, std::uint64_t length);
    void SetFlagThisState(int index, std::uint8_t flag);
    // Makes the signal end in a low state of that length.
    void SizeAsContent(std::uint64_t length);

    // A load that fails changes nothing.
    bool SignalFromObject(const CWObjSignal& other) { return SignalFromObjectEx(other, 0); }
    bool SignalFromObjectEx(const CWObjSignal& other, int firstWord);
    bool SignalWriteToFileHandle(CFile& file) const;
    bool SignalReadFromFileHandle(CFile& file);
    bool SignalFromYDF(const CString& path);
    bool SignalFromAnalyzerV20(ByteView bits);

    // Turns each burst of carrier pulses into one high state.
    bool DeleteCarrier();
    bool GenerateCarrier(std::uint32_t hertz);
    bool GenerateCarrierPrecision(std::uint32_t millihertz);
    // Measures the carrier into the info.
    bool ComputeFrequency();
    // Becomes the source, or stays itself, in another unit. False for the unit that it has, and for a capture's.
    bool ConvertTimeDivision(TimeDivision division, const CWObjSignal* source = nullptr);
    // Unless `strict`, one signal may go on after the other has ended.
    bool CompareSignal(const CWObjSignal& other, bool strict, bool useFrequency);

protected:
    virtual void v_OnEmptyObject() {}
    virtual void v_OnDataLoaded() {}

private:
    enum HeaderFlag : std::uint16_t { kCarrierDeleted = 2, kNoRepeatDetection = 4, kStoredFlags = 7 };

    struct Word {
        bool high;
        std::uint16_t length;
        std::uint8_t flag = 0;
    };

    bool IsWord(int index) const { return index >= 0 && index < GetCount(); }
    void SetFlag(HeaderFlag flag, bool on) { m_flags = on ? m_flags | flag : m_flags & ~flag; }
    bool ReadRecord(CFile& file, ByteView header);
    void TakeBitStream(ByteView bits, bool onesAreHigh, CWObjSignalInfo::Source source, TimeDivision division);

    CWObjSignalInfo m_info;
    std::uint16_t m_flags = 0;
    std::uint16_t m_id = 0;
    std::uint16_t m_keptWord = 0; // of the header; written as it was read
    std::vector<Word> m_words;
    int m_capacity = 64000;
};
