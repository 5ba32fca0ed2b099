#pragma once

#include "remotefile/gen2/handles/handle.h"

struct R2VZObjImage;

// One image of the file. R2DKLImageEx draws and converts it.
class R2DKLImage : public R2DKLHandle {
public:
    R2DKLImage() = default;
    R2DKLImage(R2DKLFile* file, int id) : R2DKLHandle(file), m_id(id) {}

    explicit operator bool() const { return Record() != nullptr; }
    friend bool operator==(const R2DKLImage&, const R2DKLImage&) = default;
    int GetImageID() const;

    // `originalSize` is what compressed data inflate to. A picture without a given size is decoded to find it.
    bool SetBinaryData(R2Torv::ImageType type, ByteView data, std::uint32_t originalSize = 0,
                       std::optional<CSize> size = {}) const;
    // These store a whole picture file.
    bool SetBinaryData(CFile& file) const;
    bool SetBinaryData(const CString& path) const;

    R2Torv::ImageType GetImageType() const;
    // Whether the data are a picture file, as opposed to one of the remote's own bitmaps.
    bool IsStandardImageType() const;
    int GetDataBytes() const { return static_cast<int>(GetPtrData().size()); }
    // Good until the image changes.
    ByteView GetPtrData() const;
    std::uint32_t GetOriginalSize() const;
    CSize GetDimension() const;

    void SetFileName(const CString& name) const;
    CString GetFileName() const;
    void SetThemeFileName(const CString& name) const;
    CString GetThemeFileName() const;

private:
    R2VZObjImage* Record() const;

    int m_id = 0;
};

// The file's images.
class R2DKLImageList : public R2DKLHandle {
public:
    R2DKLImageList() = default;
    explicit R2DKLImageList(R2DKLFile& file) : R2DKLHandle(&file) {}

    int GetCount() const;
    // In ascending id.
    std::vector<R2DKLImage> GetImages() const;
    R2DKLImage CreateNewImage() const;
    // When another image has the same data, the given one is deleted (unless a graphic shows it) and that one is the
    // answer; otherwise the given one is.
    R2DKLImage DublicateCheck(const R2DKLImage& image) const;
    // Only counts the images that the remote cannot show.
    int DeletePCOnlyImages() const;
};

// An image that is in the file for as long as this object lives.
class R2DKLTemporaryImage : public R2DKLImage {
public:
    explicit R2DKLTemporaryImage(R2DKLFile& file) : R2DKLImage(R2DKLImageList(file).CreateNewImage()) {}
    R2DKLTemporaryImage(const R2DKLTemporaryImage&) = delete;
    R2DKLTemporaryImage& operator=(const R2DKLTemporaryImage&) = delete;
    virtual ~R2DKLTemporaryImage();
};
