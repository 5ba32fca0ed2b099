/*
 * Reads and writes the device, page, button and action records of a generation-1 file as a tree
 * linked by stream positions. The readers take in a whole directory before they seek to its
 * members, since seeking loses their place in it. The writers go the other way: they reserve a
 * directory or a position field, write what it points to, then patch it. For devices, pages and
 * action lists a position of 0 means absent, so gaps survive being read and written. Reading
 * follows the archive's version, while pages are written in the newer layout only.
 */
#include "remotefile/gen1/records.h"

using R1Torv::ActionType;

namespace {

// The size and the checksum, with which directories and device records begin.
constexpr std::size_t kSealBytes = 4;
constexpr std::size_t kDirectoryHeadBytes = kSealBytes + 1;
constexpr std::size_t kEntryBytes = 5;
constexpr std::size_t kButtonEntryBytes = 6;

constexpr int kTrailerFixedBytes = 7;
constexpr int kShortestTrailerWithAttributes = 6;
constexpr int kLargestCaptionField = 62;
// Flags, x, y, the two-byte learned index, device index and hold come first: 1 + 1 + 1 + 2 + 1 +
// 1.
constexpr std::uint32_t kListPositionsOffset = 7;
constexpr std::size_t kTextFieldBytes = 16;
// Seal 4, punch-through 12, pages' position 4, two words 4, four single bytes, name 16 and five
// words 10 make 54.
constexpr std::size_t kDeviceBytes = 54;
constexpr unsigned kRfFlag = 0x8000;

// The stored size counts the seal itself, while the checksum covers the content alone: 10 bytes of
// content get the size 14.
Bytes Sealed(ByteView content)
{
    return ByteWriter().U16(kSealBytes + content.size()).U16(RecordChecksum(content)).Append(content).Data();
}

// A directory that is written as zeros at first, and filled in once its members' positions are known.
class Directory {
public:
    Directory(R1VZObjArchive& out, std::size_t count, std::size_t entryBytes)
        : m_out(out), m_start(out.Reserve(kDirectoryHeadBytes + count * entryBytes))
    {
        m_content.U8(count);
    }

    ByteWriter& Entries() { return m_content; }
    // Patches over the reserved zeros, so the entries added must fill exactly the count and entry
    // size given to the constructor.
    void Finish() { m_out.Patch(m_start, Sealed(m_content.Data())); }

private:
    R1VZObjArchive& m_out;
    std::uint32_t m_start;
    ByteWriter m_content;
};

template <typename Key>
struct Entry {
    Key key = 0;
    std::uint32_t position = 0;
};

// From the count on.
template <typename Key>
std::vector<Entry<Key>> ReadEntries(R1VZObjArchive& in)
{
    // The caller must have moved past the seal first. The key type sets the width of an entry.
    std::vector<Entry<Key>> entries(in.Get<std::uint8_t>());
    for (Entry<Key>& entry : entries)
        in >> entry.key >> entry.position;
    return entries;
}

// The size includes the terminating zero: on the twelve-key model "TV" takes 7 bytes and an
// eight-letter name 9.
int SmallestNameField(int productModel)
{
    switch (productModel) {
    case R1Torv::kModelSixKeys:
        return 8;
    case R1Torv::kModelTwelveKeys:
        return 7;
    case R1Torv::kModelController:
        return 1;
    default:
        return 12;
    }
}

R1VZObjAction ReadAction(R1VZObjArchive& in)
{
    const ActionType type{in.Get<std::uint8_t>()};
    if (type != ActionType::IRCode) {
        R1VZObjActionGeneral general{type};
        in.ReadExactly(general.payload);
        return general;
    }
    R1VZObjActionIRCode code;
    code.ReadHead(in);
    const auto trailerBytes = in.Get<std::uint8_t>();
    in >> code.classId >> code.setupNumber;
    // A trailer of 5 bytes holds only class, setup number and an empty caption's length byte, so
    // the attributes keep their default.
    if (trailerBytes >= kShortestTrailerWithAttributes)
        in >> code.attributes;
    code.caption = TextUpToZero(in.ReadBlock(in.Get<std::uint8_t>()));
    return code;
}

void WriteAction(R1VZObjArchive& out, const R1VZObjActionGeneral& general)
{
    out << static_cast<std::uint8_t>(general.type);
    out.Write(general.payload);
}

void WriteAction(R1VZObjArchive& out, const R1VZObjActionIRCode& code)
{
    out << static_cast<std::uint8_t>(ActionType::IRCode);
    code.WriteHead(out);
    const int captionField = std::min(code.caption.GetLength() + 1, kLargestCaptionField);
    ByteWriter trailer;
    // The trailer's length leaves out its own byte: "Power" needs a field of 6, so the length is
    // 13.
    trailer.U8(kTrailerFixedBytes + captionField).U16(code.classId).U16(code.setupNumber).U16(code.attributes);
    out.Write(trailer.U8(captionField).Text(code.caption, captionField).Data());
}

void ReadButtons(R1VZObjArchive& in, R1VZObjButtonList& buttons)
{
    for (const auto [id, position] : ReadEntries<std::uint16_t>(in)) {
        // A repeated id replaces the earlier button, and the new one starts blank, so no lists
        // carry over. The reference holds only until the next insertion.
        R1VZObjButton& button = PutInOrder(buttons, {.id = id});
        in.SeekToRecord(position);
        button.Read(in);
    }
}

void WriteButtons(R1VZObjArchive& out, const R1VZObjButtonList& buttons)
{
    Directory directory(out, buttons.size(), kButtonEntryBytes);
    // All the records come first and all the lists after them, so each record's position is kept
    // for the second pass to patch.
    std::vector<std::uint32_t> positions;
    for (const R1VZObjButton& button : buttons) {
        directory.Entries().U16(button.id).U32(positions.emplace_back(out.GetPosition()));
        button.WriteRecord(out);
    }
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i].WriteLists(out, positions[i]);
    directory.Finish();
}

