#pragma once

// The IR codes of an earlier editor's document.

#include "platform/bytes.h"

#include <array>

class UDObjData;

// A preprogrammed code. It either holds its bytes ("stored"), or only names a button of the IR database.
struct QZOBJ_PREP {
    static constexpr std::size_t kBytes = 66;

    bool IsStored() const;
    // Keeps what fits.
    void Store(ByteView code);
    ByteView StoredData() const;
    bool RepeatsWhilePressed() const;
    void SetRepeatWhilePressed(bool on);

    // The form in which the record is dragged to an editor of the QZ-350.
    Bytes ToBytes() const;

    std::uint16_t flags = 0;
    std::uint16_t buttonId = 0;
    std::uint16_t classId = 0;
    std::uint16_t setupNumber = 0;
    std::uint8_t repeatCount = 0;
    std::array<std::uint8_t, 48> data{};
};

struct ObjItemEx {
    // Nothing when the code does not fit the QZ-6000 output form.
    static std::optional<QZOBJ_PREP> ConvertUDObjDat2QZOBJ_PREP(const UDObjData& code);
};

struct ObjPrep {
    std::uint16_t id = 0;
    std::uint16_t textId = 0;
    QZOBJ_PREP record;
};

struct ObjLearn {
    std::uint16_t id = 0;
    std::uint16_t textId = 0;
    std::uint8_t repeatCount = 0;
    std::uint8_t repeatFlag = 0;
    Bytes data;
};

// The codes that a device's macros send. Ids count from 1; adding answers null once they have run out.
struct QZDirLearn {
    const ObjLearn* GetPtrLearnWithID(int id) const;
    ObjLearn* AddNewLearn();

    std::vector<ObjLearn> items;
};

struct QZDirPrep {
    const ObjPrep* GetPtrPrepWithID(int id) const;
    ObjPrep* AddNewPrep();

    std::vector<ObjPrep> items;
};

// Where a document looks up the codes that it only names: the program's IR database.
class YvrDbBaseModule {
public:
    virtual ~YvrDbBaseModule() = default;

    // In the QZ-6000 output form.
    virtual std::optional<Bytes> Decode(const QZOBJ_PREP& code) const;
};
