/*
 * Reads a binary file of devices, panels, buttons, bitmaps and infrared codes into the browser's
 * model. Load fetches the bytes, and Read gives them to a Reader, which starts at the header and
 * follows offsets from record to record, checking that each lies within the file. Some missing
 * records are tolerated and leave a gap; other damage empties the model again. Limits on size,
 * depth and repetition end the reading of trees that refer back to themselves.
 */
#include "browser/import/ccf_file.h"

#include "browser/model/name_resolver.h"
#include "platform/files/file_system.h"
#include "toolkit/file_ex.h"

#include <map>
#include <set>

namespace {

constexpr std::size_t kFormatVersionField = 36;
constexpr std::size_t kLayoutVersionField = 38;
constexpr std::size_t kFirstDeviceFields = 48;
constexpr int kFirstFormatWithShortSecondHeader = 2;
constexpr int kFirstFormatWithLongCodeHead = 6;
// Its devices and buttons are shorter, and it knows four greys in place of colours.
constexpr int kGreyLayout = 1;

// Sizes and field offsets of a device's record, which must agree with each other. In kDevice ten
// action lists of four bytes run from 16 to 56, four texts from 60 to 76, and the first panel's
// offset follows at 76.
struct DeviceLayout {
    std::size_t bytes;
    std::size_t actionLists;
    std::size_t moreTextsField;
    std::size_t moreTexts;
    std::size_t firstPanelField;
};
constexpr DeviceLayout kDevice{81, 10, 60, 4, 76};
constexpr DeviceLayout kGreyDevice{65, 8, 52, 2, 60};
constexpr std::size_t kActionListsField = 16;

// `longest` limits the length given in the file, which includes the head.
struct CodeLayout {
    std::size_t headBytes;
    std::size_t longest;
};
constexpr CodeLayout kCode{20, 2048};
constexpr CodeLayout kFormerCode{14, 1200};

constexpr std::size_t kPanelBytes = 10;
constexpr std::size_t kReferenceBytes = 9;
constexpr std::size_t kActionBytes = 9;
constexpr std::size_t kPairBytes = 4;
constexpr std::size_t kBitmapHeadBytes = 8;
constexpr std::uint8_t kFrameKind = 0;
constexpr std::uint8_t kButtonKind = 1;
constexpr std::uint32_t kTextOffsetBits = 0x7FFFFFFF;
constexpr std::array<std::uint8_t, 4> kGreyIndices{0, 129, 172, 240};

// Records may be shared, so a small file can describe a huge tree. These are far beyond any real file.
constexpr std::size_t kDeepestFrame = 32;
constexpr std::size_t kMostModelBytes = 128 << 20;
// A flat estimate, charged for each chained record, item reference and action. The limit of 128
// MiB thus allows 262144 of them, fewer once pixels and codes are charged too.
constexpr std::size_t kBytesPerObject = 512;

// The common base lets Read catch both kinds at once, while Tolerating catches only MissingRecord.
struct Damage : std::exception {};
// A record that does not lie within the file.
struct MissingRecord : Damage {};
// A tree that does not end, or is too large. Never tolerated.
struct EndlessTree : Damage {};

// The fields of a record whose size has been checked.
struct Record {
    // Offsets count from the start of the record and are not checked here, so they must stay
    // within the length asked of At.
    std::uint16_t U16(std::size_t at) const { return LoadNumber<std::uint16_t>(bytes, at, Endian::Big); }
    std::uint32_t U32(std::size_t at) const { return LoadNumber<std::uint32_t>(bytes, at, Endian::Big); }
    CSize Size(std::size_t at) const { return {U16(at), U16(at + 2)}; }
    // The two palette indices that one byte holds in the layouts without colours.
    std::array<std::uint8_t, 2> Greys(std::size_t at) const
    {
        // The low two bits give the first index and bits 4 and 5 the second: 0x21 gives 129 and
        // 172.
        return {kGreyIndices[bytes[at] & 3], kGreyIndices[bytes[at] >> 4 & 3]};
    }

    ByteView bytes;
};

class Reader {
public:
    // Keeps only a view, so the file's bytes must outlive the reader.
    explicit Reader(ByteView file) : m_file(file) {}

    CFVersion Version() const { return m_version; }
    bool ToleratedDamage() const { return m_toleratedDamage; }

