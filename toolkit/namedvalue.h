#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A value that a description names by a bare word (clBtnFace, both), and the
// table of such words for a property, searched both ways.
template <typename Value>
struct NamedValue {
    const char* name;
    Value value;
};

// The word for value in the table; empty where the table has none.
template <typename Value, std::size_t N>
std::string nameOf(const NamedValue<Value> (&table)[N], Value value)
{
    for (const NamedValue<Value>& entry : table)
        if (entry.value == value)
            return entry.name;
    return {};
}

// The value the word names in the table, or null.
template <typename Value, std::size_t N>
const Value* valueNamed(const NamedValue<Value> (&table)[N], std::string_view name)
{
    for (const NamedValue<Value>& entry : table)
        if (name == entry.name)
            return &entry.value;
    return nullptr;
}
