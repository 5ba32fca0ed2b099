#include "remotefile/gen2/records/device.h"

#include "remotefile/gen2/records/table.h"
#include "remotefile/record_search.h"

using R2Torv::ActionType;

namespace {

constexpr R2TableForm kTable{.hasChecksum = true};

// The upper bits of the stored attribute word say which fields follow.
constexpr unsigned kAttributeBits = 0x01FF;
constexpr unsigned kHasCategoryGroup = 0x1000;
constexpr unsigned kHasActivityName = 0x2000;
constexpr unsigned kHasMetadata = 0x4000;
constexpr unsigned kHasLink = 0x8000;

constexpr std::size_t kLengthFieldBytes = 4;
constexpr std::size_t kStateBytes = 4;

void ReadLookup(R2VZObjArchive& in, R2VZOemLookup& lookup, std::uint32_t position)
{
    if (!in.IsOemModel() || position == 0)
        return;
    in.SeekToRecord(position);
    lookup.Read(in);
}

void WriteLookup(R2VZObjArchive& out, const R2VZOemLookup& lookup, std::uint32_t positionField)
{
    if (!out.IsOemModel())
        return;
    out.PatchToHere(positionField);
    lookup.Write(out);
}

} // namespace

void R2VZObjDevice::EditGenericActions(const R2VZObjActionList::Editor& editor)
{
    for (R2VZObjPage& page : pages.items) {
        for (R2VZObjButton& button : page.buttons.items) {
            button.Before().actions.EditGenericActions(editor);
            button.After().actions.EditGenericActions(editor);
        }
    }
    power.EditGenericActions(editor);
    inputs.EditGenericActions(editor);
}

void R2VZObjDevice::MapDeviceReferences(const std::function<int(int)>& newId)
{
    const auto survives = [&](std::uint16_t& reference) {
        if (reference == 0)
            return true;
        reference = newId(reference);
        return reference != 0;
    };

    survives(linkId);
    std::ranges::for_each(punchThrough, survives);
    for (R2VZObjPage& page : pages.items) {
        for (R2VZObjButton& button : page.buttons.items) {
            if (!survives(button.deviceId))
                button.flags &= ~R2VZObjButton::kDeviceButton;
        }
    }
    EditGenericActions([&](R2VZObjActionGeneric& action) {
        std::uint16_t* target = action.TargetDevice();
        return !target || survives(*target);
    });
}

void R2VZObjDevice::MapVariableReferences(const std::function<int(int)>& newId,
                                          const std::function<void(const CString&)>& named)
{
    for (R2VZObjPage& page : pages.items) {
        for (R2VZObjButton& button : page.buttons.items) {
            button.Before().actions.MapVariableReferences(newId);
            button.After().actions.MapVariableReferences(newId);
        }
    }
    for (R2VZObjMetadataManager* manager : {&power, &inputs}) {
        for (R2VZObjMetadata& record : manager->fixed)
            record.actions.MapVariableReferences(newId);
        for (R2VZObjMetadata& record : manager->added)
            record.actions.MapVariableReferences(newId);
        if (!manager->variableName.IsEmpty())
            named(manager->variableName);
    }
}

void R2VZObjDevice::Read(R2VZObjArchive& in)
{
    in.Skip(kLengthFieldBytes);
    for (std::uint16_t& target : punchThrough)
        in >> target;
    const auto pagesPosition = in.Get<std::uint32_t>();
    in.Skip(kStateBytes);
    in >> irFlag >> rfFlag >> lineCode >> baseStationId;
    name = in.ReadString();
    const auto pageLookupPosition = in.Get<std::uint32_t>();
    const auto buttonLookupPosition = in.Get<std::uint32_t>();
    ReadDescription(in);

    ReadLookup(in, pageLookup, pageLookupPosition);
    ReadLookup(in, buttonLookup, buttonLookupPosition);
    in.SeekToRecord(pagesPosition);
    pages.Read(in);
}

void R2VZObjDevice::Write(R2VZObjArchive& out) const
{
    const std::uint32_t start = out.Reserve(kLengthFieldBytes);
    for (const std::uint16_t target : punchThrough)
        out << target;
    const std::uint32_t pagesField = out.Reserve(sizeof(std::uint32_t));
    out << static_cast<std::uint32_t>(IsMultiZoneSetup(classId, setupNumber));
    out << irFlag << rfFlag << lineCode << baseStationId;
    out.WriteString(name);
    const std::uint32_t pageLookupField = out.Reserve(sizeof(std::uint32_t));
    const std::uint32_t buttonLookupField = out.Reserve(sizeof(std::uint32_t));
    WriteDescription(out);
    out.Patch<std::uint16_t>(start, out.GetPosition() - start);

    WriteLookup(out, pageLookup, pageLookupField);
    WriteLookup(out, buttonLookup, buttonLookupField);
    out.PatchToHere(pagesField);
    pages.Write(out);
}

