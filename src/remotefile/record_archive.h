#pragma once

#include "platform/files/archive.h"

// An archive over a file whose records point at each other by position, as both generations of the configuration do.
class RecordArchive : public CArchive {
public:
    enum class Origin { Begin, End };

    using CArchive::CArchive;

    std::uint32_t GetPosition() const { return static_cast<std::uint32_t>(GetFile().GetPosition()); }
    std::uint32_t Seek(std::int64_t offset, Origin origin = Origin::Begin);
    // Goes to a position that the file gave. Throws when it lies outside the file, or when the file's tables lead
    // over the same bytes again and again.
    void SeekToRecord(std::uint32_t position);

    // Writes zeros that a Patch will replace, and answers where they begin.
    std::uint32_t Reserve(std::size_t count);
    // Overwrites bytes written earlier and comes back.
    void Patch(std::uint32_t position, ByteView bytes);
    template <StoredNumber T>
    void Patch(std::uint32_t position, std::type_identity_t<T> value)
    {
        std::array<std::uint8_t, sizeof(T)> field{};
        StoreNumber<T>(field, 0, value);
        Patch(position, field);
    }
    // Points the position field at what is written next.
    void PatchToHere(std::uint32_t field) { Patch<std::uint32_t>(field, GetPosition()); }

private:
    std::uint32_t m_recordStart = 0;
    std::uint64_t m_bytesWalked = 0;
};

// Where both generations keep the length of the file.
constexpr std::size_t kStoredLengthOffset = 14;
// Whether the file is at least as long as its header says.
bool HasStoredLength(ByteView file);

// One plus every byte.
std::uint16_t RecordChecksum(ByteView bytes);
// The sum of the file's words from offset 4 on.
std::uint16_t FileChecksum(ByteView file);