    void ReadFile(UBObjFile& model)
    {
        const Record header = At(0, model.header.size());
        std::ranges::copy(header.bytes, model.header.begin());
        // Must be known before any device is read, as the two versions choose the record layouts.
        m_version = {header.U16(kFormatVersionField), header.U16(kLayoutVersionField)};
        // From format 2 on the file's second header is four bytes shorter. The copy then starts
        // four bytes into the model's array and leaves the first four as they were.
        const std::size_t absent = m_version.format >= kFirstFormatWithShortSecondHeader ? sizeof(std::uint32_t) : 0;
        std::ranges::copy(At(model.header.size(), model.secondHeader.size() - absent).bytes,
                          model.secondHeader.begin() + absent);

        for (int group = 0; group < UBObjFile::kGroups; ++group) {
            FollowChain(header.U32(kFirstDeviceFields + 4 * group),
                        [&](std::uint32_t offset) { ReadDevice(offset, model.AddDevice(group, {})); });
        }
        // Waits until the devices of all groups have been added to the resolver.
        m_names.Resolve();
    }

private:
    Record At(std::size_t offset, std::size_t length) const
    {
        // Subtracting, rather than adding offset and length, keeps huge values from wrapping round
        // and passing the check.
        if (offset > m_file.size() || length > m_file.size() - offset)
            throw MissingRecord();
        return {m_file.subspan(offset, length)};
    }

    void Charge(std::size_t bytes = kBytesPerObject)
    {
        // The total only grows, so a shared record is charged again each time the tree reaches it.
        m_modelBytes += bytes;
        if (m_modelBytes > kMostModelBytes)
            throw EndlessTree();
    }

    template <typename Read>
    void Tolerating(Read read)
    {
        // What was read before the throw stays in the model. EndlessTree passes through, so a tree
        // without end still stops the load.
        try {
            read();
        } catch (const MissingRecord&) {
            m_toleratedDamage = true;
        }
    }

    // Each record of a chain begins with the offset of the next.
    template <typename Read>
    void FollowChain(std::uint32_t offset, Read read)
    {
        // The set belongs to this chain alone: an offset that comes twice is a loop, but two
        // chains may share records. Zero ends the chain, or makes it empty.
        for (std::set<std::uint32_t> seen; offset != 0; offset = At(offset, sizeof offset).U32(0)) {
            if (!seen.insert(offset).second)
                throw EndlessTree();
            Charge();
            read(offset);
        }
    }

    CString TextAt(std::uint32_t offset) const
    {
        // The top bit is not part of the offset, so 0x80000000 also means no text. The byte at the
        // offset is the length, and the text starts right after it.
        offset &= kTextOffsetBits;
        return offset != 0 ? TextUpToZero(At(offset + 1, At(offset, 1).bytes[0]).bytes) : CString();
    }

    void ReadDevice(std::uint32_t offset, UBObjDevice& device)
    {
        const DeviceLayout& layout = m_version.layout == kGreyLayout ? kGreyDevice : kDevice;
        const Record record = At(offset, layout.bytes);
        device.id = offset;
        FollowChain(record.U32(layout.firstPanelField), [&](std::uint32_t panel) { ReadPanel(panel, device); });

        // Sized for ten lists in either layout, so a grey device has two empty ones at the end.
        device.actionLists.resize(kDevice.actionLists);
        // Each list is tolerated by itself, so a missing record costs only the rest of that list.
        for (std::size_t i = 0; i < layout.actionLists; ++i)
            Tolerating([&] { ReadActions(record.U32(kActionListsField + 4 * i), device.actionLists[i]); });

        device.texts[0] = TextAt(record.U32(4));
        // Texts are not tolerated: one that lies outside the file ends the whole load.
        for (std::size_t i = 0; i < layout.moreTexts; ++i)
            device.texts[1 + i] = TextAt(record.U32(layout.moreTextsField + 4 * i));
        device.AddPanel("Properties").added = true;
        m_names.Add(device);
    }

    // The next panel, the name, the number of items and a spare byte.
    void ReadPanel(std::uint32_t offset, UBObjDevice& device)
    {
        const Record record = At(offset, kPanelBytes);
        UBObjPanel& panel = device.AddPanel(TextAt(record.U32(4)));
        panel.id = offset;
        // The references follow the panel's record directly, and their count is one byte, so at
        // most 255.
        ReadItems(offset + kPanelBytes, record.bytes[8], panel.items);
    }

