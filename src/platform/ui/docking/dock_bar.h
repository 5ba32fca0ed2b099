#pragma once

#include "platform/ui/docking/control_bar.h"

// Holds the bars of one side of a frame in rows, or the one bar of a floating frame.
class CDockBar : public CWnd {
public:
    DockSide Side() const { return static_cast<DockSide>(GetDlgCtrlID()); }
    RowAxis Axis() const { return {!IsVertSide(Side())}; }

    // Row after row, with a null entry before and after each.
    const std::vector<CControlBar*>& Bars() const { return m_bars; }
    // The entry at that index begins a new row.
    void InsertRowBreak(std::size_t index);

    // Takes the bar from wherever it was. It joins the row under the point of the screen, or else gets a new one.
    void Insert(CControlBar& bar, std::optional<CPoint> screenPoint = {});
    void Remove(CControlBar& bar);
    // Asks the bars for their sizes and packs them; answers how thick the rows are together.
    int LayOutRows();

private:
    std::optional<std::size_t> PlaceInRow(CPoint screenPoint) const;

    std::vector<CControlBar*> m_bars{nullptr};
};
