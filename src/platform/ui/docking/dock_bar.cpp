#include "platform/ui/docking/dock_bar.h"

namespace {

// A drop this close to a row's border does not join the row.
constexpr int kRowMargin = 8;

} // namespace

void CDockBar::InsertRowBreak(std::size_t index)
{
    if (m_bars[index] && m_bars[index - 1])
        m_bars.insert(m_bars.begin() + index, nullptr);
}

std::optional<std::size_t> CDockBar::PlaceInRow(CPoint screenPoint) const
{
    const RowAxis axis = Axis();
    std::optional<std::size_t> place;
    for (std::size_t i = 0; i < m_bars.size(); ++i) {
        if (!m_bars[i] || !m_bars[i]->IsShown())
            continue;
        const CRect rect = m_bars[i]->GetWindowRect();
        const CPoint fromMiddle = screenPoint - rect.CenterPoint();
        if (std::abs(axis.Across(fromMiddle)) > axis.Across(rect.Size()) / 2 - kRowMargin)
            continue;
        if (axis.Along(fromMiddle) < 0)
            return i;
        place = i + 1;
    }
    return place;
}

void CDockBar::Insert(CControlBar& bar, std::optional<CPoint> screenPoint)
{
    if (bar.m_dockBar)
        bar.m_dockBar->Remove(bar);
    if (const auto place = screenPoint ? PlaceInRow(*screenPoint) : std::nullopt) {
        m_bars.insert(m_bars.begin() + *place, &bar);
    } else {
        const bool first = screenPoint && Axis().Across(*screenPoint - GetWindowRect().CenterPoint()) < 0;
        m_bars.insert(first ? m_bars.begin() + 1 : m_bars.end(), {&bar, nullptr});
    }
    bar.m_dockBar = this;
    bar.SetParent(*this);
}

void CDockBar::Remove(CControlBar& bar)
{
    bar.m_dockBar = nullptr;
    std::erase(m_bars, &bar);
    const auto bothBreaks = [](const CControlBar* a, const CControlBar* b) { return !a && !b; };
    m_bars.erase(std::unique(m_bars.begin(), m_bars.end(), bothBreaks), m_bars.end());
}

int CDockBar::LayOutRows()
{
    const RowAxis axis = Axis();
    const unsigned mode = axis.horz ? LayoutMode::kHorz | LayoutMode::kHorzDock : LayoutMode::kVertDock;
    // A bar's answer may break its row or resize its neighbours, so nothing is placed before all have answered.
    for (std::size_t i = 0; i < m_bars.size(); ++i)
        if (m_bars[i] && m_bars[i]->IsShown())
            m_bars[i]->CalcDynamicLayout(-1, mode);

    int along = 0;
    int rowStart = 0;
    int rowEnd = 0;
    for (CControlBar* const bar : m_bars) {
        if (!bar) {
            along = 0;
            rowStart = rowEnd;
        } else if (bar->IsShown()) {
            const CSize size = bar->CalcDynamicLayout(0, mode);
            bar->MoveWindow(CRect::At(axis.Point(along - kBarOverlap, rowStart), size));
            bar->OnPlaced(false);
            along += axis.Along(size) - kBarOverlap;
            rowEnd = std::max(rowEnd, rowStart + axis.Across(size));
        }
    }
    return rowEnd;
}
