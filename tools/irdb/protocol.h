#pragma once

#include "irdb/signal/synthesis.h"
#include "source.h"

#include <map>

// A protocol as people describe it, in microseconds, and its translation into a format of the database.
class Protocol {
public:
    static std::map<CString, Protocol> ReadAll(const CString& path);

    const UDObjFormat& GetFormat() const { return m_format; }
    std::uint8_t GetCarrier() const { return m_carrier; }
    std::uint32_t LargestAddress() const;
    std::uint32_t LargestCommand() const;
    // The bits in the order in which they are sent.
    std::uint64_t SystemCode(std::uint32_t address) const;
    std::uint64_t DataCode(std::uint32_t address, std::uint32_t command) const;

private:
    void ReadProperty(const CString& name, SourceLine& line);
    void Compile();
    int TicksOf(int microseconds) const;
    Bytes PulseBytes(const CString& name, std::size_t room, Bytes& times) const;
    bool HasStep(OutputStep step) const;

    CString m_place;
    std::uint8_t m_carrier = 0;
    int m_systemBits = 0;
    int m_commandBits = 0;
    bool m_highBitFirst = false;
    bool m_checksum = false;
    int m_period = 0;
    std::map<CString, std::vector<int>> m_pulses; // spaces are negative
    std::vector<OutputStep> m_steps;
    UDObjFormat m_format;
};
