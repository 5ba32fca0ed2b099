#pragma once

#include "platform/bytes.h"

// The few lengths that stand for all states of a learned signal, longest first.
class YRLearnTimeStep {
public:
    static constexpr std::size_t kMostSteps = 12;

    // Every length of its own, or, when there are more than a record holds, as few as that which stand for them as
    // closely as they can: each length within 5 % or 50 us of its step where that can be done.
    explicit YRLearnTimeStep(std::span<const std::uint32_t> stateLengths);

    const std::vector<std::uint32_t>& GetLengths() const { return m_lengths; }
    // The step that is nearest; the longer one where two are about as near.
    int IndexOf(std::uint32_t length) const;

private:
    void Fit(std::vector<std::uint32_t> ascending);

    std::vector<std::uint32_t> m_lengths;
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
// Cuts the bits after the first turn of the part that repeats, when playing them gives back what was heard; else keeps
// them whole. `dataOffset` is where they will stand in their record.
void wl_ProcessForRepeat(LearnedBits& bits, std::span<const std::uint32_t> stateLengths, const YRLearnTimeStep& steps,
                         int dataOffset);
