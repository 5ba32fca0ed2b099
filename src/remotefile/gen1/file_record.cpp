/*
 * Configurations are turned into bytes and back here. Loading reads the header first, because it
 * gives the archive its version and model and tells where the station and device sections begin.
 * Saving writes the header twice, since those positions are known only after the sections are
 * written, and ends with a checksum. Learned codes are merged into the buttons in a separate step
 * that changes the records in memory.
 */
#include "remotefile/gen1/file_record.h"

#include "platform/trace.h"
#include "remotefile/fields.h"
#include "remotefile/learned_code_file.h"

#include <utility>

using Section = R1VZObjFileHeader::Section;

namespace {

// These offsets count from the start of the header's 70-byte record.
constexpr std::size_t kVersionOffset = 20;
constexpr std::size_t kProductModelCopyOffset = 27;
constexpr std::size_t kProductModelOffset = 28;
constexpr std::size_t kFlagsOffset = 29;
constexpr std::size_t kFixedBytesOffset = 38;
constexpr std::array<std::uint8_t, 3> kFixedBytes{0, 1, 0};
// When set, two more bytes follow the 70-byte record; the second is the RF sender id.
constexpr unsigned kHasExtraBytes = 0x80;
constexpr unsigned kStandaloneEditDisabled = 0x02;
constexpr std::size_t kGapAfterHeader = 10;

// The head is a 16-bit section size, a zero, the RF sender id and the station count.
constexpr std::size_t kStationListHeadBytes = 5;
// The zero, the receiver id, the built-in IR byte and the name's length byte; the station's own
// length byte is not counted.
constexpr int kStationFixedBytes = 4;
constexpr int kLongestStationName = 62;

void ReadBaseStations(R1VZObjArchive& in, R1VZObjBaseStationList& stations)
{
    // Everything but the count is skipped, including this copy of the RF sender id; the one that
    // is kept comes from the header.
    in.Skip(kStationListHeadBytes - 1);
    stations.resize(in.Get<std::uint8_t>());
    for (R1VZObjBaseStation& station : stations) {
        in.Skip(2); // the station's length, and a zero
        in >> station.receiverId >> station.builtInIR;
        // The stored length decides how many bytes are consumed, even if the text ends earlier, so
        // the next station is read from its proper start.
        station.name = TextUpToZero(in.ReadBlock(in.Get<std::uint8_t>())).Left(kLongestStationName + 1);
    }
}

void WriteBaseStations(R1VZObjArchive& out, const R1VZObjBaseStationList& stations, std::uint8_t rfSenderId)
{
    // The stations are collected separately because the head written before them contains their
    // total size.
    ByteWriter records;
    for (const R1VZObjBaseStation& station : stations) {
        const CString name = station.name.Left(kLongestStationName);
        const int nameBytes = name.GetLength() + 1;
        // "Default" has 7 characters, so nameBytes is 8 and the length stored is 12. The station
        // takes 13 bytes with its length byte, and a section holding just that one has size 5 + 13
        // = 18.
        records.U8(kStationFixedBytes + nameBytes).U8(0).U8(station.receiverId).U8(station.builtInIR);
        records.U8(nameBytes).Text(name, nameBytes);
    }
    out.Write(ByteWriter().U16(kStationListHeadBytes + records.Size()).U8(0).U8(rfSenderId).U8(stations.size()).Data());
    out.Write(records.Data());
}

bool AppendLearnedCode(std::optional<R1VZObjActionList>& list, ByteView data)
{
    if (!list)
        list.emplace();
    // An IR code at the front is replaced, though the new code goes to the end: IR, sleep becomes
    // sleep, learned. Erasing before the size check lets a full list that starts with an IR code
    // still take the new one.
    if (!list->empty() && std::holds_alternative<R1VZObjActionIRCode>(list->front()))
        list->erase(list->begin());
    if (list->size() >= R1Torv::kMostMembers)
        return false;
    R1VZObjActionIRCode code;
    code.Assign(R1Torv::kCodeLearned160, data, StoredCode::kLearnedBytes);
    code.attributes = StoredCode::kButtonData;
    list->emplace_back(std::move(code));
    return true;
}

} // namespace

R1VZObjFileHeader::R1VZObjFileHeader()
{
    ByteWriter start;
    // The fields before the version take 2 + 4 + 8 + 4 + 1 + 1 = 20 bytes, which puts it at
    // kVersionOffset. The second 32-bit zero lies at offset 14, the place of Section::End.
    start.U16(m_record.size()).U32(0).Text("Torv", 8).U32(0).U8(':').U8(0).U8(R1VZObjArchive::kVersion);
    std::ranges::copy(start.U8(1).U8(1).U16(16).U16(16).Data(), m_record.begin());
}

std::uint32_t R1VZObjFileHeader::PositionOf(Section section) const
{
    return LoadNumber<std::uint32_t>(m_record, static_cast<std::size_t>(section));
}

