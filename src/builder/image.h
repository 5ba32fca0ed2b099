#pragma once

#include "platform/ui/drawing/dc.h"
#include "platform/ui/drawing/picture_format.h"

// A picture that is loaded from and saved to picture files. It tells the user when that fails.
class CImageEx {
public:
    CImageEx() = default;
    explicit CImageEx(CSize size) : m_bitmap(size, RGB(255, 255, 255)) {}

    CBitmap& Bitmap() { return m_bitmap; }

    bool Load(const CString& path);
    bool Save(const CString& path, PictureFormat format) const;
    std::optional<Bytes> Save(PictureFormat format) const;

    // The largest centred part of the picture that has the target's proportions.
    CRect GetRectLockAspectRadio(CSize target) const;
    // Stretches that part of this picture over the whole of the other.
    void StretchBlt(CImageEx& other, const CRect& part, RasterOp operation = RasterOp::Copy);

private:
    CBitmap m_bitmap;
};
