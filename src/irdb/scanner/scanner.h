#pragma once

#include "irdb/signal/pulse_train.h"

#include <memory>

// The code sets that a search found, best match first.
class CCDbScanResult {
public:
    struct Entry {
        int classId;
        int setupNumber;
        CString name;
        int matchedSignals;
        double error; // the mean relative difference of the matched signals
    };

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // 0 for an index outside the list, and an empty name.
    int GetClassID(int index) const;
    int GetSetupNumber(int index) const;
    CString GetBrandModelName(int index) const;
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    // Keeps the first entries.
    void ReduceListTo(int count);

private:
    friend class CCDbScanner;

    std::vector<Entry> m_entries;
};

// What a code set sends: the first frame of every key, for two presses in a row, so that toggle bits are covered.
struct ScanCodeSet {
    int classId = 0;
    int setupNumber = 0;
    CString name;
    std::vector<std::vector<int>> frames;
};

// Every code set of the loaded database.
std::vector<ScanCodeSet> DatabaseCodeSets();

// Finds the code sets whose codes a learned signal could have come from. It tolerates what a capture does to a
// signal: marks stretched and spaces shrunk, jitter, either state of a toggle bit, and repeat frames after the first.
class CCDbScanner {
public:
    CCDbScanner();
    // The code sets to scan; unless given, those of the database, read at the first scan.
    explicit CCDbScanner(std::vector<ScanCodeSet> codeSets);
    ~CCDbScanner();

    void ClearAll() { m_learned.clear(); }
    // False for a signal without a frame.
    bool AddLearned(const PulseTrain& signal);
    int GetLearnedCount() const { return static_cast<int>(m_learned.size()); }

    // Each code set that sends at least one of the signals, most signals first, then the closest.
    void DoScan(CCDbScanResult& result);

    // The frame that a signal begins with, up to the first gap between frames.
    static std::vector<int> FirstFrame(const std::vector<int>& durations);
    // How far apart two frames are, as a mean relative difference; nothing when one cannot be the other.
    static std::optional<double> Distance(const std::vector<int>& heard, const std::vector<int>& sent);

private:
    const std::vector<ScanCodeSet>& CodeSets();

    std::optional<std::vector<ScanCodeSet>> m_codeSets;
    std::vector<std::vector<int>> m_learned;
};
