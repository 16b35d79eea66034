#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Large lists are faster with the processor's large memory pages: each first
// touch of a small page costs a trap into the kernel, and a list of ten
// million entries spans ten thousand of them.

// Asks the system to back the buffer with large pages where it can. Only a
// hint, and only worth giving before the buffer is first written.
void adviseLargePages(void* data, std::size_t bytes) noexcept;

// Moves the entries into a new buffer with room for `capacity` of them,
// advised before the move writes it. Throws std::bad_alloc and then leaves the
// list as it was.
void reserveFresh(std::vector<std::int32_t>& list, std::size_t capacity);
