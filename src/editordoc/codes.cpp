/*
 * Keeps a device's learned and preprogrammed codes, and packs the state of a preprogrammed one
 * into a flags word. Store writes a code's bytes together with their length and the stored mark,
 * and StoredData uses that length to give the same bytes back. Both directories number new codes
 * through one shared helper, and lookups go by that number.
 */
#include "editordoc/codes.h"

#include "irdb/catalog/api.h"
#include "irdb/code/code.h"
#include "remotefile/fields.h"
#include "remotefile/record_search.h"

namespace {

constexpr unsigned kRepeatWhilePressed = 0x0001;
constexpr unsigned kStored = 0x8000;
constexpr int kLengthShift = 6;
// Bits 6 to 13 hold the length. Storing 7 bytes in a record with zero flags gives 7 << 6 = 0x1C0,
// and 0x81C0 with the stored mark.
constexpr unsigned kLengthBits = 0xFF << kLengthShift;

constexpr std::array<std::uint8_t, 2> kRecordHead{24, 1};
constexpr int kLastCodeId = 0xFFFF;

template <typename Code>
Code* AddCode(std::vector<Code>& codes)
{
    // Ids start at 1 and go up from the last one, with null once 65535 is used. The pointer is
    // good only until the next code is added, as the vector may move.
    const int id = codes.empty() ? 1 : codes.back().id + 1;
    return id <= kLastCodeId ? &codes.emplace_back(Code{.id = static_cast<std::uint16_t>(id)}) : nullptr;
}

} // namespace

bool QZOBJ_PREP::IsStored() const
{
    return flags & kStored;
}

void QZOBJ_PREP::Store(ByteView code)
{
    code = code.first(std::min(code.size(), data.size()));
    data = {};
    std::ranges::copy(code, data.begin());
    flags = (flags & ~kLengthBits) | kStored | code.size() << kLengthShift;
}

ByteView QZOBJ_PREP::StoredData() const
{
    // The flags can also come from a loaded document and claim more bytes than the record has.
    return ByteView(data).first(std::min<std::size_t>((flags & kLengthBits) >> kLengthShift, data.size()));
}

bool QZOBJ_PREP::RepeatsWhilePressed() const
{
    return flags & kRepeatWhilePressed;
}

void QZOBJ_PREP::SetRepeatWhilePressed(bool on)
{
    flags = field::WithBits(flags, kRepeatWhilePressed, on);
}

Bytes QZOBJ_PREP::ToBytes() const
{
    ByteWriter out;
    out.Append(kRecordHead).Fill(4).U16(flags).U16(buttonId).U16(classId).U16(setupNumber);
    return out.Fill(3).U8(repeatCount).Append(data).Data();
}

std::optional<QZOBJ_PREP> ObjItemEx::ConvertUDObjDat2QZOBJ_PREP(const UDObjData& code)
{
    const auto form = code.AsQZ6KCodeOutFormat();
    if (!form)
        return std::nullopt;
    const UD_OBJ_DATA& source = code.GetPtrData();
    QZOBJ_PREP record{.classId = source.classId, .setupNumber = source.setupNumber, .repeatCount = source.repeatCount};
    record.Store(*form);
    return record;
}

const ObjLearn* QZDirLearn::GetPtrLearnWithID(int id) const
{
    return FindById(items, id);
}

ObjLearn* QZDirLearn::AddNewLearn()
{
    return AddCode(items);
}

const ObjPrep* QZDirPrep::GetPtrPrepWithID(int id) const
{
    return FindById(items, id);
}

ObjPrep* QZDirPrep::AddNewPrep()
{
    return AddCode(items);
}

std::optional<Bytes> YvrDbBaseModule::Decode(const QZOBJ_PREP& code) const
{
    // The lookup goes by class, setup number and button alone; the stored bytes play no part.
    return UDC_GetPtrApiRtl().UDGetButtonData(UDHandle{code.classId, code.setupNumber}, code.buttonId);
}
