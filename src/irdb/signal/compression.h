#pragma once

#include "platform/bytes.h"

// The few lengths that stand for all states of a learned signal, longest first.
class YRLearnTimeStep {
public:
    static constexpr std::size_t kMostSteps = 12;

    // Merges lengths that lie close together until few enough are left.
    explicit YRLearnTimeStep(std::span<const std::uint32_t> stateLengths);

    const std::vector<std::uint32_t>& GetLengths() const { return m_lengths; }
    // The step that is nearest; the longer one where two are about as near.
    int IndexOf(std::uint32_t length) const;

private:
    void Cluster(std::uint32_t tolerance);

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
// Cuts the bits after the first turn of the part that repeats, when playing them reproduces what was heard; else keeps
// them whole. `dataOffset` is where they will stand in their record.
void wl_ProcessForRepeat(LearnedBits& bits, std::span<const std::uint32_t> stateLengths, const YRLearnTimeStep& steps,
                         int dataOffset);
