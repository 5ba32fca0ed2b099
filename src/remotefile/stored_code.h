#pragma once

#include "platform/bytes.h"

// IR codes as both generations of the configuration store them.
namespace stored_code {

constexpr std::size_t kPreprogrammedBytes = 44;
constexpr std::size_t kLearnedBytes = 160;
constexpr std::size_t kLongest = 255;

constexpr int kDefaultRepeatCount = 3;
constexpr int kDefaultRepeatWhilePressed = 1;

} // namespace stored_code
