#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "superposition/textrules.h"
#include "tests/superposition/splittokens.h"

// A value set done the plain way, word for word as its rules say, for tests
// that compare the real set with it: a list, add appending unless a unique
// set holds the value already, the uniqueness pass feeding the entries back
// through add, sums formed pair by pair into a temporary set, a stable sort.
// Only the text rules are shared with the real set.
struct ReferenceSet {
    std::vector<std::int32_t> values;
    bool unique = true;
    // A unique set looks for the value among its entries; this hash set only
    // answers the same question sooner.
    std::unordered_set<std::int32_t> held;

    bool contains(std::int32_t value) const
    {
        return std::find(values.begin(), values.end(), value) != values.end();
    }
    void add(std::int32_t value)
    {
        if (unique && !held.insert(value).second)
            return;
        values.push_back(value);
    }
    void clear()
    {
        values.clear();
        held.clear();
    }
    void setEindeutig(bool on)
    {
        unique = on;
        const std::vector<std::int32_t> entries = values;
        clear();
        for (std::int32_t value : entries)
            add(value);
    }
    void addAll(const std::vector<std::int32_t>& other)
    {
        const std::vector<std::int32_t> entries = other;
        for (std::int32_t value : entries)
            add(value);
    }
    void plus(const std::vector<std::int32_t>& other)
    {
        if (values.empty() || other.empty())
            return;
        ReferenceSet sums;
        sums.unique = unique;
        for (std::int32_t a : values)
            for (std::int32_t b : other)
                sums.add(static_cast<std::int32_t>(static_cast<std::uint32_t>(a) +
                                                   static_cast<std::uint32_t>(b)));
        *this = std::move(sums);
    }
    // Adds the values of the text's tokens up to the first one that is no
    // integer, and answers that token, if there is one.
    std::optional<std::string> addValues(const std::string& text)
    {
        for (const std::string& token : splitTokens(text)) {
            std::int32_t value = 0;
            if (!tryReadInt32(token, value))
                return token;
            add(value);
        }
        return std::nullopt;
    }
    // Reads the text into a set with this set's flag, then forms the sums
    // with it, unless a token was no integer.
    std::optional<std::string> plusValues(const std::string& text)
    {
        ReferenceSet read;
        read.unique = unique;
        const std::optional<std::string> bad = read.addValues(text);
        if (!bad)
            plus(read.values);
        return bad;
    }
    void sort() { std::stable_sort(values.begin(), values.end()); }
    // The entries in decimal, one blank between two.
    std::string text() const
    {
        std::string form;
        for (std::int32_t value : values) {
            if (!form.empty())
                form += ' ';
            form += std::to_string(value);
        }
        return form;
    }
};
