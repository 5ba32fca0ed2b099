#pragma once

#include <cstdint>

// A measured or computed value as a whole number from 0 to `largest`; the fraction is dropped.
constexpr std::uint32_t Saturated(double value, std::uint32_t largest = UINT32_MAX)
{
    return value >= largest ? largest : value > 0 ? static_cast<std::uint32_t>(value) : 0;
}
