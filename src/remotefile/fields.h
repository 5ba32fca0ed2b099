#pragma once

#include "platform/bytes.h"

#include <algorithm>
#include <limits>
#include <type_traits>

// Access to a field of a record that may be missing, which is what most operations of a handle come down to.
namespace field {

template <typename Record, typename Owner, typename Field>
Field Get(const Record* record, Field Owner::*member, std::type_identity_t<Field> missing = {})
{
    return record ? record->*member : missing;
}

template <typename Record, typename Owner, typename Field>
int GetOrMinusOne(const Record* record, Field Owner::*member)
{
    return record ? record->*member : -1;
}

// A number keeps the low bits that the field holds.
template <typename Record, typename Owner, typename Field, typename Value>
bool Set(Record* record, Field Owner::*member, const Value& value)
{
    if (record)
        record->*member = static_cast<Field>(value);
    return record != nullptr;
}

template <typename Record, typename Owner, typename Field>
bool SetSaturated(Record* record, Field Owner::*member, long long value)
{
    return Set(record, member, SaturatedCast<Field>(value));
}

template <typename Field>
Field WithBits(Field flags, unsigned mask, bool on)
{
    return static_cast<Field>(on ? flags | mask : flags & ~mask);
}

template <typename Record, typename Owner, typename Field>
bool HasBits(const Record* record, Field Owner::*member, unsigned mask)
{
    return (Get(record, member) & mask) != 0;
}

template <typename Record, typename Owner, typename Field>
bool SetBits(Record* record, Field Owner::*member, unsigned mask, bool on)
{
    return Set(record, member, WithBits(Get(record, member), mask, on));
}

} // namespace field
