#pragma once

#include "irdb/signal/learn.h"

#include <span>

// An IR code as pairs of on and off times, counted in periods of its carrier. The once-pairs come first.
struct PulseCode {
    static constexpr std::size_t kMostPairs = 1020;
    // In thousandths of a hertz.
    static constexpr std::uint32_t kLowestCarrier = 10'000'000;
    static constexpr std::uint32_t kHighestCarrier = 444'000'000;

    struct Pair {
        std::uint16_t on = 0;
        std::uint16_t off = 0;
    };
    struct Rules {
        YRLearn::TargetModule target;
        std::uint32_t highestCarrier = kHighestCarrier;
        bool detectRepeats = true;
    };

    std::uint32_t Carrier(std::uint32_t highest) const;
    // The pairs that the counts claim, as far as they are held.
    std::span<const Pair> OncePairsHeld() const;
    std::span<const Pair> RepeatPairsHeld() const;
    // The once-pairs, then the repeat-pairs four times, without a carrier. False when they do not fit the signal.
    bool Play(CWObjSignal& signal, YRLearn::TargetModule target) const;
    // The target's learned-code record.
    std::optional<Bytes> Learn(const Rules& rules) const;

    // The period of the carrier, in units of 0.241246 microseconds.
    std::uint16_t carrierWord = 0;
    // Either may claim more than there are.
    std::uint16_t oncePairs = 0;
    std::uint16_t repeatPairs = 0;
    std::vector<Pair> pairs;
};
