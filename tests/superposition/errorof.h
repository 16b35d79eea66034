#pragma once

#include <functional>
#include <string>

#include "core/errors.h"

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
