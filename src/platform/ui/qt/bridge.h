#pragma once

// Between the suite's values and Qt's. Only the platform layer, tests and tools include this.

#include "platform/cstring.h"
#include "platform/ui/geometry.h"

#include <QColor>
#include <QRect>
#include <QString>

// Starts Qt unless it is running; it then lives until the process ends. Without a display it draws off screen.
void EnsureQtApplication();

QString ToQt(const CString& text);
CString TextFromQt(const QString& text);
CString PathFromQt(const QString& path);

inline QColor ToQColor(COLORREF color)
{
    return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

inline QPoint ToQt(CPoint point)
{
    return {point.x, point.y};
}

inline QSize ToQt(CSize size)
{
    return {size.cx, size.cy};
}

inline QRect ToQt(const CRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

inline CPoint FromQt(QPoint point)
{
    return {point.x(), point.y()};
}

inline CSize FromQt(QSize size)
{
    return {size.width(), size.height()};
}

inline CRect FromQt(const QRect& rect)
{
    return CRect::At(FromQt(rect.topLeft()), FromQt(rect.size()));
}
