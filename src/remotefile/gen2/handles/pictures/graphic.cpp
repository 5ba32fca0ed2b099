#include "remotefile/gen2/handles/pictures/graphic.h"

#include "remotefile/gen2/handles/connector.h"

using Graphic = R2VZObjBtnGraphic;

R2VZObjBtnGraphic* R2DKLBtnGraphic::Record() const
{
    return R2DKLConnector::GetPtrVZObjBtnGraphic(GetParentButton(), m_index);
}

bool R2DKLBtnGraphic::IsHasImage() const
{
    return field::Get(Record(), &Graphic::imageId) != 0;
}

R2DKLImage R2DKLBtnGraphic::AddImage_x() const
{
    if (!Record() || IsHasImage())
        return {};
    const R2DKLImage image = m_file->GetImageList().CreateNewImage();
    SetImage(image);
    return image;
}

bool R2DKLBtnGraphic::SetImage(const R2DKLImage& image) const
{
    return image && !IsHasImage() && field::Set(Record(), &Graphic::imageId, image.GetImageID());
}

R2DKLImage R2DKLBtnGraphic::GetImage(bool create) const
{
    if (IsHasImage())
        return IfExisting(R2DKLImage(m_file, Record()->imageId));
    return create ? AddImage_x() : R2DKLImage();
}

void R2DKLBtnGraphic::DeleteImage() const
{
    if (GetImage(false))
        FileRecord()->DeleteImage(std::exchange(Record()->imageId, 0));
}

bool R2DKLBtnGraphic::GetAttrHideImageOnRemote() const
{
    return field::HasBits(Record(), &Graphic::flags, Graphic::kImageHiddenOnRemote);
}

bool R2DKLBtnGraphic::GetAttrBackgroundImage() const
{
    return field::HasBits(Record(), &Graphic::flags, Graphic::kBackgroundImage);
}

void R2DKLBtnGraphic::SetAttrBackgroundImage(bool on) const
{
    field::SetBits(Record(), &Graphic::flags, Graphic::kBackgroundImage | Graphic::kImageHiddenOnRemote, on);
}

CString R2DKLBtnGraphic::GetText() const
{
    return field::Get(Record(), &Graphic::text);
}

void R2DKLBtnGraphic::SetText(const CString& text) const
{
    field::Set(Record(), &Graphic::text, text);
}

int R2DKLBtnGraphic::GetTextType() const
{
    return field::Get(Record(), &Graphic::textType);
}

void R2DKLBtnGraphic::SetTextType(int type) const
{
    field::Set(Record(), &Graphic::textType, type);
}

COLORREF R2DKLBtnGraphic::GetTextColor() const
{
    const auto [red, green, blue] = field::Get(Record(), &Graphic::textColor, {128, 128, 128});
    return RGB(red, green, blue);
}

void R2DKLBtnGraphic::SetTextColor(COLORREF color) const
{
    field::Set(Record(), &Graphic::textColor, std::array{GetRValue(color), GetGValue(color), GetBValue(color)});
}

CPoint R2DKLBtnGraphic::GetTextPosition() const
{
    return {field::Get(Record(), &Graphic::textX), field::Get(Record(), &Graphic::textY)};
}

void R2DKLBtnGraphic::SetTextPosition(CPoint position) const
{
    field::Set(Record(), &Graphic::textX, position.x);
    field::Set(Record(), &Graphic::textY, position.y);
}

int R2DKLBtnGraphic::GetFontID() const
{
    return field::Get(Record(), &Graphic::fontId);
}

void R2DKLBtnGraphic::SetFontID(int id) const
{
    field::Set(Record(), &Graphic::fontId, id);
}

R2DKLBtnGraphic::TextAlign R2DKLBtnGraphic::GetTextAlign() const
{
    return {field::Get(Record(), &Graphic::horizontalAlign), field::Get(Record(), &Graphic::verticalAlign)};
}

void R2DKLBtnGraphic::SetTextAlign(int horizontal, int vertical) const
{
    field::Set(Record(), &Graphic::horizontalAlign, horizontal);
    field::Set(Record(), &Graphic::verticalAlign, vertical);
}

bool R2DKLBtnGraphic::GetTextHide() const
{
    return field::HasBits(Record(), &Graphic::flags, Graphic::kTextHidden);
}

void R2DKLBtnGraphic::SetTextHide(bool hide) const
{
    field::SetBits(Record(), &Graphic::flags, Graphic::kTextHidden, hide);
}

bool R2DKLBtnGraphic::GetAttrShadow() const
{
    return field::HasBits(Record(), &Graphic::textEffects, Graphic::kShadow);
}

void R2DKLBtnGraphic::SetAttrShadow(bool on) const
{
    field::SetBits(Record(), &Graphic::textEffects, Graphic::kShadow, on);
}

bool R2DKLBtnGraphic::CopyTextTo(const R2DKLBtnGraphic& other) const
{
    Graphic* target = other.Record();
    if (!Record() || !target)
        return false;
    Graphic copy = *Record();
    copy.flags = field::WithBits(target->flags, Graphic::kTextHidden, GetTextHide());
    copy.imageId = target->imageId;
    copy.imagePosition = target->imagePosition;
    *target = std::move(copy);
    return true;
}
