#pragma once

#include "remotefile/gen2/handles/handle.h"

struct R2VZObjFont;

// One bitmap font of the remote. A glyph is its width in one byte, then GetHeight rows of GetBytesPerLine bytes, with
// one bit for each pixel and the highest bit leftmost.
class R2DKLFont : public R2DKLHandle {
public:
    R2DKLFont() = default;
    R2DKLFont(R2DKLFile* file, int id) : R2DKLHandle(file), m_id(id) {}

    explicit operator bool() const { return Record() != nullptr; }

    // Refuses sizes that make a glyph longer than 255 bytes.
    bool PreCreateFont(int width, int height, int bytesPerLine) const;
    int GetHeight() const;
    int GetBytesPerLine() const;
    int GetBytesPerChar() const;
    // Codes come in order from 0; an earlier one may be replaced.
    bool AppendChar(int code, ByteView glyph) const;
    // Uses the low seven bits of the code. False when there is no such glyph or the buffer is too small.
    bool GetChar(ByteSpan buffer, int code) const;
    bool DeleteThis() const;

private:
    R2VZObjFont* Record() const;

    int m_id = 0;
};
