#pragma once

// How the sizing bars of one row share its length. Plain arithmetic, without windows.

#include <optional>
#include <span>

// A visible bar of a row. Length is along the row, width across it.
struct RowBar {
    int length = 0;
    int minLength = 0;
    int width = 0;
    int minWidth = 0;
    bool sizing = true; // any other kind of bar keeps its size
    bool keepSize = false;
};

struct RowNegotiation {
    bool settled = true;
    // The bar with which a new row must begin.
    std::optional<std::size_t> breakBefore;
};

// Fits the row to the total length, on behalf of the bar at `self`.
RowNegotiation NegotiateRow(std::span<RowBar> row, std::size_t self, int total);

// How far something may be dragged, each way, from where it is.
struct DragRange {
    int back = 0;
    int forth = 0;

    friend bool operator==(DragRange, DragRange) = default;
};

// These take sizing bars only. The border lies before the bar of that index.
DragRange BorderRange(std::span<const RowBar> row, std::size_t border);
// The bar that the border leaves grows; those it moves toward give way, the nearest first.
void MoveBorder(std::span<RowBar> row, std::size_t border, int delta);
// How much thinner the row can get.
int SpareWidth(std::span<const RowBar> row, std::size_t self);
