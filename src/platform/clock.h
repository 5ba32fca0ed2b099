#pragma once

#include "platform/seam.h"

#include <cstdint>

// A calendar time in the user's time zone.
struct LocalTime {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t dayOfWeek = 0; // 0 is Sunday
    std::uint16_t day = 0;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t milliseconds = 0;

    static LocalTime FromUnixTime(std::int64_t seconds);

    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// The time, and waiting for it to pass.
class Clock : public Seam<Clock> {
public:
    static Clock& Get();

    virtual ~Clock() = default;
    virtual LocalTime Now() = 0;
    // Milliseconds since some fixed moment; never steps back.
    virtual std::int64_t Ticks() = 0;
    virtual void Sleep(int milliseconds) = 0;
};
