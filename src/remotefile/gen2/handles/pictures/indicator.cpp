/*
 * Finds the record by id in the file's list on every call and keeps no pointer to it, so a handle
 * does not depend on where the list stores its records. Images stay in the order in which AddImage
 * appends them, and that position is the index the readers take.
 */
#include "remotefile/gen2/handles/pictures/indicator.h"

#include "remotefile/gen2/handles/connector.h"

using Indicator = R2VZObjIndicator;

R2VZObjIndicator* R2DKLIndicator::Record() const
{
    return m_file ? FindById(FileRecord()->indicators, m_id) : nullptr;
}

int R2DKLIndicator::GetIndicatorID() const
{
    return field::Get(Record(), &Indicator::id);
}

void R2DKLIndicator::PreCreateIndicator(CSize size) const
{
    Indicator* indicator = Record();
    if (!indicator)
        return;
    // The image type is left as it was.
    indicator->slides.clear();
    indicator->width = size.cx;
    indicator->height = size.cy;
}

R2Torv::ImageType R2DKLIndicator::GetImageType() const
{
    return field::Get(Record(), &Indicator::imageType);
}

void R2DKLIndicator::SetImageType(R2Torv::ImageType type) const
{
    field::Set(Record(), &Indicator::imageType, type);
}

bool R2DKLIndicator::AddImage(ByteView data) const
{
    Indicator* indicator = Record();
    if (!indicator || indicator->slides.size() >= Indicator::kMostSlides)
        return false;
    indicator->slides.push_back(ToBytes(data));
    return true;
}

int R2DKLIndicator::GetCount() const
{
    return Record() ? static_cast<int>(Record()->slides.size()) : 0;
}

int R2DKLIndicator::GetImageBytes(int index) const
{
    const Bytes* slide = Record() ? ElementAt(Record()->slides, index) : nullptr;
    // 0 stands for an empty slide as well as for an index without one.
    return slide ? static_cast<int>(slide->size()) : 0;
}

std::optional<int> R2DKLIndicator::GetImageAt(ByteSpan buffer, int index) const
{
    const Bytes* slide = Record() ? ElementAt(Record()->slides, index) : nullptr;
    // A buffer that is too small is left untouched: 100 bytes for a slide of 120 give nothing, not
    // a part.
    if (!slide || slide->size() > buffer.size())
        return std::nullopt;
    std::ranges::copy(*slide, buffer.begin());
    return static_cast<int>(slide->size());
}

bool R2DKLIndicator::DeleteThis() const
{
    return m_file && EraseById(FileRecord()->indicators, m_id);
}
