#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The text form of a value list: every entry in decimal, one blank between two.
std::string writeValues(const std::int32_t* values, std::size_t n);
