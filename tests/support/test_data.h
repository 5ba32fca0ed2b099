#pragma once

#include "platform/bytes.h"
#include "platform/files/file_system.h"

#include <gmock/gmock.h>

// "DD 00 11" as bytes; white space between the pairs is free.
Bytes Hex(std::string_view digits);
// Bytes that look random and are the same on every run.
Bytes NoiseBytes(std::size_t count, unsigned seed = 1);
Bytes Slice(ByteView bytes, std::size_t first, std::size_t count);

// These fail the test when the file cannot be written or read. Writing makes the missing folders.
void PutFile(const CString& path, ByteView content);
void PutFile(const CString& path, std::string_view content);
Bytes FileBytes(const CString& path);
CString FileText(const CString& path);

// While it lives, no file can grow past the size, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(std::uint64_t largestFile);
    ~FullDisk();

private:
    std::uint64_t m_formerLimit;
};

inline void PrintTo(const CString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.str());
}
