#pragma once

#include "remotefile/record_archive.h"

// The stream through which every record of a generation-2 file, and the wizard's block, is read and written.
class R2VZObjArchive : public RecordArchive {
public:
    static constexpr int kFileVersion = 23;
    static constexpr int kSubVersion = 22;
    static constexpr int kVariableWidth = -1;

    using RecordArchive::RecordArchive;

    // False when the bytes run out.
    bool ReadBytes(ByteSpan buffer) { return Read(buffer) == buffer.size(); }
    void WriteBytes(ByteView data) { Write(data); }

    // A length byte and that many bytes; the text ends at the first zero among them.
    CString ReadString();
    // The text and its terminator, or the text padded to the width. At most 255 bytes follow the length byte.
    void WriteString(const CString& text, int width = kVariableWidth);

    void PadToEven() { Reserve(GetPosition() % 2); }
    bool IsOemModel() const;

    // What the file's header says; records differ by it.
    std::uint16_t fileVersion = kFileVersion;
    std::uint16_t productModel = 0;
    std::uint16_t subVersion = kSubVersion;
};
