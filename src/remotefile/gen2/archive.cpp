/*
 * Reads and writes text as a length byte followed by that many bytes, and tells the OEM model
 * apart.
 */
#include "remotefile/gen2/archive.h"

#include "remotefile/gen2/ids.h"

#include <algorithm>

namespace {

constexpr int kLongestField = 255;

} // namespace

CString R2VZObjArchive::ReadString()
{
    std::array<std::uint8_t, kLongestField> scratch;
    const ByteSpan stored = ByteSpan(scratch).first(Get<std::uint8_t>());
    ReadExactly(stored);
    return TextUpToZero(stored);
}

void R2VZObjArchive::WriteString(const CString& text, int width)
{
    const bool variable = width < 0;
    width = std::min(variable ? text.GetLength() + 1 : width, kLongestField);
    // Below width 255, a text that just fills a fixed width has no terminator, while a longer one
    // is cut to make room: width 4 keeps all of "abcd" but 3 bytes of "abcde".
    int kept = std::min(text.GetLength(), variable ? kLongestField : kLongestField - 1);
    if (kept > width)
        kept = std::max(width - 1, 0);

    *this << static_cast<std::uint8_t>(width);
    Write(AsBytes(text).first(kept));
    Reserve(width - kept);
}

bool R2VZObjArchive::IsOemModel() const
{
    return productModel == static_cast<int>(R2Torv::ProductModel::Oem);
}
