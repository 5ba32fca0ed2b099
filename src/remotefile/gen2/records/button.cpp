#include "remotefile/gen2/records/button.h"

#include "remotefile/fields.h"
#include "remotefile/gen2/records/table.h"
#include "remotefile/record_search.h"

namespace {

constexpr std::uint8_t kGraphicBytes = 22;
constexpr std::uint8_t kFormerGraphicBytes = 24;
constexpr std::size_t kFormerGraphicGap = 12;

constexpr unsigned kHasMeta = 0x4000;
constexpr unsigned kHasIrDbButtonId = 0x8000;
constexpr std::uint32_t kListPositionsOffset = 6;

constexpr std::size_t kTableHeadBytes = 6;
constexpr std::size_t kEntryBytes = 9;
// The table's length has to fit a word.
constexpr std::size_t kMostButtons = (0xFFFF - kTableHeadBytes) / kEntryBytes;
constexpr int kLastButtonId = 0xFFFF;

} // namespace

R2StoredRect::R2StoredRect(const CRect& rect)
{
    std::ranges::copy(std::array{rect.left, rect.top, rect.right, rect.bottom}, edges.begin());
}

void R2StoredRect::Read(R2VZObjArchive& in)
{
    for (std::uint16_t& edge : edges)
        in >> edge;
}

void R2StoredRect::Write(R2VZObjArchive& out) const
{
    for (const std::uint16_t edge : edges)
        out << edge;
}

void R2VZObjBtnGraphic::ReadBlock(R2VZObjArchive& in)
{
    in >> flags >> textType >> textX >> textY >> fontId >> horizontalAlign >> verticalAlign >> textEffects;
    in.ReadExactly(textColor);
    in.ReadExactly(carriedOver);
    in >> imageId >> imagePosition;
}

void R2VZObjBtnGraphic::ReadFormerBlock(R2VZObjArchive& in)
{
    in >> flags >> textType >> textX >> textY;
    in.Skip(kFormerGraphicGap);
    in >> imageId >> imagePosition;
}

void R2VZObjBtnGraphic::WriteBlock(R2VZObjArchive& out) const
{
    out << flags << textType << textX << textY << fontId << horizontalAlign << verticalAlign << textEffects;
    out.Write(textColor);
    out.Write(carriedOver);
    out << imageId << imagePosition;
}

void R2VZObjButton::CopyContentFrom(const R2VZObjButton& source)
{
    const R2VZObjBtnBase entry = *this;
    *this = source;
    R2VZObjBtnBase::operator=(entry);
    meta = {};
    for (PressList& list : lists)
        list.inUse = !list.actions.IsEmpty();
}

void R2VZObjButton::CopyActionsFrom(const R2VZObjButton& source)
{
    lists = source.lists;
    for (PressList& list : lists)
        list.inUse = !list.actions.IsEmpty();
}

R2VZObjButton::ListPositions R2VZObjButton::ReadRecord(R2VZObjArchive& in)
{
    ListPositions positions;
    in >> kind >> actionKind >> actionValue >> learnedSlot >> positions[0] >> positions[1];
    graphics[0].text = in.ReadString();
    if (IsLcd()) {
        rect.Read(in);
        if (const auto length = in.Get<std::uint8_t>(); length == kFormerGraphicBytes)
            graphics[0].ReadFormerBlock(in);
        else if (length != 0)
            graphics[0].ReadBlock(in);
        if (in.Get<std::uint8_t>() != 0)
            graphics[1].ReadBlock(in);
        graphics[1].text = in.ReadString();
    }

    const auto stored = in.Get<std::uint16_t>();
    flags = stored & (kDeviceButton | kBadMark);
    if (stored & kDeviceButton)
        in >> deviceId;
    if (stored & kHasIrDbButtonId)
        in >> irDbButtonId;
    if (stored & kHasMeta) {
        in.Skip(1);
        in >> meta.flags;
    }
    return positions;
}

void R2VZObjButton::WriteRecord(R2VZObjArchive& out) const
{
    out << static_cast<std::uint8_t>(kind & (kLcd | kSleepTimer)) << actionKind << actionValue << learnedSlot;
    out.Reserve(sizeof(ListPositions));
    out.WriteString(graphics[0].text);
    if (IsLcd()) {
        rect.Write(out);
        out << kGraphicBytes;
        graphics[0].WriteBlock(out);
        if (out.IsOemModel()) {
            out << std::uint8_t{0};
        } else {
            out << kGraphicBytes;
            graphics[1].WriteBlock(out);
        }
        out.WriteString(graphics[1].text);
    }

    out << field::WithBits(flags, kHasIrDbButtonId, irDbButtonId != 0);
    if (flags & kDeviceButton)
        out << deviceId;
    if (irDbButtonId != 0)
        out << irDbButtonId;
}