void ReadPages(R1VZObjArchive& in, R1VZObjPageList& pages)
{
    in.Skip(kSealBytes);
    for (const auto [flags, position] : ReadEntries<std::uint8_t>(in)) {
        std::optional<R1VZObjPage>& slot = pages.emplace_back();
        if (position == 0)
            continue;
        in.SeekToRecord(position);
        slot = R1VZObjPage{.flags = flags};
        slot->Read(in);
    }
}

void WritePages(R1VZObjArchive& out, const R1VZObjPageList& pages)
{
    Directory directory(out, pages.size(), kEntryBytes);
    for (const std::optional<R1VZObjPage>& page : pages) {
        // The flags live here and not in the page's own record. The position is taken before the
        // page is written, so it is the page's start.
        directory.Entries().U8(page ? page->flags : 0).U32(page ? out.GetPosition() : 0);
        if (page)
            page->Write(out);
    }
    directory.Finish();
}

} // namespace

void R1VZObjButton::Read(R1VZObjArchive& in)
{
    std::array<std::uint32_t, 2> positions{};
    in >> flags >> x >> y >> learnedIndex >> deviceIndex >> hold >> positions[0] >> positions[1] >> kept >> align;
    name = TextUpToZero(in.ReadBlock(in.Get<std::uint8_t>())).Left(kLongestName);

    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (positions[i] == 0)
            continue;
        in.SeekToRecord(positions[i]);
        // A list with a count of 0 is still engaged, which keeps it distinct from no list at all.
        lists[i].emplace();
        for (int count = in.Get<std::uint8_t>(); count > 0; --count)
            lists[i]->push_back(ReadAction(in));
    }
}

void R1VZObjButton::WriteRecord(R1VZObjArchive& out) const
{
    const int nameField = std::max(name.GetLength() + 1, SmallestNameField(out.productModel));
    ByteWriter record;
    // Other flag bits are dropped. The two zero positions mean no list until WriteLists fills them
    // in.
    record.U8(flags & (kDeviceButton | kSleepTimer)).U8(x).U8(y).U16(learnedIndex).U8(deviceIndex).U8(hold);
    out.Write(record.U32(0).U32(0).U8(kept).U8(align).U8(nameField).Text(name, nameField).Data());
}

void R1VZObjButton::WriteLists(R1VZObjArchive& out, std::uint32_t recordPosition) const
{
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (!lists[i])
            continue;
        out.PatchToHere(recordPosition + kListPositionsOffset + i * sizeof(std::uint32_t));
        out << static_cast<std::uint8_t>(lists[i]->size());
        for (const R1VZObjAction& action : *lists[i])
            std::visit([&](const auto& typed) { WriteAction(out, typed); }, action);
    }
}

