/*
 * Keeps a list of tags with two numbers each and converts it to and from its stored table.
 */
#include "remotefile/gen2/records/oem_lookup.h"

#include "remotefile/gen2/records/table.h"

namespace {

constexpr std::size_t kTagBytes = 8;

} // namespace

void R2VZOemLookup::Add(const CString& tag, int value1, int value2)
{
    entries.push_back({tag, static_cast<std::uint16_t>(value1), static_cast<std::uint16_t>(value2)});
}

void R2VZOemLookup::Read(R2VZObjArchive& in)
{
    entries.clear();
    in.Skip(sizeof(std::uint16_t));
    // The count alone decides how many entries are read; the length word before it is skipped.
    for (int count = in.Get<std::uint16_t>(); count > 0; --count) {
        CLookupObject& entry = entries.emplace_back(CLookupObject{TextUpToZero(in.ReadBlock(kTagBytes))});
        in >> entry.value1 >> entry.value2;
    }
}

void R2VZOemLookup::Write(R2VZObjArchive& out) const
{
    ByteWriter table;
    // The zero holds the place of the length. The head takes 4 bytes and each entry 12, so two
    // entries make 28 bytes and the first word becomes 65508.
    table.U16(0).U16(StoredCount<std::uint16_t>(entries.size()));
    for (const auto& [tag, value1, value2] : entries)
        table.Text(tag, kTagBytes).U16(value1).U16(value2);
    // The first word is the table's length, negated.
    StoreNumber<std::uint16_t>(table.Data(), 0, -table.Size());
    out.Write(table.Data());
}
