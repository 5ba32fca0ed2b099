#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace {

template <typename Source>
std::int64_t MillisecondsOf()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Source::now().time_since_epoch()).count();
}

class SystemClock : public Clock {
public:
    LocalTime Now() override
    {
        const std::int64_t now = MillisecondsOf<std::chrono::system_clock>();
        LocalTime time = LocalTime::FromUnixTime(now / 1000);
        time.milliseconds = now % 1000;
        return time;
    }

    std::int64_t Ticks() override { return MillisecondsOf<std::chrono::steady_clock>(); }
    void Sleep(int milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
};

} // namespace

LocalTime LocalTime::FromUnixTime(std::int64_t seconds)
{
    const std::time_t moment = seconds;
    std::tm parts{};
    localtime_r(&moment, &parts);
    const auto word = [](int value) { return static_cast<std::uint16_t>(value); };
    return {word(parts.tm_year + 1900), word(parts.tm_mon + 1), word(parts.tm_wday), word(parts.tm_mday),
            word(parts.tm_hour),        word(parts.tm_min),     word(parts.tm_sec)};
}

Clock& Clock::Get()
{
    static SystemClock usual;
    return Current(usual);
}
