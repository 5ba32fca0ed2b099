#pragma once

#include "platform/ui/drawing/dc.h"

// A device context with a bitmap of its own, for drawing off screen and copying out.
class TLDCBitmap : public CDC {
public:
    TLDCBitmap() = default;
    TLDCBitmap(const TLDCBitmap&) = delete;
    TLDCBitmap& operator=(const TLDCBitmap&) = delete;

    // Makes a new bitmap of that size and copies the source into it; false when there can be no such bitmap.
    bool LoadBitmapA(const CBitmap& source, CSize size, CPoint destination = {}, CPoint sourceOrigin = {});
    bool LoadBitmapA(const CBitmap& source) { return LoadBitmapA(source, source.GetSize()); }
    // A resource that does not exist leaves the new bitmap black.
    bool LoadBitmapA(int resourceId, CSize size, CPoint destination = {}, CPoint sourceOrigin = {});
    void UnloadBitmap();
    bool IsLoaded() const { return !m_bitmap.IsEmpty(); }
    // As last given to a load.
    CSize GetSizeBitmap() const { return m_size; }

    void BitBltToEx(CDC& target, CPoint destination, CPoint sourceOrigin, RasterOp operation = RasterOp::Copy) const;
    void BitBltTo(CDC& target, CPoint destination, RasterOp operation = RasterOp::Copy) const;

private:
    CBitmap m_bitmap;
    CSize m_size;
};