    // A reference is x, y, the offset of the item's record and its kind.
    void ReadItems(std::size_t start, std::size_t count, UBItemList& items)
    {
        for (std::size_t i = 0; i < count; ++i) {
            const Record reference = At(start + i * kReferenceBytes, kReferenceBytes);
            const auto placed = [&](auto& item) -> auto&
            {
                // Positions are signed: 0xFFF6 is -10.
                item.position = {static_cast<std::int16_t>(reference.U16(0)),
                                 static_cast<std::int16_t>(reference.U16(2))};
                // Must be set before ReadFrame or ReadButton runs, as they find their record
                // through the item's id.
                item.id = reference.U32(4);
                return item;
            };
            // Skipped references are charged as well, so they count towards the limit.
            Charge();
            if (reference.U32(4) == 0)
                continue;
            if (reference.bytes[8] == kFrameKind)
                ReadFrame(placed(items.Add<UBItemFrame>()));
            else if (reference.bytes[8] == kButtonKind)
                ReadButton(placed(items.Add<UBItemButton>()));
        }
    }

    void ReadFrame(UBItemFrame& frame)
    {
        const bool hasColors = m_version.layout > kGreyLayout;
        const Record record = At(frame.id, hasColors ? 23 : 20);
        frame.size = record.Size(0);
        frame.caption = TextAt(record.U32(4));
        frame.bitmap = BitmapAt(record.U32(8));
        frame.font = UBFont::FromWord(record.U16(16));
        frame.colors = hasColors ? std::array{record.bytes[19], record.bytes[20]} : record.Greys(16);

        // m_ancestors holds the frames from the outermost down to this one, so an offset already
        // in it is a frame inside itself. Erasing it after the children lets frames side by side
        // share a record. A throw skips the erase, which does no harm only while no Tolerating
        // encloses the reading of items.
        if (m_ancestors.size() >= kDeepestFrame || !m_ancestors.insert(frame.id).second)
            throw EndlessTree();
        ReadItems(frame.id + record.bytes.size(), record.bytes[hasColors ? 21 : 18], frame.children);
        m_ancestors.erase(frame.id);
    }

    void ReadButton(UBItemButton& button)
    {
        const bool hasColors = m_version.layout != kGreyLayout;
        const Record record = At(button.id, hasColors ? 50 : 38);
        button.size = record.Size(0);
        // Unlike a device's lists, this one is not tolerated as a whole: an action record outside
        // the file ends the load, and only a missing code is forgiven.
        ReadActions(record.U32(4), button.actions);
        button.caption = TextAt(record.U32(8));
        button.font = UBFont::FromWord(record.U16(16));
        for (int state = 0; state < UBItemButton::kStates; ++state)
            button.bitmaps[state] = BitmapAt(record.U32(18 + 4 * state));

        if (hasColors) {
            std::ranges::copy(record.bytes.last(button.colors.size()), button.colors.begin());
            return;
        }
        // One byte for each state; the last has its two greys the other way round.
        const std::array states{record.Greys(34), record.Greys(35), record.Greys(36), record.Greys(37)};
        // The third and fourth bytes fill the first four colours, and the first two bytes the last
        // four.
        button.colors = {states[2][0], states[2][1], states[3][1], states[3][0],
                         states[0][0], states[0][1], states[1][0], states[1][1]};
    }

    UBItemBitmap BitmapAt(std::uint32_t offset)
    {
        if (offset == 0)
            return {};
        // Kept by offset, so a bitmap that many items use is read and charged once, and the copies
        // share their pixels.
        const auto [known, isNew] = m_bitmaps.try_emplace(offset);
        if (isNew)
            known->second = ReadBitmap(offset);
        return known->second;
    }

    // The head is the length including itself, the width, the height and the format.
    UBItemBitmap ReadBitmap(std::size_t offset)
    {
        const Record head = At(offset, kBitmapHeadBytes);
        // The format is the one number here that is read as little-endian.
        UBItemBitmap bitmap{head.Size(2), LoadNumber<std::uint16_t>(head.bytes, 6, Endian::Little)};
        // The lowest bit stays and the others move up by three: 5 becomes 0x21.
        if (m_version.layout == kGreyLayout)
            bitmap.format = (bitmap.format >> 1) << 4 | (bitmap.format & 1);
        // A length of eight or less means no pixels; without this test the subtraction below could
        // wrap round.
        if (head.U16(0) > kBitmapHeadBytes) {
            Charge(head.U16(0));
            const Record pixels = At(offset + kBitmapHeadBytes, head.U16(0) - kBitmapHeadBytes);
            // The pixels are copied, so the model does not depend on the file's bytes.
            bitmap.pixels = std::make_shared<Bytes>(ToBytes(pixels.bytes));
        }
        return bitmap;
    }

