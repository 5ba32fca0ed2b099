#pragma once

#include <array>
#include <cstdint>

// Who wrote a file, and for which remote.
struct R2EditorInfo {
    std::array<std::uint16_t, 3> deviceIds{};
    std::uint8_t kind = 0;
    std::uint8_t productModel = 0;
    // High byte major, low byte minor.
    std::uint16_t editorVersion = 0;
    std::uint16_t readerVersion = 0;
    std::uint16_t writerVersion = 0;
};
