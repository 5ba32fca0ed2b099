#include "toolkit/ui/bars/row_layout.h"

#include "platform/ui/docking/dock_types.h"

#include <cstdlib>
#include <vector>

namespace {

// Deals pixels out in turn; answers what is left when no bar can take more.
int Deal(const std::vector<RowBar*>& bars, int delta)
{
    const int step = delta > 0 ? 1 : -1;
    while (delta != 0) {
        std::vector<RowBar*> takers = bars;
        std::erase_if(takers,
                      [=](const RowBar* bar) { return bar->keepSize || (step < 0 && bar->length <= bar->minLength); });
        if (takers.empty())
            break;

        // As many whole rounds at once as every taker can bear.
        int rounds = std::max(1, std::abs(delta) / static_cast<int>(takers.size()));
        for (const RowBar* bar : takers)
            rounds = step < 0 ? std::min(rounds, bar->length - bar->minLength) : rounds;
        for (RowBar* bar : takers) {
            const int share = delta == 0 ? 0 : step * rounds;
            bar->length += share;
            delta -= share;
        }
    }
    return delta;
}

void Share(std::span<RowBar> row, int total)
{
    std::vector<RowBar*> sizing;
    int delta = total;
    int widest = 0;
    for (RowBar& bar : row) {
        delta -= bar.length - kBarOverlap;
        if (bar.sizing) {
            sizing.push_back(&bar);
            widest = std::max(widest, bar.width);
        }
    }
    for (RowBar* bar : sizing)
        bar->width = widest;
    if (delta == 0)
        return;

    // Bars that want to keep their size give only what the others cannot.
    delta = Deal(sizing, delta);
    for (RowBar* bar : sizing)
        bar->keepSize = false;
    Deal(sizing, delta);
}

} // namespace

RowNegotiation NegotiateRow(std::span<RowBar> row, std::size_t self, int total)
{
    int needed = kBarOverlap;
    for (std::size_t i = 0; i < row.size(); ++i) {
        needed += (row[i].sizing ? row[i].minLength : row[i].length) - kBarOverlap;
        if (needed <= total)
            continue;
        if (i < self)
            return {false, i + 1};
        if (i == self) {
            row[i].length = row[i].minLength;
            return {};
        }
        Share(row.first(i), total);
        return {true, i};
    }
    Share(row, total);
    return {};
}

DragRange BorderRange(std::span<const RowBar> row, std::size_t border)
{
    DragRange range;
    for (std::size_t i = 0; i < row.size(); ++i)
        (i < border ? range.back : range.forth) += std::max(row[i].length - row[i].minLength, 0);
    return range;
}

void MoveBorder(std::span<RowBar> row, std::size_t border, int delta)
{
    if (border == 0 || border >= row.size())
        return;
    const int step = delta > 0 ? 1 : -1;
    const int growing = static_cast<int>(border) - (delta > 0 ? 1 : 0);
    int wanted = std::abs(delta);
    for (int i = growing + step; i >= 0 && i < std::ssize(row); i += step) {
        const int given = std::clamp(row[i].length - row[i].minLength, 0, wanted);
        row[i].length -= given;
        row[growing].length += given;
        wanted -= given;
    }
}

int SpareWidth(std::span<const RowBar> row, std::size_t self)
{
    return std::max(row[self].width - std::ranges::max(row, {}, &RowBar::minWidth).minWidth, 0);
}
