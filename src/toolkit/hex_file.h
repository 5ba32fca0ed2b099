#pragma once

#include "platform/files/file.h"

// Converts between a memory image and Intel-HEX text.
class TLHexFile {
public:
    enum class Flavour {
        Plain = 10,     // 16 bytes a record, which follow one another whatever their addresses say
        NoEndText = 11, // the same, written without an end record
        Addressed = 20, // 32 bytes a record; gaps between records are filled with 0xFF
    };

    static constexpr int kNoLimit = -1;

    explicit TLHexFile(Flavour flavour) : m_flavour(flavour) {}

    bool SaveAsHexFile(const CString& path, ByteView image) const;
    // Decodes the whole input to the output's position, and stops once `limit` bytes are out. False at a line that
    // does not decode; what came before it stays. Checksums are not looked at.
    bool ReadHexFile(CFile& output, CFile& input, int limit = kNoLimit) const;
    // Fills the buffer as far as it goes, and answers the image's length, which may be greater.
    std::optional<std::size_t> ReadHexFile(ByteSpan buffer, const CString& path) const;

    // Judged by the first line.
    static std::optional<Flavour> GetFormatType(const CString& path);

private:
    bool IsEndText(std::string_view line) const;
    bool Decode(std::string_view text, int limit, const CString& path, Bytes& image) const;
    static std::optional<Bytes> w_ConvertHexLineToBin(std::string_view line);

    Flavour m_flavour;
};
