#pragma once

#include "platform/bytes.h"

// The few lengths that stand for all states of a learned signal, longest first.
//
// Lengths that a receiver tells apart never share a step: sorted, the lengths under 5 ms part wherever two neighbours
// lie more than 3 % and 30 us apart, and each such part has steps of its own. Closer lengths are one length that the
// receiver spreads, and lengths of 5 ms or more may share a step with each other; but a step never stands for two
// neighbours under 5 ms more than 50 us apart. Steps that these leave over go where they make the largest error
// smallest, each error a part of how far its length may be off: 5 % or 50 us, and a quarter for a gap between frames,
// which is a space of 5 ms or more.
class YRLearnTimeStep {
public:
    static constexpr std::size_t kMostSteps = 12;

    explicit YRLearnTimeStep(std::span<const std::uint32_t> stateLengths);

    const std::vector<std::uint32_t>& GetLengths() const { return m_lengths; }
    // The step that stands for a length of the signal; for another length, the step whose lengths lie nearest.
    int IndexOf(std::uint32_t length) const;
    // False when the signal's lengths need more steps than a record has, so that some that a receiver tells apart had
    // to share one: the steps then stand for all lengths as closely as they can, whatever their parts.
    bool KeepsApart() const { return m_apart; }
    // Whether a step plays a length that it stands for as closely as a learned code must: a length within a frame
    // within 5 % or 50 us, a gap between frames within a quarter. A mark is no gap, however long.
    static bool PlaysClose(std::uint32_t played, std::uint32_t heard, bool mark);
    // Whether a receiver takes the length of a step, played in place of a heard length of the signal, for that length:
    // one of 5 ms or more within a quarter of one; another length within a quarter or 100 us, and not told apart from
    // it.
    bool TakesFor(std::size_t step, std::uint32_t heard) const;

private:
    std::vector<std::uint32_t> m_lengths;
    // Of each step: the least length that it stands for, and the part of the signal's lengths that it lies in.
    std::vector<std::uint32_t> m_lowerBounds;
    std::vector<std::size_t> m_parts;
    bool m_apart = true;
};

// A signal as one byte for each mark and space. The nibbles count the time steps from 1.
struct LearnedBits {
    static constexpr std::size_t kNoRepeat = 0xFF;

    Bytes pairs;
    // Where the signal goes on after its last pair.
    std::size_t repeatFrom = kNoRepeat;
    // Sent once however long the key is held: a single frame with no gap that could follow it.
    bool playOnce = false;
};

LearnedBits wl_StoreBits(std::span<const std::uint32_t> stateLengths, const YRLearnTimeStep& steps);
// Cuts the bits after the first turn of the part that repeats, when playing them gives back what was heard, the first
// frame with the steps that it was heard with; else keeps them whole. `dataOffset` is where they will stand in their
// record.
void wl_ProcessForRepeat(LearnedBits& bits, std::span<const std::uint32_t> stateLengths, const YRLearnTimeStep& steps,
                         int dataOffset);
