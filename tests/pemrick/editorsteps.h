#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The editor's steps of editor_steps.tsv, which the desktop's window test,
// the page's test and the Windows window test all take.
struct EditorStep {
    std::string action; // a control's name, or "Space " and the control's
    std::optional<std::string> input; // typed into Edit1 first
    std::string count;
    std::string contents;
    bool unique = false;
};

inline std::vector<EditorStep> readEditorSteps(const std::string& path)
{
    std::ifstream in(path);
    std::vector<EditorStep> steps;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string field; std::getline(row, field, '\t');)
            fields.push_back(field);
        fields.resize(5);
        steps.push_back({fields[0], fields[1] == "-" ? std::nullopt : std::optional(fields[1]), fields[2],
                         fields[3], fields[4] == "true"});
    }
    return steps;
}
