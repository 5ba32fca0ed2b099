/*
 * Adds, finds and stores variables, and adds and stores base stations. The variables form one
 * block: first a table of ids and initial values, then a carried-over byte and a name for each.
 * The second part has no ids, so both passes must walk the items in the same order. A station's
 * own bytes leave out its id.
 */
#include "remotefile/gen2/records/settings.h"

#include "remotefile/gen2/records/table.h"
#include "remotefile/record_search.h"

namespace {

constexpr int kLastId = 0xFFFF;
// Automatic ids for stations stop here, while a caller may give one up to kLastId.
constexpr int kLastAutomaticStationId = 255;
// The head and each entry of the variables' table are two words.
constexpr std::size_t kVariableRowBytes = 4;

} // namespace

bool R2VZObjVariables::Add(const CString& name, int value, int id)
{
    if (id < 1)
        id = LowestFreeId(items, 1, kLastId).value_or(0);
    // A name that differs from an existing one only in case counts as taken.
    if (id < 1 || id > kLastId || Find(name))
        return false;
    // The cast keeps the low 16 bits, so -1 is stored as 65535.
    const auto stored = static_cast<std::uint16_t>(value);
    items.push_back(
        {.id = static_cast<std::uint16_t>(id), .initialValue = stored, .name = name, .currentValue = stored});
    return true;
}

VZOBJ_VARIABLE_ITEM* R2VZObjVariables::Find(const CString& name)
{
    return FindRecord(items, [&](const VZOBJ_VARIABLE_ITEM& variable) { return EqualsNoCase(variable.name, name); });
}

void R2VZObjVariables::Read(R2VZObjArchive& in)
{
    items.clear();
    // The size of the table is passed over, as the count alone drives both loops.
    in.Skip(sizeof(std::uint16_t));
    for (int count = in.Get<std::uint16_t>(); count > 0; --count) {
        VZOBJ_VARIABLE_ITEM& variable = items.emplace_back();
        in >> variable.id >> variable.initialValue;
        variable.currentValue = variable.initialValue;
    }
    for (VZOBJ_VARIABLE_ITEM& variable : items)
        in >> variable.carriedOver >> variable.name;
}

void R2VZObjVariables::Write(R2VZObjArchive& out) const
{
    // Three variables give 4 * (1 + 3) = 16 bytes, head included.
    out << static_cast<std::uint16_t>(kVariableRowBytes * (1 + items.size()));
    out << StoredCount<std::uint16_t>(items.size());
    for (const VZOBJ_VARIABLE_ITEM& variable : items)
        out << variable.id << variable.initialValue;
    for (const VZOBJ_VARIABLE_ITEM& variable : items)
        out << variable.carriedOver << variable.name;
}

void R2VZObjBaseStation::Read(R2VZObjArchive& in)
{
    in.Skip(1);
    in >> rfId >> irBlaster >> name;
}

void R2VZObjBaseStation::Write(R2VZObjArchive& out) const
{
    out << std::uint8_t{0} << rfId << irBlaster << name;
}

R2VZObjBaseStation* R2VZObjBaseStationList::Add(const CString& name, int id)
{
    if (id < 1)
        id = LowestFreeId(items, 1, kLastAutomaticStationId).value_or(0);
    if (id < 1 || id > kLastId)
        return nullptr;
    return &items.emplace_back(R2VZObjBaseStation{.id = static_cast<std::uint16_t>(id), .name = name});
}
