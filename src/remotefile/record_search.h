#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// Searches in vectors of records that have an `id`. A pointer that they answer is good until the vector changes.

template <typename Records>
auto* ElementAt(Records& records, int index)
{
    return index >= 0 && std::cmp_less(index, records.size()) ? &records[index] : nullptr;
}

template <typename Records, typename Predicate>
auto* FindRecord(Records& records, Predicate matches)
{
    const auto found = std::ranges::find_if(records, matches);
    return found != records.end() ? &*found : nullptr;
}

template <typename Records>
auto* FindById(Records& records, int id)
{
    return FindRecord(records, [id](const auto& record) { return record.id == id; });
}

// -1 when there is no such record.
template <typename Records>
int IndexOfId(const Records& records, int id)
{
    const auto* record = FindById(records, id);
    return record ? static_cast<int>(record - records.data()) : -1;
}

template <typename Records>
bool EraseAt(Records& records, int index)
{
    if (!ElementAt(records, index))
        return false;
    records.erase(records.begin() + index);
    return true;
}

template <typename Records>
bool EraseById(Records& records, int id)
{
    return EraseAt(records, IndexOfId(records, id));
}

template <typename Records>
std::optional<int> LowestFreeId(const Records& records, int first, int last)
{
    // Among one more id than there are records, one is free.
    std::vector<bool> taken(records.size() + 1);
    for (const auto& record : records) {
        if (record.id >= first && std::cmp_less(record.id - first, taken.size()))
            taken[record.id - first] = true;
    }
    const int id = first + static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    return id <= last ? std::optional(id) : std::nullopt;
}

// Fills the caller's handle only when something was found.
template <typename Handle>
bool BindFound(Handle& handle, const Handle& found)
{
    if (found.IsValid())
        handle = found;
    return found.IsValid();
}

// The handle when its object exists, else an unbound one.
template <typename Handle>
Handle IfExisting(const Handle& handle)
{
    return handle ? handle : Handle();
}
