#pragma once

#include "platform/bytes.h"
#include "platform/ui/geometry.h"

// The layout of an uncompressed BMP file: rows from the bottom up, each padded to four bytes.
struct BmpFile {
    static std::size_t RowBytes(int width, int bitsPerPixel);
    // What stands before the palette and the rows.
    static ByteWriter Headers(CSize size, int bitsPerPixel, int colors);
    // Nothing unless all rows are there. The result points into the file.
    static std::optional<BmpFile> Parse(ByteView file);

    ByteView Row(int index) const;

    CSize size;
    int bitsPerPixel = 0;
    ByteView rows;
};
