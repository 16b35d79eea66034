#pragma once

#include <cstddef>

// The test program's global operator new counts every allocation and can be
// told to fail one of them, so that each allocation of an operation can be
// made to fail in turn.
namespace failingAllocator {

// Makes the `nth` allocation from now fail (1 is the next one); 0 fails none
// and keeps what failed() answers.
void failAt(std::size_t nth);
// True once the allocation chosen by failAt has failed.
bool failed();
// Allocations not yet released, over the whole program.
long live();

} // namespace failingAllocator
