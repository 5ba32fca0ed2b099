/*
 * Stores the steps that switch a device's power or inputs, and looks them up by id. A manager
 * holds four fixed records and a list of added ones, and passes reading, writing and action edits
 * on to both, the fixed ones first. The reading and writing methods mirror each other field by
 * field, so a change to one needs the same change in the other. A version byte newer than the
 * known one brings up a message, but reading goes on.
 */
#include "remotefile/gen2/records/metadata.h"

#include "platform/prompts.h"
#include "remotefile/gen2/records/table.h"
#include "remotefile/record_search.h"

namespace {

constexpr std::uint8_t kRecordVersion = 19;
constexpr std::uint8_t kManagerVersion = 22;
constexpr std::size_t kUnusedBytes = 2;
constexpr int kLastAddedId = 31;
constexpr std::size_t kMostAdded = 255;
constexpr std::uint16_t kFallbackPowerDelay = 1000;

} // namespace

void R2VZObjMetadata::Read(R2VZObjArchive& in)
{
    if (in.Get<std::uint8_t>() > kRecordVersion)
        MessageBox("Your software is earlier version than the data file. (MDMS-LF1)");
    in >> id >> name >> description;
    // Kept as raw bytes and written back unchanged.
    in.ReadExactly(carriedOver);
    in.Skip(kUnusedBytes);
    in >> powerPushType >> pressHoldTime >> powerOnOffDelay;
    // 60000 is still accepted, while 60001 becomes 1000.
    if (powerOnOffDelay > kLongestPowerDelay)
        powerOnOffDelay = kFallbackPowerDelay;
    actions.Read(in);
}

void R2VZObjMetadata::Write(R2VZObjArchive& out) const
{
    out << kRecordVersion << id << name << description;
    out.Write(carriedOver);
    out.Reserve(kUnusedBytes);
    out << powerPushType << pressHoldTime << powerOnOffDelay;
    actions.Write(out);
}

// With ids 1, 2 and 4 taken, the new record gets 3. Answers null when no id is left or the list is
// full. The pointer leads into the vector, so a later Add can invalidate it.
R2VZObjMetadata* R2VZObjMetadataManager::Add()
{
    // Id 0 is the last resort. A second record with it could not be told from the first.
    const std::uint16_t id = LowestFreeId(added, 1, kLastAddedId).value_or(0);
    // The count is stored in one byte, hence the limit of 255. A loaded list can be that long.
    if (FindById(added, id) || added.size() >= kMostAdded)
        return nullptr;
    return &added.emplace_back(R2VZObjMetadata{id});
}

R2VZObjMetadata* R2VZObjMetadataManager::Find(int id)
{
    // An added record hides a fixed one with the same id.
    R2VZObjMetadata* record = FindById(added, id);
    return record ? record : FindById(fixed, id);
}

bool R2VZObjMetadataManager::HoldsAnything() const
{
    // The fixed records always exist, so they count only if they have actions. Names and delays do
    // not count.
    return !added.empty() || method || known || postponed ||
           std::ranges::any_of(fixed, [](const R2VZObjMetadata& record) { return !record.actions.IsEmpty(); });
}

void R2VZObjMetadataManager::EditGenericActions(const R2VZObjActionList::Editor& editor)
{
    for (R2VZObjMetadata& record : fixed)
        record.actions.EditGenericActions(editor);
    for (R2VZObjMetadata& record : added)
        record.actions.EditGenericActions(editor);
}

void R2VZObjMetadataManager::Read(R2VZObjArchive& in)
{
    if (in.Get<std::uint8_t>() > kManagerVersion)
        MessageBox("Your software is earlier version than the data file. (MDM-LF1)");
    in.Skip(sizeof(std::uint16_t)); // the length
    in >> method >> known >> postponed >> onScreenMethod >> onScreenUpDownSticks;
    in.ReadExactly(carriedOverWords);
    in >> interstepDelay >> carriedOverByte >> variableName;
    for (R2VZObjMetadata& record : fixed)
        record.Read(in);
    // The records must already exist for the loop below to fill them; any previous surplus is
    // dropped.
    added.resize(in.Get<std::uint8_t>());
    for (R2VZObjMetadata& record : added)
        record.Read(in);
}

void R2VZObjMetadataManager::Write(R2VZObjArchive& out) const
{
    const std::uint32_t start = out.GetPosition();
    out << kManagerVersion;
    // The length is known only at the end, so its place is held here and patched last. It counts
    // from the version byte through the last added record.
    const std::uint32_t lengthField = out.Reserve(sizeof(std::uint16_t));
    out << method << known << postponed << onScreenMethod << onScreenUpDownSticks;
    out.Write(carriedOverWords);
    out << interstepDelay << carriedOverByte << variableName;
    for (const R2VZObjMetadata& record : fixed)
        record.Write(out);
    out << StoredCount<std::uint8_t>(added.size());
    for (const R2VZObjMetadata& record : added)
        record.Write(out);
    out.Patch<std::uint16_t>(lengthField, out.GetPosition() - start);
}
