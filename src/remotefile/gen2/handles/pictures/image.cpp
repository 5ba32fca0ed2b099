#include "remotefile/gen2/handles/pictures/image.h"

#include "platform/files/file.h"
#include "platform/files/file_system.h"
#include "remotefile/gen2/handles/connector.h"
#include "remotefile/gen2/images/image_ex.h"
#include "remotefile/gen2/images/remote_bitmap.h"

using Image = R2VZObjImage;
using R2Torv::ImageType;

R2VZObjImage* R2DKLImage::Record() const
{
    return m_file ? FileRecord()->images.Find(m_id) : nullptr;
}

int R2DKLImage::GetImageID() const
{
    return field::Get(Record(), &Image::id);
}

bool R2DKLImage::SetBinaryData(ImageType type, ByteView data, std::uint32_t originalSize,
                               std::optional<CSize> size) const
{
    Image* image = Record();
    if (!image)
        return false;
    image->type = type;
    image->data = ToBytes(data);
    image->originalSize = originalSize;
    if (IsStandardImageType() || remote_bitmap::IsRemoteType(type)) {
        const CSize dimension = size && IsStandardImageType() ? *size : R2DKLImageEx(*this).GetDimension();
        image->width = dimension.cx;
        image->height = dimension.cy;
    }
    return true;
}

bool R2DKLImage::SetBinaryData(CFile& file) const
{
    const auto content = file.ReadAll();
    return content && SetBinaryData(ImageType::PictureFile, *content);
}

bool R2DKLImage::SetBinaryData(const CString& path) const
{
    const auto content = ReadWholeFile(path);
    return content && SetBinaryData(ImageType::PictureFile, *content);
}

ImageType R2DKLImage::GetImageType() const
{
    return field::Get(Record(), &Image::type);
}

bool R2DKLImage::IsStandardImageType() const
{
    const ImageType type = GetImageType();
    return type == ImageType::Picture32 || type == ImageType::Picture48 || type == ImageType::PictureFile ||
           type == ImageType::CompressedPictureFile;
}

ByteView R2DKLImage::GetPtrData() const
{
    const Image* image = Record();
    return image ? ByteView(image->data) : ByteView();
}

std::uint32_t R2DKLImage::GetOriginalSize() const
{
    return field::Get(Record(), &Image::originalSize);
}

CSize R2DKLImage::GetDimension() const
{
    return {field::Get(Record(), &Image::width), field::Get(Record(), &Image::height)};
}

void R2DKLImage::SetFileName(const CString& name) const
{
    field::Set(Record(), &Image::fileName, name);
}

CString R2DKLImage::GetFileName() const
{
    return field::Get(Record(), &Image::fileName);
}

void R2DKLImage::SetThemeFileName(const CString& name) const
{
    field::Set(Record(), &Image::themeFileName, name);
}

CString R2DKLImage::GetThemeFileName() const
{
    return field::Get(Record(), &Image::themeFileName);
}

int R2DKLImageList::GetCount() const
{
    return m_file ? static_cast<int>(FileRecord()->images.items.size()) : 0;
}

std::vector<R2DKLImage> R2DKLImageList::GetImages() const
{
    std::vector<R2DKLImage> images;
    for (int index = 0; index < GetCount(); ++index)
        images.emplace_back(m_file, FileRecord()->images.items[index].id);
    return images;
}

R2DKLImage R2DKLImageList::CreateNewImage() const
{
    const Image* image = m_file ? FileRecord()->images.Create() : nullptr;
    return image ? R2DKLImage(m_file, image->id) : R2DKLImage();
}

R2DKLImage R2DKLImageList::DublicateCheck(const R2DKLImage& image) const
{
    if (!image || image.GetPtrParentFile() != m_file)
        return image;
    R2VZObjImageList& images = FileRecord()->images;
    const Image* twin = images.DuplicateOf(*images.Find(image.GetImageID()));
    if (!twin)
        return image;
    const R2DKLImage existing(m_file, twin->id);
    FileRecord()->DeleteImage(image.GetImageID());
    return existing;
}

int R2DKLImageList::DeletePCOnlyImages() const
{
    return m_file ? FileRecord()->images.CountPCOnly() : 0;
}

R2DKLTemporaryImage::~R2DKLTemporaryImage()
{
    if (*this)
        FileRecord()->DeleteImage(GetImageID());
}
