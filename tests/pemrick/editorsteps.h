#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/tabfile.h"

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
    std::vector<EditorStep> steps;
    for (const std::vector<std::string>& fields : readTabFile(path, 5))
        steps.push_back({fields[0], fields[1] == "-" ? std::nullopt : std::optional(fields[1]), fields[2],
                         fields[3], fields[4] == "true"});
    return steps;
}
