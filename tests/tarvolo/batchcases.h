#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The batch throw's cases of batch_cases.tsv, which the desktop's window
// test, the page's test and the Windows window test all take.
struct BatchCase {
    std::string count;                  // typed into Anzahl
    std::optional<std::int32_t> throws; // none where the text is no integer
    std::string error;                  // the box's text, or empty
};

inline std::vector<BatchCase> readBatchCases(const std::string& path)
{
    std::ifstream in(path);
    std::vector<BatchCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string field; std::getline(row, field, '\t');)
            fields.push_back(field);
        fields.resize(3);
        const std::string& typed = fields[0];
        cases.push_back({typed.size() >= 2 ? typed.substr(1, typed.size() - 2) : typed,
                         fields[1] == "-" ? std::nullopt : std::optional(std::int32_t(std::stol(fields[1]))),
                         fields[2] == "-" ? "" : fields[2]});
    }
    return cases;
}
