#pragma once

#include "platform/bytes.h"

class UDObjData;

// An IR signal as a receiver sees it.
struct PulseTrain {
    int carrierHz = 0;
    // Microseconds of mark, space, mark, space and so on.
    std::vector<int> durations;

    friend bool operator==(const PulseTrain&, const PulseTrain&) = default;
};

// What a remote sends for a key press: three frames, each with the gap after it. Some formats flip a bit from one
// press to the next, so an odd `press` and an even one can differ. Nothing for a key without a code.
std::optional<PulseTrain> PulseTrainOfCode(const UDObjData& code, int press = 1);
// The same for a code in its 44-byte form.
std::optional<PulseTrain> PulseTrainOfCode(ByteView form, int press = 1);

// The 160-byte learned record of a signal, and what a learned record of either size plays.
std::optional<Bytes> LearnPulseTrain(const PulseTrain& train);
std::optional<PulseTrain> PulseTrainOfLearned(ByteView record);
