/*
 * Loads a file of learned codes whole and hands out single codes by slot, as views that are good
 * only while the object keeps its content.
 */
#include "remotefile/learned_code_file.h"

#include "platform/files/file_system.h"
#include "platform/prompts.h"
#include "remotefile/stored_code.h"

namespace {

constexpr std::size_t kPresenceOffset = 1;
constexpr std::size_t kCodesOffset = 8032;

} // namespace

std::optional<LearnedCodeFile> LearnedCodeFile::Open(const CString& path)
{
    if (!FileExists(path))
        return std::nullopt;
    auto content = ReadWholeFile(path);
    if (!content) {
        MessageBox("File open error (Learned DB)");
        return std::nullopt;
    }
    return LearnedCodeFile(std::move(*content));
}

std::optional<ByteView> LearnedCodeFile::Code(std::uint16_t slot) const
{
    ByteReader in(m_content);
    // Each slot has one presence byte and 160 bytes of code: slot 2 has them at 1 + 2 = 3 and 8032
    // + 320 = 8352.
    if (!in.Seek(kPresenceOffset + slot) || in.U8().value_or(0) == 0)
        return std::nullopt;
    return in.Seek(kCodesOffset + StoredCode::kLearnedBytes * slot) ? in.Take(StoredCode::kLearnedBytes) : std::nullopt;
}
