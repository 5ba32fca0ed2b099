#pragma once

#include "platform/cstring.h"

#include <vector>

// A learn file for the simulated remote: the carrier, then microseconds of mark and space, mark first, on one line.
inline CString LearnFile(const std::vector<int>& durations, int carrierHz = 36000)
{
    CString text = Format("carrier %d\n", carrierHz);
    for (std::size_t i = 0; i < durations.size(); ++i)
        text += Format(i % 2 == 0 ? "+%d " : "-%d ", durations[i]);
    return text + "\n";
}