void R2VZObjButton::ReadLists(R2VZObjArchive& in, const ListPositions& positions)
{
    for (std::size_t i = 0; i < lists.size(); ++i) {
        lists[i].inUse = positions[i] != 0;
        if (lists[i].inUse) {
            in.SeekToRecord(positions[i]);
            lists[i].actions.Read(in);
        }
    }
}

void R2VZObjButton::WriteLists(R2VZObjArchive& out, std::uint32_t recordPosition) const
{
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (lists[i].actions.IsEmpty())
            continue;
        out.PatchToHere(recordPosition + kListPositionsOffset + i * sizeof(std::uint32_t));
        lists[i].actions.Write(out);
    }
}

R2VZObjButton* R2VZObjButtonList::Find(int id)
{
    const auto found = std::ranges::find(items.rbegin(), items.rend(), id, &R2VZObjButton::id);
    return found != items.rend() ? &*found : nullptr;
}

R2VZObjButton* R2VZObjButtonList::Add(bool lcd, int id)
{
    if (id < 1)
        id = LowestFreeId(items, R2Torv::kFirstAutomaticButton, R2Torv::kLastAutomaticButton).value_or(0);
    if (id < 1 || id > kLastButtonId || items.size() >= kMostButtons)
        return nullptr;
    R2VZObjButton& button = items.emplace_back();
    button.id = id;
    button.kind = lcd ? R2VZObjButton::kLcd : 0;
    return &button;
}

R2VZObjButton* R2VZObjButtonList::ResolveMaster(int id)
{
    for (std::size_t steps = 0; steps < items.size(); ++steps) {
        R2VZObjButton* button = Find(id);
        if (!button || button->masterId == 0)
            return button;
        id = button->masterId;
    }
    return nullptr;
}

int R2VZObjButtonList::CountSlaves(int id) const
{
    return static_cast<int>(std::ranges::count(items, id, &R2VZObjButton::masterId));
}

std::vector<int> R2VZObjButtonList::Delete(int id)
{
    const R2VZObjButton* button = Find(id);
    if (!button)
        return {};
    items.erase(items.begin() + (button - items.data()));

    // A button leaves the list before its own slaves are looked for, so a circle of masters ends.
    std::vector<int> gone{id};
    for (std::size_t next = 0; next < gone.size(); ++next) {
        const auto isSlave = [master = gone[next]](const R2VZObjButton& b) { return master && b.masterId == master; };
        for (const R2VZObjButton& other : items) {
            if (isSlave(other))
                gone.push_back(other.id);
        }
        std::erase_if(items, isSlave);
    }
    return gone;
}

void R2VZObjButtonList::BringToBack(int id)
{
    if (R2VZObjButton* button = Find(id))
        std::rotate(items.data(), button, button + 1);
}

R2VZObjButton* R2VZObjButtonList::AtPoint(CPoint point)
{
    const auto found = std::find_if(items.rbegin(), items.rend(), [point](const R2VZObjButton& button) {
        return button.IsLcd() && button.rect.Rect().PtInRect(point) &&
               !(button.graphics[0].flags & R2VZObjBtnGraphic::kImageHiddenOnRemote);
    });
    return found != items.rend() ? &*found : nullptr;
}

void R2VZObjButtonList::Read(R2VZObjArchive& in, bool lcd)
{
    in.Skip(2 * sizeof(std::uint16_t)); // length and checksum
    const Bytes entries = in.ReadBlock(in.Get<std::uint16_t>() * kEntryBytes);

    items.clear();
    ByteReader table(entries);
    R2VZObjBtnBase entry;
    for (std::uint32_t position = 0; table.Read(entry.id, entry.carriedOver, entry.masterId, position);) {
        R2VZObjButton& button = items.emplace_back(R2VZObjButton{entry});
        button.kind = lcd ? R2VZObjButton::kLcd : 0;
        if (position == 0)
            continue;
        in.SeekToRecord(position);
        button.ReadLists(in, button.ReadRecord(in));
    }
}

void R2VZObjButtonList::Write(R2VZObjArchive& out) const
{
    const std::size_t tableBytes = kTableHeadBytes + kEntryBytes * items.size();
    const std::uint32_t table = out.Reserve(tableBytes);

    ByteWriter entries;
    std::vector<std::uint32_t> positions;
    for (const R2VZObjButton& button : items) {
        positions.push_back(out.GetPosition());
        entries.U16(button.id).U8(button.carriedOver).U16(button.masterId).U32(positions.back());
        button.WriteRecord(out);
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].WriteLists(out, positions[i]);

    ByteWriter head;
    head.U16(tableBytes).U16(RecordChecksum(entries.Data())).U16(items.size());
    out.Patch(table, head.Append(entries.Data()).Data());
}
