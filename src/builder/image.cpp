/*
 * Wraps a bitmap with loading, saving and stretching, and shows a message box where reading,
 * decoding, encoding or writing fails. Callers need only look at the result.
 */
#include "builder/image.h"

#include "platform/files/file_system.h"
#include "platform/prompts.h"

namespace {

constexpr unsigned kFileError = 0x2;
constexpr unsigned kFormatError = 0xD;

void ReportSaveFailure(unsigned code, const CString& reason)
{
    MessageBox(Format("Save image failed:\n%x - %s", code, reason.c_str()));
}

} // namespace

bool CImageEx::Load(const CString& path)
{
    const auto file = ReadWholeFile(path);
    // The error text is fetched right after the read, before another call can replace it.
    const CString reason = file ? "This is not a picture file." : LastErrorText();
    // An unreadable file is decoded as no bytes, so both failures meet in the check below. The
    // former picture is replaced either way.
    m_bitmap = CBitmap::Decode(file.value_or(Bytes()));
    if (m_bitmap.IsEmpty())
        MessageBox(Format("Load image failed:\n%x - %s", file ? kFormatError : kFileError, reason.c_str()));
    return !m_bitmap.IsEmpty();
}

bool CImageEx::Save(const CString& path, PictureFormat format) const
{
    const auto file = Save(format);
    const bool written = file && ReplaceFile(path, *file);
    // A failed encoding has already been reported by the other overload, so only a failed write is
    // reported here.
    if (file && !written)
        ReportSaveFailure(kFileError, LastErrorText());
    return written;
}

std::optional<Bytes> CImageEx::Save(PictureFormat format) const
{
    auto file = EncodePicture(m_bitmap, format);
    if (!file)
        ReportSaveFailure(kFormatError, "The picture is empty.");
    return file;
}

CRect CImageEx::GetRectLockAspectRadio(CSize target) const
{
    CRect part = m_bitmap.Bounds();
    const auto excessWidth = [&] {
        // Compares the proportions by cross-multiplying, in 64 bits so that large pictures do not
        // overflow. For 200x100 and a 50x50 target it gives 200 * 50 - 100 * 50 = 5000, which is
        // too wide.
        return std::int64_t{part.Width()} * target.cy - std::int64_t{part.Height()} * target.cx;
    };
    if (excessWidth() > 0) {
        // Each pass takes a pixel from both sides, which keeps the part centred: 200 wide becomes
        // 100 after 50 passes. The lower limit keeps the part from vanishing.
        while (excessWidth() > 0 && part.Width() > 2)
            part = part.Inflated(-1, 0);
    } else {
        while (excessWidth() < 0 && part.Height() > 2)
            part = part.Inflated(0, -1);
    }
    return part;
}

void CImageEx::StretchBlt(CImageEx& other, const CRect& part, RasterOp operation)
{
    // Stretching into a bitmap of its own first lets the raster operation combine the two pictures
    // pixel by pixel.
    CBitmap stretched = m_bitmap.Stretched(part, other.m_bitmap.GetSize());
    CDC(other.m_bitmap).BitBlt(other.m_bitmap.Bounds(), CDC(stretched), {}, operation);
}
