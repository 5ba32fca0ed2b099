#pragma once

#include <algorithm>
#include <optional>
#include <ranges>

// Look-ups in the fixed tables of the registries.
namespace lookup {

// The position of the first row whose projection equals the value.
template <typename Table, typename Value, typename Projection = std::identity>
std::optional<int> IndexOf(const Table& table, const Value& value, Projection projection = {})
{
    const auto row = std::ranges::find(table, value, projection);
    return row != std::ranges::end(table) ? std::optional<int>(row - std::ranges::begin(table)) : std::nullopt;
}

template <typename Table>
std::optional<std::ranges::range_value_t<Table>> At(const Table& table, int index)
{
    return index >= 0 && index < std::ranges::ssize(table) ? std::optional(table[index]) : std::nullopt;
}

template <typename Table, typename Value>
bool Contains(const Table& table, const Value& value)
{
    return IndexOf(table, value).has_value();
}

} // namespace lookup
