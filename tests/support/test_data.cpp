/*
 * Turns hex text and seeded noise into byte arrays, moves bytes to and from disk, and caps file
 * growth for as long as a FullDisk lives. Failures are noted with EXPECT, so the test runs on: a
 * failed read then yields empty bytes.
 */
#include "support/test_data.h"

#include "platform/files/path.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/resource.h>

namespace {

// Answers the former limit.
std::uint64_t LimitFileSize(std::uint64_t size)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, so the old one can be put back later; raising a lowered hard
    // limit would need privileges.
    const std::uint64_t former = std::exchange(limit.rlim_cur, size);
    setrlimit(RLIMIT_FSIZE, &limit);
    return former;
}

} // namespace

Bytes Hex(std::string_view digits)
{
    std::string packed(digits);
    std::erase_if(packed, [](unsigned char character) { return std::isspace(character); });
    EXPECT_EQ(packed.size() % 2, 0u) << digits;
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < packed.size(); i += 2)
        bytes.push_back(std::stoi(packed.substr(i, 2), nullptr, 16));
    return bytes;
}

Bytes NoiseBytes(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    Bytes bytes(count);
    for (std::uint8_t& byte : bytes)
        byte = random();
    return bytes;
}

Bytes Slice(ByteView bytes, std::size_t first, std::size_t count)
{
    // A start past the end gives an empty result, and the count is cut to what is left: ten bytes
    // sliced from 7 with count 5 give three.
    const ByteView rest = bytes.subspan(std::min(first, bytes.size()));
    return ToBytes(rest.first(std::min(count, rest.size())));
}

void PutFile(const CString& path, ByteView content)
{
    PutFile(path, AsText(content));
}

void PutFile(const CString& path, std::string_view content)
{
    std::filesystem::create_directories(FolderOf(path).str());
    std::ofstream file(path.str(), std::ios::binary);
    EXPECT_TRUE(file << content << std::flush) << "cannot write " << path.str();
}

Bytes FileBytes(const CString& path)
{
    const auto content = ReadWholeFile(path);
    EXPECT_TRUE(content) << "cannot read " << path.str();
    return content.value_or(Bytes());
}

CString FileText(const CString& path)
{
    return AsText(FileBytes(path));
}

FullDisk::FullDisk(std::uint64_t largestFile) : m_formerLimit(LimitFileSize(largestFile))
{
    // A write past the limit raises SIGXFSZ, which by default ends the process; once ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
}

FullDisk::~FullDisk()
{
    LimitFileSize(m_formerLimit);
}