void R2VZObjDevice::ReadDescription(R2VZObjArchive& in)
{
    const auto stored = in.Get<std::uint16_t>();
    attributes = stored & kAttributeBits;
    if (stored & kHasLink)
        in >> linkId;
    if (stored & kHasMetadata) {
        power.Read(in);
        inputs.Read(in);
    }
    in >> group >> preprogrammedMethod >> programmedStatus >> classId >> setupNumber;
    in >> brandName >> modelName >> categoryTypeName;
    if (stored & kHasActivityName)
        in >> categoryActivityName;
    if (stored & kHasCategoryGroup)
        in >> categoryGroupDeviceId;
}

void R2VZObjDevice::WriteDescription(R2VZObjArchive& out) const
{
    const bool hasMetadata = power.HoldsAnything() || inputs.HoldsAnything();
    out << static_cast<std::uint16_t>(attributes | kHasCategoryGroup | kHasActivityName |
                                      (hasMetadata ? kHasMetadata : 0) | (linkId ? kHasLink : 0));
    if (linkId)
        out << linkId;
    if (hasMetadata) {
        power.Write(out);
        inputs.Write(out);
    }
    out << group << preprogrammedMethod << programmedStatus << classId << setupNumber;
    out << brandName << modelName << categoryTypeName << categoryActivityName << categoryGroupDeviceId;
}

R2VZObjDevice* R2VZObjDeviceList::Add(int group, const CString& name, int id)
{
    if (id < 1)
        id = LowestFreeId(items, 1, R2Torv::kLastAutomaticDeviceID).value_or(0);
    if (id < 1 || id > R2Torv::kLastDeviceID || FindById(items, id))
        return nullptr;
    return &items.emplace_back(
        R2VZObjDevice{.id = static_cast<std::uint16_t>(id), .group = static_cast<std::uint16_t>(group), .name = name});
}

bool R2VZObjDeviceList::Delete(int id)
{
    if (!EraseById(items, id))
        return false;
    Renumber(id, 0);
    return true;
}

void R2VZObjDeviceList::SwapIds(int a, int b)
{
    MapDeviceIds([a, b](int id) { return id == a ? b : id == b ? a : id; });
}

void R2VZObjDeviceList::Renumber(int oldId, int newId)
{
    MapDeviceIds([oldId, newId](int id) { return id == oldId ? newId : id; });
}

void R2VZObjDeviceList::PageDeleted(int deviceId, int pageId)
{
    EditGenericActions([=](const R2VZObjActionGeneric& action) { return !action.LeadsToPage(deviceId, pageId); });
}

void R2VZObjDeviceList::ButtonsDeleted(int deviceId, int pageId, const std::vector<int>& buttonIds)
{
    EditGenericActions([&](const R2VZObjActionGeneric& action) {
        return action.type != ActionType::Alias || !action.LeadsToPage(deviceId, pageId) ||
               std::ranges::find(buttonIds, action.words[2]) == buttonIds.end();
    });
}

void R2VZObjDeviceList::ButtonsSwapped(const R2VZObjActionGeneric::Words& a, const R2VZObjActionGeneric::Words& b)
{
    EditGenericActions([&](R2VZObjActionGeneric& action) {
        if (action.type == ActionType::Alias && (action.words == a || action.words == b))
            action.words = action.words == a ? b : a;
        return true;
    });
}

void R2VZObjDeviceList::Read(R2VZObjArchive& in)
{
    ReadRecords(in, items, kTable);
}

void R2VZObjDeviceList::Write(R2VZObjArchive& out) const
{
    WriteRecords(out, items, kTable);
}

void R2VZObjDeviceList::EditGenericActions(const R2VZObjActionList::Editor& editor)
{
    for (R2VZObjDevice& device : items)
        device.EditGenericActions(editor);
}

void R2VZObjDeviceList::MapDeviceIds(const std::function<int(int)>& newId)
{
    for (R2VZObjDevice& device : items) {
        device.id = newId(device.id);
        device.MapDeviceReferences(newId);
    }
}
