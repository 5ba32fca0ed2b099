#pragma once

#include <array>
#include <cstdint>

// The settings of the remote itself, as it understands them.
struct RemoteSettings {
    std::uint8_t screenOff = 30; // seconds
    std::uint8_t option2 = 1;
    std::uint8_t backlightOff = 5; // seconds
    std::uint8_t option1 = 1;
    std::uint8_t brightness = 50; // percent
    std::uint8_t beep = 3;
    std::uint8_t option3 = 0;
    std::uint8_t battery = 20;

    friend bool operator==(const RemoteSettings&, const RemoteSettings&) = default;
};

// The order in which they are stored and sent.
inline constexpr std::array kRemoteSettingsOrder{
    &RemoteSettings::screenOff,  &RemoteSettings::option2, &RemoteSettings::backlightOff, &RemoteSettings::option1,
    &RemoteSettings::brightness, &RemoteSettings::beep,    &RemoteSettings::option3,      &RemoteSettings::battery,
};
