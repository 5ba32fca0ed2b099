#pragma once

#include "platform/files/archive.h"

// The stream through which every record of a generation-2 file, and the wizard's block, is read and written.
class R2VZObjArchive : public CArchive {
public:
    static constexpr int kFileVersion = 23;
    static constexpr int kSubVersion = 22;
    static constexpr int kVariableWidth = -1;

    enum class Origin { Begin, End };

    R2VZObjArchive(CFile& file, Mode mode) : CArchive(file, mode) {}

    // False when the bytes run out.
    bool ReadBytes(ByteSpan buffer) { return Read(buffer) == buffer.size(); }
    void WriteBytes(ByteView data) { Write(data); }

    std::uint32_t GetPosition() const { return static_cast<std::uint32_t>(GetFile().GetPosition()); }
    std::uint32_t Seek(std::int64_t offset, Origin origin = Origin::Begin);

    // A length byte and that many bytes; the text ends at the first zero among them.
    CString ReadString();
    // The text and its terminator, or the text padded to the width. At most 255 bytes follow the length byte.
    void WriteString(const CString& text, int width = kVariableWidth);

    // Goes to a position that the file gave. Throws when it lies outside the file, or when the file's tables lead
    // over the same bytes again and again.
    void SeekToRecord(std::uint32_t position);
    // Overwrites a number written earlier and comes back.
    template <StoredNumber T>
    void Patch(std::uint32_t position, std::type_identity_t<T> value)
    {
        const std::uint32_t end = GetPosition();
        Seek(position);
        *this << value;
        Seek(end);
    }
    void PadToEven();

    bool IsOemModel() const;

    // What the file's header says; records differ by it.
    std::uint16_t fileVersion = kFileVersion;
    std::uint16_t productModel = 0;
    std::uint16_t subVersion = kSubVersion;

private:
    std::uint32_t m_recordStart = 0;
    std::uint64_t m_bytesWalked = 0;
};
