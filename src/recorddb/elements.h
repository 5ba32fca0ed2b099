#pragma once

#include "recorddb/element.h"

// The chain of records in a file, and the rules by which records are placed in it. Records never move: a deleted one
// becomes a free slot, and the chain always ends in a free terminal record.
class COstraElements {
public:
    bool Read(CFile& file);
    // Writes an empty database.
    bool Create(CFile& file);
    void Clear() { m_chain.clear(); }

    const std::vector<COstraElement>& Chain() const { return m_chain; }
    // The position in the chain of the live record with that name, whatever its case.
    std::optional<std::size_t> Find(const CString& name) const;

    // Takes the place of a record of the same name, which stays alive if the addition fails.
    bool Add(CFile& file, const CString& name, ByteView content);
    bool Delete(CFile& file, std::size_t index);

private:
    bool Occupy(CFile& file, std::size_t index, const COstraElement& record, ByteView stream);

    std::vector<COstraElement> m_chain;
};
