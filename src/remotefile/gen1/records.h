#pragma once

// The records of a generation-1 file. Their readers and writers throw an archive exception when they cannot go on.

#include "remotefile/gen1/ids.h"
#include "remotefile/record_archive.h"
#include "remotefile/stored_code.h"

#include <algorithm>
#include <variant>

// The stream, with what the file's header says; records differ by it.
struct R1VZObjArchive : RecordArchive {
    static constexpr int kVersion = 17;
    static constexpr int kFormerVersion = 16;

    using RecordArchive::RecordArchive;

    int version = kVersion;
    int productModel = 0;
};

struct R1VZObjActionGeneral {
    R1Torv::ActionType type = R1Torv::ActionType::None;
    std::array<std::uint8_t, 4> payload{};
};

struct R1VZObjActionIRCode : StoredCode {
    // In `attributes`.
    static constexpr unsigned kMultiZone = 0x80;
};

using R1VZObjAction = std::variant<R1VZObjActionGeneral, R1VZObjActionIRCode>;
using R1VZObjActionList = std::vector<R1VZObjAction>;

struct R1VZObjButton {
    static constexpr unsigned kDeviceButton = 0x80;
    static constexpr unsigned kSleepTimer = 0x40;
    static constexpr int kLongestName = 30;

    void Read(R1VZObjArchive& in);
    void WriteRecord(R1VZObjArchive& out) const;
    // Also enters the lists' positions into the record, which was written at the given position.
    void WriteLists(R1VZObjArchive& out, std::uint32_t recordPosition) const;

    std::uint16_t id = 0;
    std::uint8_t flags = 0;
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint16_t learnedIndex = 0;
    std::uint8_t deviceIndex = 0;
    std::uint8_t hold = 0;
    std::uint8_t kept = 0;
    std::uint8_t align = 0;
    CString name;
    // Before the press, and after it.
    std::array<std::optional<R1VZObjActionList>, 2> lists;
};

// In ascending id.
using R1VZObjButtonList = std::vector<R1VZObjButton>;

struct R1VZObjPage {
    static constexpr unsigned kHidden = 0x40;
    // In `backlightFlags`.
    static constexpr unsigned kBacklightOn = 0x80;
    static constexpr int kLongestText = 15;

    void Read(R1VZObjArchive& in);
    void Write(R1VZObjArchive& out) const;

    std::uint8_t flags = 0x80;
    CString title;
    CString name;
    std::array<std::uint8_t, 3> backlightColor{};
    std::uint8_t backlightFlags = 0;
    R1VZObjButtonList buttons;
};

// A page's id is its index; a file may leave slots empty.
using R1VZObjPageList = std::vector<std::optional<R1VZObjPage>>;

struct R1VZObjDevice {
    static constexpr unsigned kPunchThroughEnabled = 0x8000;
    static constexpr int kLongestName = 16;

    void Read(R1VZObjArchive& in);
    void Write(R1VZObjArchive& out) const;

    std::uint8_t id = 0;
    std::uint16_t group = 0;
    CString name;
    std::array<std::uint16_t, R1Torv::kPunchThroughSlots> punchThrough{};
    bool rfFlag = false;
    std::uint8_t enableIR = 0;
    std::uint8_t enableRF = 0;
    std::uint8_t emitterOption = 0;
    std::uint8_t baseStationIndex = 0;
    std::uint16_t classId = 0;
    std::uint16_t setupNumber = 0;
    R1VZObjPageList pages;
};

// In ascending id.
using R1VZObjDeviceList = std::vector<R1VZObjDevice>;

void ReadDeviceList(R1VZObjArchive& in, R1VZObjDeviceList& devices);
void WriteDeviceList(R1VZObjArchive& out, const R1VZObjDeviceList& devices);

// Puts the record in its place by id, over one that has the same id.
template <typename Record>
Record& PutInOrder(std::vector<Record>& records, Record record)
{
    const auto place = std::ranges::lower_bound(records, record.id, {}, &Record::id);
    if (place != records.end() && place->id == record.id)
        return *place = std::move(record);
    return *records.insert(place, std::move(record));
}
