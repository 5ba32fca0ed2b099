#pragma once

#include "platform/ui/geometry.h"

// The control ids of a frame's dock bars, as settings store them.
enum class DockSide { None = 0, Top = 59419, Left, Right, Bottom, Floating };

constexpr bool IsHorzSide(DockSide side)
{
    return side == DockSide::Top || side == DockSide::Bottom;
}

constexpr bool IsVertSide(DockSide side)
{
    return side == DockSide::Left || side == DockSide::Right;
}

namespace BarStyle {
constexpr unsigned kSizeDynamic = 0x0004;
constexpr unsigned kToolTips = 0x0010;
constexpr unsigned kFlyBy = 0x0020;
constexpr unsigned kBorderLeft = 0x0100;
constexpr unsigned kBorderTop = 0x0200;
constexpr unsigned kBorderRight = 0x0400;
constexpr unsigned kBorderBottom = 0x0800;
constexpr unsigned kBorderAny = 0x0F00;
constexpr unsigned kAlignLeft = 0x1000;
constexpr unsigned kAlignTop = 0x2000;
constexpr unsigned kAlignRight = 0x4000;
constexpr unsigned kAlignBottom = 0x8000;
constexpr unsigned kAlignAny = 0xF000;
// In the style that a bar is created with.
constexpr unsigned kVisible = 0x10000000;

constexpr unsigned AlignmentOf(DockSide side)
{
    if (IsVertSide(side))
        return side == DockSide::Left ? kAlignLeft : kAlignRight;
    return side == DockSide::Bottom ? kAlignBottom : kAlignTop;
}
} // namespace BarStyle

// What a frame wants to know when it asks a bar for its size.
namespace LayoutMode {
constexpr unsigned kStretch = 0x01;
constexpr unsigned kHorz = 0x02;
constexpr unsigned kMruWidth = 0x04; // the size it last floated with
constexpr unsigned kHorzDock = 0x08;
constexpr unsigned kVertDock = 0x10;
constexpr unsigned kLengthY = 0x20; // the length is a height
constexpr unsigned kCommit = 0x40;  // the user has settled on this width
} // namespace LayoutMode

// The length of a bar that stretches as far as it may.
constexpr int kEndlessBar = 32767;
// Neighbours in a row share their borders, and the first one's lies outside the dock bar.
constexpr int kBarOverlap = 2;

// The part of a window under a point.
enum class HitArea {
    Nowhere,
    Client,
    Caption,
    Left,
    Right,
    Top,
    TopLeft,
    TopRight,
    Bottom,
    BottomLeft,
    BottomRight,
    Close
};

constexpr bool MovesLeft(HitArea area)
{
    return area == HitArea::Left || area == HitArea::TopLeft || area == HitArea::BottomLeft;
}

constexpr bool MovesTop(HitArea area)
{
    return area == HitArea::Top || area == HitArea::TopLeft || area == HitArea::TopRight;
}

constexpr bool MovesSideways(HitArea area)
{
    return MovesLeft(area) || area == HitArea::Right || area == HitArea::TopRight || area == HitArea::BottomRight;
}

constexpr bool MovesUpright(HitArea area)
{
    return MovesTop(area) || area == HitArea::Bottom || area == HitArea::BottomLeft || area == HitArea::BottomRight;
}

// Measures along a row of bars, and across it.
struct RowAxis {
    bool horz = true;

    constexpr int Along(CSize size) const { return horz ? size.cx : size.cy; }
    constexpr int Across(CSize size) const { return horz ? size.cy : size.cx; }
    constexpr int Along(CPoint point) const { return horz ? point.x : point.y; }
    constexpr int Across(CPoint point) const { return horz ? point.y : point.x; }
    constexpr CSize Size(int along, int across) const { return horz ? CSize{along, across} : CSize{across, along}; }
    constexpr CPoint Point(int along, int across) const { return horz ? CPoint{along, across} : CPoint{across, along}; }
};
