#pragma once

// Between the suite's bitmaps and fonts and Qt's.

#include "platform/ui/drawing/bitmap.h"
#include "platform/ui/drawing/font.h"
#include "platform/ui/qt/bridge.h"

#include <QFont>
#include <QImage>

// These share the bitmap's pixels and must not outlive it.
QImage QtViewOf(CBitmap& bitmap);
QImage QtViewOf(const CBitmap& bitmap);

CBitmap BitmapFromQt(const QImage& image);
QFont ToQt(const CFont& font);