    // A count, a spare byte, and for each action its type and two arguments.
    void ReadActions(std::size_t offset, UBActionList& actions)
    {
        const std::size_t count = offset != 0 ? At(offset, 2).bytes[0] : 0;
        actions.Reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const Record record = At(offset + 2 + i * kActionBytes, kActionBytes);
            // An action of a type that neither branch below takes adds nothing, but is charged and
            // stepped over like the rest.
            const UBAction::Type type{record.bytes[0]};
            Charge();
            // The action is added before its code is read, so a missing code still leaves the
            // action in the list.
            if (type == UBAction::Type::IRCode)
                Tolerating([&] { ReadCode(record.U32(5), actions.Add(UBActionIRCode(UBActionIRCode::Kind::Pulses))); });
            else if (type >= UBAction::Type::Link && type <= UBAction::Type::Beep)
                actions.Add(UBActionGeneral(type, record.U32(1), record.U32(5)));
        }
    }

    // Both heads begin with the length, and end with the kind, the carrier word and the two counts.
    void ReadCode(std::size_t offset, UBActionIRCode& code)
    {
        if (offset == 0)
            return;
        const auto [headBytes, longest] = m_version.format >= kFirstFormatWithLongCodeHead ? kCode : kFormerCode;
        const Record head = At(offset, headBytes);
        // Counting from the end suits both heads: the first of these words lies at 12 in the long
        // head and at 6 in the short one.
        const Record words{head.bytes.last(8)};
        if (words.U16(0) != 0)
            code.kind = UBActionIRCode::Kind::Raw;
        code.pulses = {words.U16(2), words.U16(4), words.U16(6)};

        const std::size_t length = head.U16(0);
        // Such a code keeps its kind and the head's numbers but has no pairs, and does not count
        // as damage. The lower limit also keeps the next subtraction from wrapping round.
        if (length < headBytes || length > longest)
            return;
        Charge(length);
        // Rounds up to whole pairs: a length of 50 with a head of 20 leaves 30 bytes, read as 32
        // and so eight pairs. The added bytes must lie within the file too.
        const Record body = At(offset + headBytes, (length - headBytes + kPairBytes - 1) / kPairBytes * kPairBytes);
        code.pulses.pairs.reserve(body.bytes.size() / kPairBytes);
        for (std::size_t at = 0; at < body.bytes.size(); at += kPairBytes)
            code.pulses.pairs.push_back({body.U16(at), body.U16(at + 2)});
    }

    ByteView m_file;
    CFVersion m_version;
    UBNameResolver m_names;
    std::set<std::uint32_t> m_ancestors;
    std::map<std::uint32_t, UBItemBitmap> m_bitmaps;
    std::size_t m_modelBytes = 0;
    bool m_toleratedDamage = false;
};

} // namespace

bool CFObjFile::Load(const CString& path)
{
    // A path that does not exist leaves the present model alone, while a file that exists but
    // cannot be read empties it.
    if (!FileExists(path)) {
        TLFileEx::Msg_FileNotFound(path);
        return false;
    }
    const auto content = ReadWholeFile(path);
    if (content)
        return Read(*content, path);
    Reset();
    TLFileEx::Msg_FileOpenError(path);
    return false;
}

bool CFObjFile::Read(ByteView content, const CString& path)
{
    // ReadFile adds to the model, so the former content has to go first.
    Reset();
    Reader reader(content);
    try {
        reader.ReadFile(m_model);
        m_version = reader.Version();
        m_info.SetFilePathName(path);
        // Set only once the whole file has been read; this flag is also the result of the call.
        m_info.SetOpened(true);
    } catch (const Damage&) {
        // Throws away the part of the tree that was built before the damage.
        Reset();
    }
    // A load with tolerated damage shows the message as well, yet still returns true.
    if (!m_info.IsOpened() || reader.ToleratedDamage())
        TLFileEx::Msg_FileReadingError(path);
    return m_info.IsOpened();
}

void CFObjFile::Reset()
{
    m_model.Empty();
    m_version = {};
    m_info.SetModified(false);
    m_info.SetOpened(false);
}