void R1VZObjPage::Read(R1VZObjArchive& in)
{
    if (in.version != R1VZObjArchive::kVersion && in.version != R1VZObjArchive::kFormerVersion)
        throw CArchiveException(CArchiveException::badData);

    // Both branches must leave the stream at the count of the buttons' directory, where
    // ReadButtons starts.
    if (in.version == R1VZObjArchive::kFormerVersion) {
        // There is no page record; the title stands in the head of the buttons' directory.
        in.Skip(kSealBytes);
        title = TextUpToZero(in.ReadBlock(kTextFieldBytes)).Left(kLongestText);
    } else {
        in.Skip(sizeof(std::uint32_t));
        const auto buttonsPosition = in.Get<std::uint32_t>();
        title = TextUpToZero(in.ReadBlock(kTextFieldBytes)).Left(kLongestText);
        in.ReadExactly(backlightColor);
        in >> backlightFlags;
        // The field's first byte is not text; an empty field has no such byte to step over.
        if (const Bytes field = in.ReadBlock(in.Get<std::uint8_t>()); !field.empty())
            name = TextUpToZero(ByteView(field).subspan(1)).Left(kLongestText);
        in.SeekToRecord(buttonsPosition);
        in.Skip(kSealBytes);
    }
    ReadButtons(in, buttons);
}

void R1VZObjPage::Write(R1VZObjArchive& out) const
{
    out.Reserve(sizeof(std::uint32_t));
    const std::uint32_t buttonsField = out.Reserve(sizeof(std::uint32_t));
    ByteWriter record;
    record.Text(title, kTextFieldBytes).Append(backlightColor).U8(backlightFlags);
    out.Write(record.U8(1 + kTextFieldBytes).U8(0).Text(name, kTextFieldBytes).Data());
    out.PatchToHere(buttonsField);
    WriteButtons(out, buttons);
}

void R1VZObjDevice::Read(R1VZObjArchive& in)
{
    in.Skip(kSealBytes);
    for (std::uint16_t& entry : punchThrough)
        in >> entry;
    const auto pagesPosition = in.Get<std::uint32_t>();
    // This word is derived from the class and setup number when writing, so it is not kept.
    in.Skip(sizeof(std::uint16_t));
    rfFlag = in.Get<std::uint16_t>() & kRfFlag;
    in >> enableIR >> enableRF >> emitterOption >> baseStationIndex;
    name = TextUpToZero(in.ReadBlock(kTextFieldBytes));
    in.Skip(sizeof(std::uint16_t));
    in >> group >> classId >> setupNumber;
    in.Skip(sizeof(std::uint16_t));

    in.SeekToRecord(pagesPosition);
    ReadPages(in, pages);
}

void R1VZObjDevice::Write(R1VZObjArchive& out) const
{
    ByteWriter record;
    for (const std::uint16_t entry : punchThrough)
        record.U16(entry);
    // The pages' directory follows the record directly: a device at 100 has its pages at 154. A
    // new field must raise kDeviceBytes too.
    record.U32(out.GetPosition() + kDeviceBytes).U16(IsMultiZoneSetup(classId, setupNumber)).U16(rfFlag ? kRfFlag : 0);
    record.U8(enableIR).U8(enableRF).U8(emitterOption).U8(baseStationIndex).Text(name, kTextFieldBytes);
    record.U16(0).U16(group).U16(classId).U16(setupNumber).U16(0);
    out.Write(Sealed(record.Data()));
    WritePages(out, pages);
}

void ReadDeviceList(R1VZObjArchive& in, R1VZObjDeviceList& devices)
{
    in.Skip(kSealBytes);
    const auto entries = ReadEntries<std::uint8_t>(in);
    // The count is one byte, so the id stops at 255 at most and the loop ends without wrapping;
    // rising ids keep the list sorted.
    for (std::uint8_t id = 0; id < entries.size(); ++id) {
        if (entries[id].position == 0)
            continue;
        in.SeekToRecord(entries[id].position);
        devices.emplace_back(R1VZObjDevice{.id = id}).Read(in);
    }
}

void WriteDeviceList(R1VZObjArchive& out, const R1VZObjDeviceList& devices)
{
    // A device's id is the index of its entry.
    Directory directory(out, devices.empty() ? 0 : devices.back().id + 1, kEntryBytes);
    int nextId = 0;
    for (const R1VZObjDevice& device : devices) {
        // Ids without a device get zeroed entries: after id 0, a device 3 fills 2 * 5 bytes first.
        // The list must be in ascending id, or the gap would go negative.
        directory.Entries().Fill(kEntryBytes * (device.id - nextId)).U8(0).U32(out.GetPosition());
        device.Write(out);
        nextId = device.id + 1;
    }
    directory.Finish();
}
