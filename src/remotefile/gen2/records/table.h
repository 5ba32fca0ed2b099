#pragma once

#include "remotefile/gen2/archive.h"

// The tables of ids and positions that stand before most lists of records. Like every reader and writer of a record,
// these throw an archive exception when they cannot go on.

struct R2TableForm {
    std::size_t idBytes = 2;
    bool hasChecksum = false;
    // One more word after the count, with a meaning of the list's own.
    bool hasNote = false;
    bool evenRecords = false;

    std::size_t Size(std::size_t count) const;
};

struct R2TableEntry {
    std::uint16_t id = 0;
    std::uint32_t position = 0;
};

// Leaves out the entries that point nowhere.
std::vector<R2TableEntry> ReadTable(R2VZObjArchive& in, const R2TableForm& form);
Bytes TableBytes(const std::vector<R2TableEntry>& entries, const R2TableForm& form, std::uint16_t note);

// A count for a field of the given width; throws when it does not fit.
template <typename Field>
Field StoredCount(std::size_t count)
{
    if (count != static_cast<Field>(count))
        throw CArchiveException(CArchiveException::badData);
    return static_cast<Field>(count);
}

template <typename Record>
void ReadRecords(R2VZObjArchive& in, std::vector<Record>& records, const R2TableForm& form = {})
{
    records.clear();
    for (const auto [id, position] : ReadTable(in, form)) {
        in.SeekToRecord(position);
        Record& record = records.emplace_back();
        record.id = id;
        record.Read(in);
    }
}

// Answers where each record went.
template <typename Record>
std::vector<R2TableEntry> WriteRecords(R2VZObjArchive& out, const std::vector<Record>& records,
                                       const R2TableForm& form = {}, std::uint16_t note = 0)
{
    const std::uint32_t table = out.Reserve(form.Size(records.size()));
    std::vector<R2TableEntry> entries;
    for (const Record& record : records) {
        if (form.evenRecords)
            out.PadToEven();
        entries.push_back({record.id, out.GetPosition()});
        record.Write(out);
    }
    out.Patch(table, TableBytes(entries, form, note));
    return entries;
}

// What saving a device or a page and loading it under the given id yields; nothing when it cannot be saved.
template <typename Record>
std::optional<Record> CopyThroughMemory(const Record& source, std::uint16_t id, int productModel)
{
    CMemFile memory;
    R2VZObjArchive out(memory, CArchive::store);
    R2VZObjArchive in(memory, CArchive::load);
    out.productModel = in.productModel = productModel;
    Record copy{.id = id};
    try {
        source.Write(out);
        in.Seek(0);
        copy.Read(in);
    } catch (const CArchiveException&) {
        return std::nullopt;
    }
    return copy;
}
