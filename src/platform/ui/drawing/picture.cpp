/*
 * Keeps a decoded bitmap beside its file bytes. Load and LoadFromBitmap replace both together,
 * while Draw and Save work from the bitmap alone.
 */
#include "platform/ui/drawing/picture.h"

#include "platform/files/file_system.h"
#include "platform/ui/drawing/bmp_file.h"
#include "platform/ui/drawing/dc.h"

namespace {

Bytes AsBmpFile(const CBitmap& bitmap)
{
    const auto [width, height] = bitmap.GetSize();
    ByteWriter file = BmpFile::Headers(bitmap.GetSize(), 32, 0);
    for (int y = height - 1; y >= 0; --y) {
        // Clears the alpha byte. Rows of 32-bit pixels need no padding.
        for (const std::uint32_t pixel : bitmap.Pixels().subspan(y * width, width))
            file.U32(pixel & 0xFFFFFF);
    }
    return std::move(file.Data());
}

} // namespace

bool CPictureEx::Load(Bytes file)
{
    // Decoded before the bytes are moved away below.
    m_bitmap = file.empty() ? CBitmap() : CBitmap::Decode(file);
    m_rawData = std::move(file);
    return !m_bitmap.IsEmpty();
}

bool CPictureEx::LoadFromBitmap(const CBitmap& bitmap)
{
    m_bitmap = bitmap;
    m_rawData = AsBmpFile(bitmap);
    return !m_bitmap.IsEmpty();
}

void CPictureEx::Draw(CDC& dc, CPoint topLeft, std::optional<COLORREF> transparent) const
{
    if (m_bitmap.IsEmpty())
        return;
    // Masking changes a copy, so the next call can use another colour or none.
    CBitmap shown = m_bitmap;
    if (transparent)
        shown.MaskColor(*transparent);
    dc.DrawBitmap(topLeft, shown);
}

bool CPictureEx::Save(const CString& path) const
{
    return !m_bitmap.IsEmpty() && ReplaceFile(path, AsBmpFile(m_bitmap));
}
