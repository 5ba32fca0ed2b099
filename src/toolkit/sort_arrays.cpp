#include "toolkit/sort_arrays.h"

namespace {

template <typename Array>
void SwapNeighboursUntilSorted(Array& array)
{
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int index = 0; index + 1 < std::ssize(array); ++index)
            swapped |= array.CompareAndSwap(index);
    }
}

} // namespace

void TLSortableDWordArray::Sort()
{
    SwapNeighboursUntilSorted(*this);
}

bool TLSortableDWordArray::CompareAndSwap(int index)
{
    if (at(index) <= at(index + 1))
        return false;
    std::swap(at(index), at(index + 1));
    return true;
}

void TLSortStringArray::Sort()
{
    SwapNeighboursUntilSorted(*this);
}

bool TLSortStringArray::CompareAndSwap(int index)
{
    if (CompareNoCase(at(index), at(index + 1)) <= 0)
        return false;
    std::swap(at(index), at(index + 1));
    return true;
}
