/*
 * Turns key codes and learned records into trains of mark and space durations, and trains into
 * learned records. Either way to a train plays the source first and joins what was played through
 * Append, which keeps marks at even positions; a train without a mark becomes no result. The way
 * to a record rebuilds the train as a signal in microseconds, lets YRLearn learn it and judges the
 * fit before it hands over bytes.
 */
#include "irdb/signal/pulse_train.h"

#include "irdb/signal/learn.h"
#include "irdb/signal/signal.h"
#include "irdb/signal/synthesis.h"
#include "platform/bytes.h"

namespace {

constexpr auto kLongForm = YRLearn::TargetModule::Long3000;

// Lengthens the last duration or starts the next. Silence before the first mark is no part of a train.
void Append(PulseTrain& train, bool mark, int microseconds)
{
    // Marks sit at even indices, so an odd count means that the last entry is a mark. A space on
    // an empty train meets neither branch and is dropped; marks of 500 and then 60 become one of
    // 560.
    const bool endsInMark = train.durations.size() % 2 == 1;
    if (mark != endsInMark)
        train.durations.push_back(microseconds);
    else if (!train.durations.empty())
        train.durations.back() += microseconds;
}

std::optional<PulseTrain> UnlessSilent(PulseTrain train)
{
    return train.durations.empty() ? std::nullopt : std::optional(std::move(train));
}

} // namespace

std::optional<PulseTrain> PulseTrainOfCode(const UDObjData& code, int press)
{
    // The scale is the carrier's period in units of 100 ns, so 263 gives 38022 Hz. A zero has to
    // be turned away before the division below.
    const int scale = YRObjTimer::ScaleOfCarrier(static_cast<std::uint8_t>(code.GetCarrierValue()));
    if (!code.IsHasIRCode() || scale == 0)
        return std::nullopt;
    YRManager remote;
    remote.Test(code, press);
    PulseTrain train{.carrierHz = 10'000'000 / scale};
    for (const auto [mark, microseconds] : remote.GetPtrObjTimer().GetEntries())
        Append(train, mark, microseconds);
    return UnlessSilent(train);
}

std::optional<PulseTrain> PulseTrainOfCode(ByteView form, int press)
{
    UDObjData code;
    UDObjSpecial systemData;
    return code.FromQZ6KCodeOutFormat(form, systemData) ? PulseTrainOfCode(code, press) : std::nullopt;
}

LearnedRecord LearnPulseTrain(const PulseTrain& train)
{
    using enum LearnedRecord::Refusal;

    CWObjSignal signal;
    signal.GetInfo().SetTimeDivision(TimeDivision::Us1);
    for (std::size_t i = 0; i < train.durations.size(); ++i)
        signal.AddStateData(i % 2 == 0, SaturatedCast<std::uint32_t>(train.durations[i]));
    signal.SetCarrierDeleted(true);
    YRLearn learned(kLongForm);
    if (!learned.DoLearnFromSignal(signal, SaturatedCast<std::uint32_t>(train.carrierHz * 1000.0)))
        return {.refusal = Silent};
    const YRLearn::Fit fit = learned.GetLearnedFit();
    // The last space is not counted: 34 pairs need 67 durations.
    LearnedRecord record{.needed = 2 * fit.pairs - 1, .room = 2 * fit.room - 1};
    // Lengths are judged first, so a signal that is also cut is refused for its lengths.
    if (fit.merged || fit.mistimed) {
        record.refusal = TooManyLengths;
    } else if (fit.IsCut() && fit.briefestFits) {
        // The numbers are what was heard against what a record holds: a briefer press may fit.
        record = {.refusal = TooLong, .needed = fit.heard, .room = record.room};
    } else if (fit.IsCut()) {
        record = {.refusal = FirstFrameTooLong, .needed = fit.briefest, .room = fit.briefestRoom};
    } else {
        record.bytes = ToBytes(learned.GetPtrLearnedData());
    }
    return record;
}

std::optional<PulseTrain> PulseTrainOfLearned(ByteView record)
{
    YRLearn learned(record.size() == YRLearn::kLongBytes ? kLongForm : YRLearn::TargetModule::Short);
    CWObjSignal signal;
    if (!learned.FromBuffer(record) || !learned.ConvertAsObjSignal(signal, false))
        return std::nullopt;
    PulseTrain train{.carrierHz = static_cast<int>(learned.GetCarrierFrequency() / 1000)};
    // Adding a half makes the cast round to the nearest microsecond.
    for (const CWObjSignal::Run& run : signal.GetRuns())
        Append(train, run.high, SaturatedCast<int>(signal.ConvertLengthToTime_usec(run.length) + 0.5));
    return UnlessSilent(train);
}