void R1VZObjFileHeader::SetPosition(Section section, std::uint32_t position)
{
    StoreNumber<std::uint32_t>(m_record, static_cast<std::size_t>(section), position);
}

int R1VZObjFileHeader::GetProductModel() const
{
    return m_record[kProductModelOffset];
}

void R1VZObjFileHeader::SetProductModel(int model)
{
    // The model is stored twice and both bytes must agree, although GetProductModel reads only the
    // one at offset 28.
    m_record[kProductModelOffset] = m_record[kProductModelCopyOffset] = model;
}

bool R1VZObjFileHeader::IsStandaloneEditDisabled() const
{
    return m_record[kFlagsOffset] & kStandaloneEditDisabled;
}

void R1VZObjFileHeader::DisableStandaloneEdit(bool disable)
{
    // The byte's other bits are kept: 0x80 becomes 0x82 when editing is disabled.
    m_record[kFlagsOffset] = field::WithBits(m_record[kFlagsOffset], kStandaloneEditDisabled, disable);
}

void R1VZObjFileHeader::Read(R1VZObjArchive& in)
{
    in.ReadExactly(m_record);
    // Without the flag both fields keep their values, which are the defaults 16 and 160 because
    // Load empties the record first.
    if (m_record[kFlagsOffset] & kHasExtraBytes)
        in >> m_firstExtraByte >> rfSenderId;
    in.version = m_record[kVersionOffset];
    in.productModel = GetProductModel();
}

void R1VZObjFileHeader::Write(R1VZObjArchive& out)
{
    m_record[kVersionOffset] = R1VZObjArchive::kVersion;
    // The flag has to be set whatever was loaded, because the two extra bytes are written each
    // time.
    m_record[kFlagsOffset] |= kHasExtraBytes;
    std::ranges::copy(kFixedBytes, m_record.begin() + kFixedBytesOffset);
    out.productModel = GetProductModel();
    // Save calls this twice, and the second pass must overwrite the first from the start of the
    // file.
    out.Seek(0);
    out.Write(m_record);
    out << m_firstExtraByte << rfSenderId;
    out.Reserve(kGapAfterHeader);
}

bool R1VZObjFile::Load(Bytes content)
{
    // Emptying first means that a failed length check also leaves no old content behind.
    Empty();
    if (!HasStoredLength(content))
        return false;
    CMemFile file(std::move(content));
    R1VZObjArchive in(file, CArchive::load);
    try {
        header.Read(in);
        // Each section is found by its stored position, so their order in the file does not
        // matter.
        in.SeekToRecord(header.PositionOf(Section::BaseStations));
        ReadBaseStations(in, baseStations);
        in.SeekToRecord(header.PositionOf(Section::Devices));
        ReadDeviceList(in, devices);
    } catch (const CArchiveException& exception) {
        Trace(exception.what());
        // Sections read before the failure are dropped, so a caller never sees half a
        // configuration.
        Empty();
        return false;
    }
    return true;
}

Bytes R1VZObjFile::Save()
{
    CMemFile file;
    R1VZObjArchive out(file, CArchive::store);
    // This pass reserves the header's room; the positions in it are not yet those of this file.
    header.Write(out);
    header.SetPosition(Section::BaseStations, out.GetPosition());
    WriteBaseStations(out, baseStations, header.rfSenderId);
    header.SetPosition(Section::Devices, out.GetPosition());
    WriteDeviceList(out, devices);
    header.SetPosition(Section::End, out.GetPosition());
    // The positions are now known, and this pass has the same length as the first, so it does not
    // run into the stations.
    header.Write(out);

    // Rewriting the header left the archive near the start. The checksum comes last because it
    // covers the final header, and it lies beyond the End position.
    out.Seek(0, RecordArchive::Origin::End);
    out << FileChecksum(file.Data());
    return std::move(file).TakeData();
}

std::optional<int> R1VZObjFile::ApplyLearnedDB(const CString& path)
{
    const auto learned = LearnedCodeFile::Open(path);
    if (!learned)
        return std::nullopt;
    int missing = 0;
    const auto apply = [&](R1VZObjButton& button) {
        if (button.learnedIndex == 0)
            return;
        // The index is cleared even if the code cannot be read, so a second call neither adds a
        // code twice nor counts the same failure again.
        const auto code = learned->Code(std::exchange(button.learnedIndex, 0));
        // A button counts as missing when its code cannot be read or when its list is full.
        missing += !code || !AppendLearnedCode(button.lists[0], *code);
    };
    for (R1VZObjDevice& device : devices) {
        for (std::optional<R1VZObjPage>& page : device.pages) {
            // A device can have empty page slots.
            if (page)
                std::ranges::for_each(page->buttons, apply);
        }
    }
    return missing;
}
