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

// A signal's 160-byte learned record, or why it has none.
struct LearnedRecord {
    enum class Refusal {
        None,
        Silent,
        // The record could hold it only in part, though what its key sends however briefly it is pressed, the signal
        // up to the first frame that repeats an earlier one, fits: a briefer press may.
        TooLong,
        // The record could hold it only in part, and so what its key sends however briefly it is pressed: no briefer
        // press fits either.
        FirstFrameTooLong,
        // Its time values would play as one some lengths that a receiver tells apart, or some length further off
        // than a receiver takes for the same.
        TooManyLengths,
    };

    Refusal refusal = Refusal::None;
    Bytes bytes;
    // The marks and spaces up to the last mark that the record needs once the repeats are taken out, and those that
    // it has room for. The gap after the last mark is the record's own. Refused as too long, what was heard against
    // what a record holds; where no briefer press fits, what the briefest press sends against what its record holds.
    std::size_t needed = 0;
    std::size_t room = 0;

    explicit operator bool() const { return refusal == Refusal::None; }
};

// Learns a signal in the 160-byte form, and refuses one that the record could hold only in part, or whose lengths it
// could not keep apart or play closely enough.
LearnedRecord LearnPulseTrain(const PulseTrain& train);
// What a learned record of either size plays.
std::optional<PulseTrain> PulseTrainOfLearned(ByteView record);
