#pragma once

#include "platform/ui/drawing/bitmap.h"

class CDC;

// A picture together with the bytes of its file. Needs no window, so any thread may use it.
class CPictureEx {
public:
    virtual ~CPictureEx() = default;

    // The picture is empty after bytes that do not decode.
    bool Load(Bytes file);
    // The file's bytes become those of a 32-bit BMP.
    bool LoadFromBitmap(const CBitmap& bitmap);

    CSize GetSize() const { return m_bitmap.GetSize(); }
    void Draw(CDC& dc, CPoint topLeft, std::optional<COLORREF> transparent = {}) const;
    // Writes a BMP file.
    bool Save(const CString& path) const;

protected:
    Bytes m_rawData;

private:
    CBitmap m_bitmap;
};
