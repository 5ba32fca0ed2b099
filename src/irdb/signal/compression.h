#pragma once

#include "platform/bytes.h"

#include <functional>
#include <optional>

// The different lengths of the marks and spaces that a record plays, shortest first, with how far from each a time
// step may lie and which of them a receiver tells apart.
//
// A length within a frame may play 5 % or 50 us off, and a gap between frames, a space of 5 ms or more, a quarter. A
// length that only frames after the first have may play as far off as a receiver still takes it for the same, a
// quarter or 100 us, where the record has too few steps to keep it within its allowance.
// Sorted, the lengths under 5 ms part wherever two neighbours lie more than 3 % and 30 us apart: closer ones are one
// length that the receiver spreads, and one step may stand for neighbours of a part that lie within 50 us of each
// other, or for lengths of 5 ms or more. Such neighbours make a run, and a step never stands for lengths of two runs.
class LearnedLengths {
public:
    // The lengths of the states up to `end`, and of what the key sends once, which ends before `sentOnceEnd`: its
    // frames up to the first that repeats an earlier one. Those are the first frames; the rest are later ones.
    LearnedLengths(std::span<const std::uint32_t> states, std::size_t end, std::size_t sentOnceEnd);

    std::size_t size() const { return m_lengths.size(); }
    std::uint32_t operator[](std::size_t index) const { return m_lengths[index]; }
    // How far off the length may play at most, in units of 100 ns: `allowance` times its allowance, and when `capped`,
    // never beyond what a receiver takes for it; with `laterLoosely`, a length of later frames as far as a receiver
    // takes it for itself.
    double Reach(std::size_t index, double allowance, bool capped, bool laterLoosely) const;
    // How far off the length may play within its frame: 5 % or 50 us, a gap a quarter.
    double AllowanceOf(std::size_t index) const { return m_allowances[index]; }
    // How many times its allowance a length may play off before a receiver no longer takes it for itself.
    double Slack(std::size_t index) const { return m_tolerances[index] / m_allowances[index]; }
    // Whether the length is only ever heard as a gap between frames.
    bool IsGap(std::size_t index) const { return m_gaps[index]; }
    std::size_t RunOf(std::size_t index) const { return m_runs[index]; }
    // The run of a length that was heard.
    std::size_t RunOfLength(std::uint32_t length) const;
    std::size_t Runs() const { return m_runs.empty() ? 0 : m_runs.back() + 1; }
    // The mean of the different lengths of a run.
    double MiddleOfRun(std::size_t run) const { return m_middles[run]; }

private:
    std::vector<std::uint32_t> m_lengths;
    std::vector<double> m_allowances;
    std::vector<double> m_tolerances;
    // Whether the length is heard only in frames after the first, and only as a gap.
    std::vector<bool> m_later;
    std::vector<bool> m_gaps;
    std::vector<std::size_t> m_runs;
    std::vector<double> m_middles;
};

// The few lengths that stand for all states of a learned signal, longest first. They keep the runs of its lengths
// apart and play each within its allowance, or where they are too few for that, as close to it as they can. Steps
// beyond those that this needs go where they make the largest error smallest, gaps included, so that no two lengths
// play as one while a step is left: a gap's error counts against its allowance, a quarter, any other in microseconds.
class YRLearnTimeStep {
public:
    static constexpr std::size_t kMostSteps = 12;

    // The fewest steps that play each length as a receiver takes it, each within one run.
    static std::size_t Fewest(const LearnedLengths& lengths);

    // At most `most` steps, and at most twelve.
    YRLearnTimeStep(const LearnedLengths& lengths, std::size_t most);

    const std::vector<std::uint32_t>& GetLengths() const { return m_lengths; }
    // The step that stands for a length of the signal; for another length, the step whose lengths lie nearest.
    int IndexOf(std::uint32_t length) const;
    // False when the lengths have more runs than there are steps, so that some that a receiver tells apart share
    // one, or when some length plays further off than a receiver takes for the same. The steps then stand for all
    // lengths as closely as they can.
    bool KeepsApart() const { return m_apart; }
    bool PlaysWithin() const { return m_within; }
    // Whether each length of the first frame plays within its allowance, and whether those of later frames do too.
    bool PlaysFirstFrameClose() const { return m_firstFrameClose; }
    bool PlaysClose() const { return m_close; }
    // Whether a length heard in a later frame may share the step with those that it stands for, as lengths of one
    // frame do, and the step plays it as a receiver takes it, a quarter or 100 us off at most.
    bool TakesFor(std::size_t step, std::uint32_t heard) const;
    // Whether a length heard lies among those that the step stands for, or a receiver does not tell it apart from
    // the nearest of them, as the signal shows the receiver spreading them, and the step plays it within a quarter or
    // 100 us.
    bool Spreads(std::size_t step, std::uint32_t heard) const;

private:
    // Whether the step plays a length heard within a quarter or 100 us, and the length lies among those that the step
    // stands for or is `alike` the nearest of them.
    bool Near(std::size_t step, std::uint32_t heard, bool (*alike)(std::uint32_t, std::uint32_t)) const;

    std::vector<std::uint32_t> m_lengths;
    // Of each step: the least length that it stands for, and the shortest and longest of its lengths.
    std::vector<std::uint32_t> m_lowerBounds;
    std::vector<std::uint32_t> m_lows;
    std::vector<std::uint32_t> m_highs;
    bool m_apart = true;
    bool m_within = true;
    bool m_firstFrameClose = true;
    bool m_close = true;
};

// A signal as one byte for each mark and space. The nibbles count the time steps from 1.
struct LearnedBits {
    static constexpr std::size_t kNoRepeat = 0xFF;

    Bytes pairs;
    // Where the signal goes on after its last pair.
    std::size_t repeatFrom = kNoRepeat;
    // Sent once however long the key is held: what was heard ends in no gap long enough to part it from a frame sent
    // again.
    bool playOnce = false;
};

// A learned signal laid out for its record.
struct LearnedLayout {
    std::vector<std::uint32_t> steps; // longest first, in units of 100 ns
    LearnedBits bits;
    // The steps play as one some lengths that a receiver tells apart, or some length further off than a receiver
    // takes for the same.
    bool merged = false;
    bool mistimed = false;
    // What the key sends however briefly it is pressed: the signal up to the first frame that repeats an earlier one,
    // or all of it. Its marks and spaces up to its last mark, those that a record of it has room for, and whether a
    // record holds it. Told only of a signal that no record holds whole or with its repeats.
    struct Briefest {
        std::size_t states = 0;
        std::size_t room = 0;
        bool fits = false;
    };
    std::optional<Briefest> briefest;
};

// How many mark and space pairs a record of that many steps has room for.
using LearnedRoom = std::function<std::size_t(std::size_t steps)>;

// Lays out the states of a signal, ending in its final gap: what its key sends once as it was heard, and each later
// frame either kept or played as a repeat where a receiver takes the repeat for it. A repeat of what was kept is chosen
// where each length that it plays may share the step with its own; else the signal is kept whole where it fits; else
// such a repeat that plays on soon after what was heard, as a message sent twice does; and only then, of the repeats
// that a receiver takes for what it heard, the one that plays the later frames closest. Where no way fits, the one
// with the fewest pairs is laid out whole, for its record to cut. Without `repeats`, the signal is kept whole; without
// states, nothing is laid out.
LearnedLayout wl_LayOut(std::span<const std::uint32_t> states, const LearnedRoom& room, bool repeats);
