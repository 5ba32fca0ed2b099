#pragma once

#include "irdb/code/code.h"

// The carrier timer of a remote, which here records what it would send.
class YRObjTimer {
public:
    struct Entry {
        bool mark;
        int microseconds;
    };

    // How long a tick, which is one period of the carrier, lasts in tenths of a microsecond.
    static int ScaleOfCarrier(std::uint8_t carrier);

    void Reset() { *this = {}; }
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    bool IsCarrierOn() const { return !m_entries.empty() && m_entries.back().mark; }

    void TC_RUN(int scale) { m_scale = scale; }
    // Readies a number of ticks, which the next of the two below sends.
    void SET_TDDATA(int ticks) { m_pending = ticks; }
    void CARRIER_OUT() { Record(true); }
    // Silence before the first mark is not recorded.
    void CARRIER_OFF();
    void ADD_LOW_DATA(int ticks);

private:
    void Record(bool mark);

    std::vector<Entry> m_entries;
    int m_pending = 0;
    int m_scale = 0;
};

// The word steps of a format are a program of sixteen of these, high nibble first.
enum class OutputStep : std::uint8_t {
    Lead,
    System,
    SystemInverted,
    Data,
    DataInverted,
    End,
    Toggle,
    SecondToggle,
    One,
    Zero,
    Parity,
    Repeat, // also where a repeat frame starts
    ExtraDataBit,
    LastStepAsPulses,
    FirstSystemBit,
    Stop,
};

// A format as the output routine reads it.
class YRObjFormat : public UDObjFormatEx {
public:
    static constexpr int kSteps = 16;

    using UDObjFormatEx::UDObjFormatEx;

    OutputStep StepAt(int index) const;
    // A program that would stop at once names, with its second nibble, a routine to run in its place.
    std::optional<int> GetRoutine() const;
};

// The output routine of a remote: it turns a code into frames of marks and spaces.
class YRSignal {
public:
    // `press` counts the key presses; toggle bits follow it.
    void Test(const UDObjData& code, int press);
    const YRObjTimer& GetPtrObjTimer() const { return m_timer; }

private:
    struct Registers {
        std::uint64_t data;
        std::uint64_t system;
        int dataBits;
    };

    static Registers RegistersOf(const UDObjData& code);
    void SendCommandFrame(Registers code);
    void SendFrame(Registers code);
    void SendRepeatFrame(const Registers& code);
    void RunRoutine(int routine, Registers code);
    void RunProgram(int firstStep, const Registers& code);
    void RunStep(OutputStep step, const Registers& code);
    void EndFrame();
    void SendBits(std::uint64_t value, int count);
    void SendPulses(ByteView pulseBytes);
    void SendPulse(int nibble);
    void UseCarrier(std::uint8_t carrier) { m_timer.TC_RUN(YRObjTimer::ScaleOfCarrier(carrier)); }
    int WordTime(bool second) const;

    YRObjFormat m_format;
    YRObjTimer m_timer;
    std::uint8_t m_carrier = 0;
    int m_press = 0;
    int m_frame = 0; // counted from 1
    int m_ticksLeft = 0;
    unsigned m_onesSent = 0;
};

// Runs the output routine on codes of the database.
class YRManager {
public:
    void Test(const UDObjData& code, int press = 1) { m_signal.Test(code, press); }
    // The power key of DVD 070; false when the database lacks it.
    bool TestAnyCode();
    const YRObjTimer& GetPtrObjTimer() const { return m_signal.GetPtrObjTimer(); }

private:
    YRSignal m_signal;
};
