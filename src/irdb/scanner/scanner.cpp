/*
 * Ranks code sets by how closely their frames match captured signals. Stored trains and captures
 * both pass through FirstFrame, so Distance compares lists cut by the same rule. DoScan takes, for
 * each capture, the smallest distance to a frame of the set, and averages these over the captures
 * that matched. Captures stay until cleared, so several can be added before one scan, and the code
 * sets are kept once read.
 */
#include "irdb/scanner/scanner.h"

#include "irdb/catalog/api.h"
#include "irdb/catalog/button_map.h"
#include "irdb/catalog/models.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// No format has a space this long inside a frame; every gap between frames is longer.
constexpr int kFrameGapMicroseconds = 10000;
// A receiver stretches marks and shrinks spaces by about 100 microseconds, and each length jitters by some percent.
constexpr int kAbsoluteTolerance = 250;
constexpr double kRelativeTolerance = 0.25;
constexpr int kPresses = 2;

CString NameOf(int classId, int setupNumber)
{
    if (const auto row = TYvrBrandAndModels().FindFirstBrandAndModel(classId, setupNumber))
        return row->brand + " " + row->model;
    // Without a catalog row the number serves as the name, padded to three digits: 7 gives "Code
    // set 007".
    return Format("Code set %03d", setupNumber);
}

} // namespace

int CCDbScanResult::GetClassID(int index) const
{
    return index >= 0 && index < GetCount() ? m_entries[index].classId : 0;
}

int CCDbScanResult::GetSetupNumber(int index) const
{
    return index >= 0 && index < GetCount() ? m_entries[index].setupNumber : 0;
}

CString CCDbScanResult::GetBrandModelName(int index) const
{
    return index >= 0 && index < GetCount() ? m_entries[index].name : CString();
}

void CCDbScanResult::ReduceListTo(int count)
{
    // A larger count must not reach resize, which would append blank entries.
    if (count >= 0 && count < GetCount())
        m_entries.resize(count);
}

std::vector<ScanCodeSet> DatabaseCodeSets()
{
    std::vector<ScanCodeSet> sets;
    const CPlexaAPI& api = UDC_GetPtrApiRtl();
    CPlexaAPI::ClassCursor cursor;
    for (auto entry = api.UDFindFirstClass(cursor, 0); entry; entry = api.UDFindNextClass(cursor)) {
        for (auto setup = api.UDNavFirstDevcie(entry->classId); setup;
             setup = api.UDNavNextDevcie(*setup, entry->classId)) {
            ScanCodeSet set{entry->classId, *setup, NameOf(entry->classId, *setup), {}};
            const UDHandle device{entry->classId, *setup};
            for (const int key : UDButtonMapReg::SortedIDs()) {
                const auto form = api.UDGetButtonData(device, key);
                for (int press = 1; form && press <= kPresses; ++press)
                    if (const auto train = PulseTrainOfCode(*form, press))
                        set.frames.push_back(CCDbScanner::FirstFrame(train->durations));
            }
            // Sorting brings equal frames together, since unique drops only neighbouring
            // duplicates. A key that sends the same frame on both presses then leaves one.
            std::ranges::sort(set.frames);
            set.frames.erase(std::unique(set.frames.begin(), set.frames.end()), set.frames.end());
            if (!set.frames.empty())
                sets.push_back(std::move(set));
        }
    }
    return sets;
}

CCDbScanner::CCDbScanner() = default;

CCDbScanner::CCDbScanner(std::vector<ScanCodeSet> codeSets) : m_codeSets(std::move(codeSets)) {}

CCDbScanner::~CCDbScanner() = default;

bool CCDbScanner::AddLearned(const PulseTrain& signal)
{
    std::vector<int> frame = FirstFrame(signal.durations);
    // FirstFrame returns an odd count or nothing, so this turns away an empty signal and a lone
    // mark.
    if (frame.size() < 2)
        return false;
    m_learned.push_back(std::move(frame));
    return true;
}

std::vector<int> CCDbScanner::FirstFrame(const std::vector<int>& durations)
{
    std::vector<int> frame;
    for (std::size_t i = 0; i < durations.size(); ++i) {
        // Marks lie at even indices, so a mark of 10 ms or more does not end the frame.
        const bool isSpace = i % 2 == 1;
        if (isSpace && durations[i] >= kFrameGapMicroseconds)
            break;
        frame.push_back(durations[i]);
    }
    // A frame ends with its last mark.
    if (frame.size() % 2 == 0 && !frame.empty())
        frame.pop_back();
    return frame;
}

std::optional<double> CCDbScanner::Distance(const std::vector<int>& heard, const std::vector<int>& sent)
{
    if (heard.size() != sent.size() || sent.empty())
        return std::nullopt;
    double sum = 0;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const int difference = std::abs(heard[i] - sent[i]);
        // The fixed tolerance rules up to 1000 microseconds, the relative one beyond: 560 may be
        // off by 250, 4500 by 1125. One length outside rejects the whole frame.
        if (difference > std::max<double>(kAbsoluteTolerance, sent[i] * kRelativeTolerance))
            return std::nullopt;
        // The divisor is at least 1, so a sent length of 0 cannot divide by zero.
        sum += static_cast<double>(difference) / std::max(sent[i], 1);
    }
    return sum / static_cast<double>(sent.size());
}

void CCDbScanner::DoScan(CCDbScanResult& result)
{
    result.m_entries.clear();
    for (const ScanCodeSet& set : CodeSets()) {
        CCDbScanResult::Entry entry{set.classId, set.setupNumber, set.name, 0, 0};
        for (const std::vector<int>& heard : m_learned) {
            std::optional<double> best;
            for (const std::vector<int>& sent : set.frames)
                if (const auto distance = Distance(heard, sent); distance && (!best || *distance < *best))
                    best = distance;
            if (best) {
                ++entry.matchedSignals;
                entry.error += *best;
            }
        }
        if (entry.matchedSignals == 0)
            continue;
        // Captures without a match do not raise the error; they only lower the count, which ranks
        // first.
        entry.error /= entry.matchedSignals;
        result.m_entries.push_back(std::move(entry));
    }
    // Two matches with error 0.10 come before one with 0.01. Full ties keep the order of the code
    // sets.
    std::ranges::stable_sort(result.m_entries, [](const auto& a, const auto& b) {
        return a.matchedSignals != b.matchedSignals ? a.matchedSignals > b.matchedSignals : a.error < b.error;
    });
}

const std::vector<ScanCodeSet>& CCDbScanner::CodeSets()
{
    // Tests for an unset list, not an empty one: an empty list passed in is kept and the database
    // is not read.
    if (!m_codeSets)
        m_codeSets = DatabaseCodeSets();
    return *m_codeSets;
}
