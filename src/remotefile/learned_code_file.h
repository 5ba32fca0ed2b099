#pragma once

#include "platform/bytes.h"

// The earlier editor's file of learned codes, from which both generations fill their buttons.
class LearnedCodeFile {
public:
    // Tells the user about a file that is there but does not open.
    static std::optional<LearnedCodeFile> Open(const CString& path);

    // Nothing when the slot is empty or lies outside the file.
    std::optional<ByteView> Code(std::uint16_t slot) const;

private:
    explicit LearnedCodeFile(Bytes content) : m_content(std::move(content)) {}

    Bytes m_content;
};
