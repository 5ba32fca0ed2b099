#pragma once

#include "platform/bytes.h"

#include <array>

struct CXRBActionInfo {
    CString name;
    std::uint8_t value = 0;
    std::uint8_t groupCode = 0;
};

struct CXRBActionGroup {
    CString name;
    std::uint8_t code = 0;
    std::vector<CXRBActionInfo> entries;
};

// The reader of the system controllers' files: named groups of named commands.
struct CXRBFile {
    // False when the file does not open, or, after a message, is for another model. A file that ends early throws an
    // archive exception.
    bool Load(const CString& path);
    bool Read(ByteView content);

    CString modelName;
    std::array<std::int32_t, 2> values{};
    std::vector<CXRBActionGroup> groups;
    CString deviceName;
};
