#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/tabfile.h"

// The batch throw's cases of batch_cases.tsv, which the desktop's window
// test, the page's test and the Windows window test all take.
struct BatchCase {
    std::string count;                  // typed into Anzahl
    std::optional<std::int32_t> throws; // none where the text is no integer
    std::string error;                  // the box's text, or empty
};

inline std::vector<BatchCase> readBatchCases(const std::string& path)
{
    std::vector<BatchCase> cases;
    for (const std::vector<std::string>& fields : readTabFile(path, 3)) {
        const std::string& typed = fields[0]; // between double quotes
        cases.push_back({typed.size() >= 2 ? typed.substr(1, typed.size() - 2) : typed,
                         fields[1] == "-" ? std::nullopt : std::optional(std::int32_t(std::stol(fields[1]))),
                         fields[2] == "-" ? "" : fields[2]});
    }
    return cases;
}
