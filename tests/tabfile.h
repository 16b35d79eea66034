#pragma once

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The rows of a table file that several window tests share (one row a line,
// its fields apart by tabs; empty lines and lines that begin with "#" left out),
// each filled up to `fields` fields with empty ones.
inline std::vector<std::vector<std::string>> readTabFile(const std::string& path, std::size_t fields)
{
    std::ifstream in(path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> row;
        std::istringstream stream(line);
        for (std::string field; std::getline(stream, field, '\t');)
            row.push_back(field);
        row.resize(fields);
        rows.push_back(std::move(row));
    }
    return rows;
}
