#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "superposition/valueindex.h"

// The pairwise sums of two value lists, in the order of a loop over the first
// list with a loop over the second inside it. Sums wrap around in 32 bits.

// Every sum, n × m of them; the caller has checked that they fit a value set.
std::vector<std::int32_t> allPairSums(const std::int32_t* a, std::size_t n,
                                      const std::int32_t* b, std::size_t m);

// The first occurrence of every sum, in the order in which the sums first
// arise, into `out` and its index `index` (both replaced). Fails with a
// SizeLimitError when there are more than a value set can hold.
void distinctPairSums(const std::int32_t* a, std::size_t n, const std::int32_t* b,
                      std::size_t m, std::vector<std::int32_t>& out, ValueIndex& index);

// The two ways distinctPairSums works, with the same results. Streaming
// looks each sum up in the growing index; its memory follows the number of
// distinct sums. Partitioned first groups the sums by the part of the index
// they belong in, so that every lookup stays in the cache; it needs about
// twelve bytes per pair.
void distinctPairSumsStreaming(const std::int32_t* a, std::size_t n, const std::int32_t* b,
                               std::size_t m, std::vector<std::int32_t>& out, ValueIndex& index);
void distinctPairSumsPartitioned(const std::int32_t* a, std::size_t n, const std::int32_t* b,
                                 std::size_t m, std::vector<std::int32_t>& out, ValueIndex& index);
