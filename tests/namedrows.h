#pragma once

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

// The rows of a table test are value-parameterised tests. Each row names
// itself in a few words, which become its test name in CamelCase: a run then
// reports every failing row by name, and --gtest_filter='*/TheName' runs one
// row alone.
inline std::string rowName(std::string_view words)
{
    std::string name;
    bool startsWord = true;
    for (char c : words) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit) {
            startsWord = true;
            continue;
        }
        name += startsWord && c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        startsWord = false;
    }
    return name;
}

// Every row of a table starts with its name. The constructor lets a row's
// braces hold the name as their first item, brace elision or not.
struct NamedRow {
    NamedRow(const char* words) : name(words) {}
    const char* name;
};

// GoogleTest shows a failing row's parameter by its name, not as raw bytes.
template <typename Row>
    requires std::derived_from<Row, NamedRow>
std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P: the row's own name.
// GoogleTest refuses two rows of one table with the same name.
struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return rowName(info.param.name);
    }
};
