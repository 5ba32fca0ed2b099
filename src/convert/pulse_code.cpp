/*
 * Turns an IR code given as on and off times into a signal, and then into the learned-code record
 * of a target module. Learn drives the rest: Play writes the pairs into an emptied signal, Carrier
 * supplies the frequency for it, and YRLearn analyses the result. Both pair views are cut from one
 * clipped list, so the counts that a code claims cannot lead past its end.
 */
#include "convert/pulse_code.h"

#include "irdb/signal/signal.h"

#include <algorithm>

namespace {

constexpr double kPeriodUnit = 0.241246;
constexpr int kRepeatRounds = 4;

// From carrier periods to the signal's time units.
float TimeFactor(YRLearn::TargetModule target)
{
    return target == YRLearn::TargetModule::Long3000 ? 1.6F : 1.6295F;
}

// The pairs beyond the most that a code may have are never played.
std::span<const PulseCode::Pair> Held(const std::vector<PulseCode::Pair>& pairs)
{
    return std::span(pairs).first(std::min(pairs.size(), PulseCode::kMostPairs));
}

} // namespace

std::uint32_t PulseCode::Carrier(std::uint32_t highest) const
{
    // A zero word would divide by zero, so it gets the lowest carrier. A word of 109 gives about
    // 38,029,000, or 38 kHz. The clamp needs `highest` to be no less than kLowestCarrier.
    if (carrierWord == 0)
        return kLowestCarrier;
    return static_cast<std::uint32_t>(std::clamp<double>(1e9 / (kPeriodUnit * carrierWord), kLowestCarrier, highest));
}

std::span<const PulseCode::Pair> PulseCode::OncePairsHeld() const
{
    return Held(pairs).first(std::min<std::size_t>(oncePairs, Held(pairs).size()));
}

std::span<const PulseCode::Pair> PulseCode::RepeatPairsHeld() const
{
    const std::size_t start = OncePairsHeld().size();
    // The start cannot exceed the held size, so the subtraction does not wrap. With 10 pairs, 8 of
    // them once-pairs and 5 claimed as repeats, 2 are left.
    return Held(pairs).subspan(start, std::min<std::size_t>(repeatPairs, Held(pairs).size() - start));
}

bool PulseCode::Play(CWObjSignal& signal, YRLearn::TargetModule target) const
{
    const auto length = [&](std::uint16_t periods) {
        const double product = static_cast<double>(periods) * carrierWord;
        return static_cast<std::uint64_t>(static_cast<float>(product * TimeFactor(target)));
    };
    const auto add = [&](const Pair& pair) {
        return signal.AddStateData(true, length(pair.on)) && signal.AddStateData(false, length(pair.off));
    };

    const auto once = OncePairsHeld();
    const auto repeated = RepeatPairsHeld();

    signal.EmptyObject();
    signal.GetInfo().SetTimeDivision(TimeDivision::Ns100);
    bool fits = std::ranges::all_of(once, add);
    // After the first pair that does not fit, nothing more is added in this round or a later one.
    for (int round = 0; round < kRepeatRounds; ++round)
        fits = fits && std::ranges::all_of(repeated, add);
    return fits;
}

std::optional<Bytes> PulseCode::Learn(const Rules& rules) const
{
    CWObjSignal signal;
    if (pairs.empty() || !Play(signal, rules.target) || !signal.GenerateCarrierPrecision(Carrier(rules.highestCarrier)))
        return std::nullopt;
    // The carrier's pulses filled the signal, so its end is missing.
    if (signal.GetCount() >= CWObjSignal::GetLimitedDataLength())
        return std::nullopt;
    signal.SetCCFDisabledRepeating(!rules.detectRepeats);

    YRLearn learn(rules.target);
    if (!learn.DoLearnFromSignal(signal, signal.GetInfo().GetFrequencyPrecision()))
        return std::nullopt;
    learn.TrimDataOffsetAfter(static_cast<int>(learn.GetMaximumBytes()) - 1);
    return ToBytes(learn.GetPtrLearnedData());
}
