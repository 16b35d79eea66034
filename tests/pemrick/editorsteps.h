#pragma once

#include <optional>
#include <ostream>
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

// Text that the editor cannot read, of bad_tokens.tsv, which the same three
// tests take: each case starts from the set 1 2 3 4 5 6.
struct BadToken {
    std::string name;
    std::string button; // the control's name
    std::string input;  // typed into Edit1 first
    std::string message;
    std::string sortedAfterwards; // the set as it really is
};

inline std::vector<BadToken> readBadTokens(const std::string& path)
{
    std::vector<BadToken> cases;
    for (const std::vector<std::string>& fields : readTabFile(path, 5))
        cases.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
    return cases;
}

// A failing case shows itself by its name.
inline void PrintTo(const BadToken& c, std::ostream* out) { *out << c.name; }
