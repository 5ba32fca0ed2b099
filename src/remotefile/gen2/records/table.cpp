/*
 * Turns the table before a list of records into ids and positions, and back. It holds its own
 * size, an optional checksum, the count, an optional note and then the entries.
 */
#include "remotefile/gen2/records/table.h"

namespace {

constexpr std::size_t kWord = 2;
constexpr std::size_t kChecksumOffset = 2;
constexpr std::size_t kFirstSummedOffset = 4;

} // namespace

// WriteRecords reserves this many bytes before the positions are known, so TableBytes must yield
// exactly as many. Three records with two-byte ids and a checksum take 2 * 3 + 3 * 6 = 24.
std::size_t R2TableForm::Size(std::size_t count) const
{
    return kWord * (2 + hasChecksum + hasNote) + count * (idBytes + sizeof(R2TableEntry::position));
}

std::vector<R2TableEntry> ReadTable(R2VZObjArchive& in, const R2TableForm& form)
{
    in.Skip(kWord * (1 + form.hasChecksum));
    const auto count = in.Get<std::uint16_t>();
    in.Skip(kWord * form.hasNote);

    std::vector<R2TableEntry> entries;
    for (int i = 0; i < count; ++i) {
        const std::uint16_t id = form.idBytes == 1 ? in.Get<std::uint8_t>() : in.Get<std::uint16_t>();
        if (const auto position = in.Get<std::uint32_t>())
            entries.push_back({id, position});
    }
    return entries;
}

Bytes TableBytes(const std::vector<R2TableEntry>& entries, const R2TableForm& form, std::uint16_t note)
{
    ByteWriter table;
    table.U16(form.Size(entries.size())).Fill(kWord * form.hasChecksum).U16(StoredCount<std::uint16_t>(entries.size()));
    if (form.hasNote)
        table.U16(note);
    for (const auto [id, position] : entries)
        (form.idBytes == 1 ? table.U8(id) : table.U16(id)).U32(position);

    Bytes& bytes = table.Data();
    // Comes last, because the sum covers the count, the note and the entries.
    if (form.hasChecksum)
        StoreNumber<std::uint16_t>(bytes, kChecksumOffset, RecordChecksum(ByteView(bytes).subspan(kFirstSummedOffset)));
    return std::move(bytes);
}
