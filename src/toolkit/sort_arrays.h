#pragma once

#include "platform/cstring.h"

#include <cstdint>

// Arrays that sort themselves, ascending and stable. CompareAndSwap puts the pair at the index in order and answers
// whether it had to swap; it throws std::out_of_range where there is no such pair.

class TLSortableDWordArray : public std::vector<std::uint32_t> {
public:
    using vector::vector;
    virtual ~TLSortableDWordArray() = default;

    void Sort();
    // Override it to sort by another key.
    virtual bool CompareAndSwap(int index);
};

// Without regard to case.
class TLSortStringArray : public CStringArray {
public:
    using CStringArray::CStringArray;

    void Sort();
    bool CompareAndSwap(int index);
};
