#pragma once

#include "remotefile/gen2/handles/handle.h"

struct R2VZObjIndicator;

// A status symbol, such as the battery, with one image for each of its up to 255 states.
class R2DKLIndicator : public R2DKLHandle {
public:
    R2DKLIndicator() = default;
    R2DKLIndicator(R2DKLFile* file, int id) : R2DKLHandle(file), m_id(id) {}

    explicit operator bool() const { return Record() != nullptr; }

    int GetIndicatorID() const;
    // Removes the images too.
    void PreCreateIndicator(CSize size) const;
    R2Torv::ImageType GetImageType() const;
    void SetImageType(R2Torv::ImageType type) const;

    bool AddImage(ByteView data) const;
    int GetCount() const;
    int GetImageBytes(int index) const;
    // Answers the image's length; nothing when there is no such image or the buffer is too small.
    std::optional<int> GetImageAt(ByteSpan buffer, int index) const;
    bool DeleteThis() const;

private:
    R2VZObjIndicator* Record() const;

    int m_id = 0;
};
