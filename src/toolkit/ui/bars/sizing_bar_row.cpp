// The sizing bar among its neighbours: negotiating the row, and tracking an edge.

#include "platform/ui/docking/frame_wnd.h"
#include "platform/ui/screen.h"
#include "toolkit/ui/bars/sizing_bar.h"

#include <utility>

// Null entries part the rows, so the walk goes both ways from this bar until it meets one. The bar
// must be in the dock bar's list, and the list must have a null at each end, as no bounds are
// checked. In {null, A, B, null}, B gives first 1 and last 2.
CTLSizingControlBar::RowInfo CTLSizingControlBar::GetRowInfo() const
{
    const std::vector<CControlBar*>& entries = GetDockBar()->Bars();
    const std::size_t self = IndexIn(entries);
    RowInfo row{self, self, self};
    while (entries[row.first - 1])
        --row.first;
    while (entries[row.last + 1])
        ++row.last;
    return row;
}

// Hidden bars are left out, so an index into this list is not an index into the dock bar's own.
std::vector<CControlBar*> CTLSizingControlBar::VisibleRow() const
{
    const RowInfo info = GetRowInfo();
    const auto entries = GetDockBar()->Bars().begin();
    std::vector<CControlBar*> row(entries + info.first, entries + info.last + 1);
    std::erase_if(row, [](const CControlBar* bar) { return !bar->IsShown(); });
    return row;
}

std::vector<CTLSizingControlBar*> CTLSizingControlBar::GetRowSizingBars() const
{
    std::vector<CTLSizingControlBar*> bars;
    for (CControlBar* const bar : VisibleRow())
        if (auto* const sizing = dynamic_cast<CTLSizingControlBar*>(bar))
            bars.push_back(sizing);
    return bars;
}

// Gives one entry for each bar, in the same order, which Resize relies on. A bar that is not a
// sizing bar has its fixed layout as both size and minimum, so it has nothing to give up.
std::vector<RowBar> CTLSizingControlBar::Measure(const auto& bars, RowAxis axis)
{
    std::vector<RowBar> row;
    for (CControlBar* const bar : bars) {
        auto* const sizing = dynamic_cast<CTLSizingControlBar*>(bar);
        const CSize size = sizing ? sizing->Docked(axis).Raised() : bar->CalcFixedLayout(false, axis.horz);
        const CSize minimum = sizing ? sizing->Docked(axis).minimum : size;
        row.push_back({axis.Along(size), axis.Along(minimum), axis.Across(size), axis.Across(minimum),
                       sizing != nullptr, sizing && sizing->m_keepSize});
    }
    return row;
}

// The bars must be the list that the row was measured from, index for index. Only the stored
// docked sizes change here; the windows move at a later layout, and the figures of other kinds of
// bar are dropped.
void CTLSizingControlBar::Resize(const auto& bars, std::span<const RowBar> row, RowAxis axis)
{
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (auto* const sizing = dynamic_cast<CTLSizingControlBar*>(bars[i])) {
            sizing->Docked(axis).size = axis.Size(row[i].length, row[i].width);
            sizing->m_keepSize = row[i].keepSize;
        }
    }
}

bool CTLSizingControlBar::NegotiateSpace(int lengthTotal, bool horz)
{
    const std::vector<CControlBar*> bars = VisibleRow();
    std::vector<RowBar> row = Measure(bars, {horz});
    const auto [settled, breakBefore] = NegotiateRow(row, IndexIn(bars), lengthTotal);
    Resize(bars, row, {horz});
    if (breakBefore && *breakBefore < bars.size()) {
        const std::vector<CControlBar*>& entries = GetDockBar()->Bars();
        // The break is given as an index among the visible bars, so the bar is looked up again in
        // the full list. In {null, A, hidden, B, null}, B is 1 among the visible bars but 3 here.
        GetDockBar()->InsertRowBreak(std::ranges::find(entries, bars[*breakBefore]) - entries.begin());
    }
    return settled;
}

CSize CTLSizingControlBar::CalcFixedLayout(bool stretch, bool horz)
{
    const RowAxis axis{horz};
    if (stretch)
        return axis.Size(kEndlessBar, axis.Across(Docked(axis).size));

    // The flag is used up even when a later test fails. The first sizing bar negotiates for the
    // whole row. The tests for shown and docked come first because the row is looked up in the
    // dock bar, and a shown bar is in its own row, so front() has an element.
    if (std::exchange(m_parentSizing, false) && IsShown() && !IsFloating() && GetRowSizingBars().front() == this) {
        const int total = axis.Along(GetDockBar()->GetClientRect().Size()) + (horz ? kBarOverlap : -kBarOverlap);
        // A break before this bar leaves it a new row to negotiate.
        while (!NegotiateSpace(total, horz))
            continue;
        AlignControlBars();
    }
    return Docked(axis).Raised();
}

