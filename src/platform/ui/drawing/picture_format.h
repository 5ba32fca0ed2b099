#pragma once

#include "platform/ui/drawing/bitmap.h"

enum class PictureFormat { Bmp = 1, Gif = 2, Jpeg = 3, Png = 4 };

// The bytes of a picture file; nothing for an empty bitmap.
std::optional<Bytes> EncodePicture(const CBitmap& bitmap, PictureFormat format);
