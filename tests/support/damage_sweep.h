#pragma once

#include "platform/bytes.h"

#include <functional>

// Feeds the reader a small valid file cut at every length, and with each byte damaged in several ways. The reader
// answers whether it accepted the bytes, and must accept the undamaged ones. For the rest either answer will do, but
// the test fails when the reader crashes, throws, hangs, or asks for more than `largestAllocation` bytes at once.
void SweepDamage(ByteView valid, const std::function<bool(ByteView)>& reader, std::size_t largestAllocation = 4 << 20);