void CTLSizingControlBar::AlignControlBars()
{
    const RowAxis axis = GetDockBar()->Axis();
    const std::vector<CControlBar*> bars = VisibleRow();
    const std::vector<RowBar> row = Measure(bars, axis);
    // Each bar overlaps the one before it. If the overlap were 2, bars of length 100 and 80 would
    // start at -2 and 96.
    int position = -kBarOverlap;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const CPoint corner = bars[i]->GetPlacement().TopLeft();
        // Only a bar out of place is moved, so a row that is already aligned asks for no further
        // layout.
        if (axis.Along(corner) != position) {
            bars[i]->MoveWindow(
                CRect::At(axis.Point(position, axis.Across(corner)), axis.Size(row[i].length, row[i].width)));
            GetDockingFrame()->DelayRecalcLayout();
        }
        position += row[i].length - kBarOverlap;
    }
}

void CTLSizingControlBar::StartTracking(HitArea edge, CPoint screenPoint)
{
    const std::optional<CRect> edgeRect = GetEdgeRect(GetWindowRect(), edge);
    if (IsFloating() || !edgeRect)
        return;
    SetCapture();
    m_trackedEdge = edge;

    const RowAxis axis = GetDockBar()->Axis();
    const auto bars = GetRowSizingBars();
    const std::vector<RowBar> row = Measure(bars, axis);
    // Border n lies before bar n. For the bar at index 1, the leading edge is border 1 and the
    // trailing edge border 2.
    DragRange range = BorderRange(row, IndexIn(bars) + (IsLeadingEdgeTracked() ? 0 : 1));
    if (!IsSideTracking()) {
        const int shrink = SpareWidth(row, IndexIn(bars));
        const int grow = std::max(axis.Across(GetDockingFrame()->GetRemainingRect().Size()) - kBarOverlap, 0);
        // Moving the leading edge back widens the row, so the two limits change places. With grow
        // 50 and shrink 20, a leading edge may go 50 back and 20 forth.
        range = IsLeadingEdgeTracked() ? DragRange{grow, shrink} : DragRange{shrink, grow};
    }

    const RowAxis drag{MovesSideways(edge)};
    const int position = drag.Along(screenPoint);
    // The fourth value is how far from the edge's centre the press landed, so that the tracker
    // follows the edge and not the pointer: pressed at 103 on an edge centred at 100, it is 3.
    m_track = Track{position - range.back, position + range.forth, position,
                    position - drag.Along(edgeRect->CenterPoint()), Desktop::Get().ShowsContentWhileDragging()};
    OnTrackInvertTracker();
}

void CTLSizingControlBar::OnTrackUpdateSize(CPoint screenPoint)
{
    const int position =
        std::clamp(RowAxis{MovesSideways(m_trackedEdge)}.Along(screenPoint), m_track->minimum, m_track->maximum);
    // Measured from the last step, not from the start of the drag, because the stored sizes
    // already include the earlier steps. With the maximum at 320 and the position at 318, a
    // pointer at 400 gives 2, and after that 0.
    const int delta = position - m_track->position;
    if (delta == 0)
        return;
    // Inverts the line at its old position, and the call after Resize does so at the new one, so
    // the change to m_track has to stay between the two.
    OnTrackInvertTracker();
    m_track->position = position;

    const RowAxis axis = GetDockBar()->Axis();
    const auto bars = GetRowSizingBars();
    std::vector<RowBar> row = Measure(bars, axis);
    if (IsSideTracking()) {
        MoveBorder(row, IndexIn(bars) + (IsLeadingEdgeTracked() ? 0 : 1), delta);
    } else {
        // The whole row shares one width. From 200, a delta of 5 gives 195 at a leading edge and
        // 205 at a trailing one.
        const int width = row[IndexIn(bars)].width + (IsLeadingEdgeTracked() ? -delta : delta);
        for (RowBar& bar : row)
            bar.width = width;
    }
    Resize(bars, row, axis);

    OnTrackInvertTracker();
    if (m_track->live)
        GetDockingFrame()->DelayRecalcLayout();
}

void CTLSizingControlBar::StopTracking()
{
    // The track is cleared before the capture is released, so a second call, even one made during
    // the release, stops here.
    if (!std::exchange(m_track, std::nullopt) || !GetDockingFrame())
        return;
    ReleaseCapture();
    GetDockingFrame()->HideTracker();
    GetDockingFrame()->DelayRecalcLayout();
}

void CTLSizingControlBar::OnTrackInvertTracker()
{
    if (m_track->live)
        return;
    CRect tracker = GetEdgeRect(GetWindowRect(), m_trackedEdge).value_or(CRect());
    // A drag across the row resizes all its sizing bars, so the line runs the length of the dock
    // bar and not just of this one.
    if (!IsSideTracking()) {
        const CRect row = GetDockBar()->GetWindowRect().Inflated(-1, -1);
        tracker = IsHorzDocked() ? CRect{row.left, tracker.top, row.right, tracker.bottom}
                                 : CRect{tracker.left, row.top, tracker.right, row.bottom};
    }
    const RowAxis drag{MovesSideways(m_trackedEdge)};
    // The shift is counted from where the edge is now, as the window stays put during such a drag:
    // position 130, offset 3 and centre 100 give 27.
    const int shift = m_track->position - m_track->edgeOffset - drag.Along(tracker.CenterPoint());
    GetDockingFrame()->InvertTracker(tracker.Offset(drag.Point(shift, 0)));
}
