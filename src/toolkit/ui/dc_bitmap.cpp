/*
 * Gives a device context its own bitmap, filled from another bitmap or a resource, and copies it
 * out at the size last loaded.
 */
#include "toolkit/ui/dc_bitmap.h"

#include "platform/ui/resources.h"

bool TLDCBitmap::LoadBitmapA(const CBitmap& source, CSize size, CPoint destination, CPoint sourceOrigin)
{
    CBitmap copy = source;
    m_size = size;
    m_bitmap = CBitmap(size);
    // Selected before the copy, so that the pixels land in the new bitmap.
    SelectObject(&m_bitmap);
    BitBlt(CRect::At(destination, size), CDC(copy), sourceOrigin);
    return IsLoaded();
}

bool TLDCBitmap::LoadBitmapA(int resourceId, CSize size, CPoint destination, CPoint sourceOrigin)
{
    return LoadBitmapA(ResourceModule::LoadBitmap(resourceId), size, destination, sourceOrigin);
}

void TLDCBitmap::UnloadBitmap()
{
    // The stored size stays, so IsLoaded is what tells whether there is a bitmap.
    m_bitmap = {};
}

void TLDCBitmap::BitBltToEx(CDC& target, CPoint destination, CPoint sourceOrigin, RasterOp operation) const
{
    target.BitBlt(CRect::At(destination, m_size), *this, sourceOrigin, operation);
}

void TLDCBitmap::BitBltTo(CDC& target, CPoint destination, RasterOp operation) const
{
    BitBltToEx(target, destination, {}, operation);
}
