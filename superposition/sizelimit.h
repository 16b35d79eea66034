#pragma once

#include <cstdint>

// A value set counts its entries in a 32-bit signed integer, so it can hold at
// most 2147483647 of them.
inline constexpr std::int64_t maxEntriesAllowed = 2147483647;

// The limit that the value set enforces: maxEntriesAllowed, except in tests,
// which lower it to reach the limit without gigabytes of memory.
extern std::int64_t maxEntries;

// Fails with a SizeLimitError when a set would have to hold `wanted` entries.
void checkEntryCount(std::uint64_t wanted);
