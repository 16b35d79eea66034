#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "superposition/sizelimit.h"
#include "superposition/superposition.h"

// What the tests of the value set and of the programs built on it share.

// Runs an operation and returns the message of the Error it raised, or "".
inline std::string errorOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

// The conversion error's message for a token that is no integer.
inline std::string notAnInteger(const std::string& token)
{
    return "'" + token + "' ist kein g\xc3\xbcltiger Integerwert";
}

// The message of a set refusing to grow beyond the entries a count holds.
inline const std::string tooMany = "Die Wertemenge kann h\xc3\xb6" "chstens 2147483647 Werte aufnehmen";

// Lowers the value set's entry limit while it lives, so that a test reaches
// the limit without gigabytes of memory, and restores it afterwards.
class LoweredLimit {
public:
    explicit LoweredLimit(std::int64_t limit) : saved_(maxEntries) { maxEntries = limit; }
    ~LoweredLimit() { maxEntries = saved_; }
    LoweredLimit(const LoweredLimit&) = delete;
    LoweredLimit& operator=(const LoweredLimit&) = delete;

private:
    std::int64_t saved_;
};

// Makes a set hold exactly the given entries, repeats included, and then
// gives it the flag.
inline void fill(TSuperPosition& set, bool unique, const std::vector<std::int32_t>& values)
{
    set.setEindeutig(false);
    set.clear();
    for (std::int32_t v : values)
        set.add(v);
    set.setEindeutig(unique);
}

// In the texts of a table Q stands for a double quote, so that the rows read
// like the quoting rules they check.
inline std::string q(std::string text)
{
    for (char& c : text)
        if (c == 'Q')
            c = '"';
    return text;
}
