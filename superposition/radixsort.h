#pragma once

#include <cstdint>
#include <vector>

// Sorts ascending by signed value. Needs a second buffer as large as the list:
// throws std::bad_alloc before touching the list when there is no room.
void radixSort(std::vector<std::int32_t>& values);
