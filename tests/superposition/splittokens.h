#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "superposition/textrules.h"

// The tokens of a text, as the value set reads them one by one: the tests
// compare whole lists of them.
inline std::vector<std::string> splitTokens(std::string_view text)
{
    std::vector<std::string> tokens;
    TokenSplitter splitter(text);
    while (splitter.next())
        tokens.emplace_back(splitter.token());
    return tokens;
}
