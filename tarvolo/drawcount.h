#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Counting many draws of the program's generator at once. Each function makes
// exactly the draws that `draws` calls of drawIndex(size) would make from
// seed, leaves seed where those calls would leave it, and reports only how
// often each index (or each bin of indexes) came up, never in which order.

// How often each index from 0 to size - 1 was drawn. Any size from 1 up.
std::vector<std::uint32_t> countDrawsPerIndex(std::uint32_t& seed, std::uint32_t size,
                                              std::uint32_t draws);

// How often an index of each bin was drawn; binOfIndex[i] (0 to 15) is the bin
// of index i, and the size is binOfIndex.size(), 1 to 256. This is the fast
// case: on processors with AVX-512 it counts 64 draws side by side.
std::array<std::uint64_t, 16> countDrawsPerBin(std::uint32_t& seed,
                                               std::span<const std::uint8_t> binOfIndex,
                                               std::uint32_t draws);

// The same count without the vector unit, whatever the processor; for tests
// and for comparing the two.
std::array<std::uint64_t, 16> countDrawsPerBinPortable(std::uint32_t& seed,
                                                       std::span<const std::uint8_t> binOfIndex,
                                                       std::uint32_t draws);

// Whether countDrawsPerBin uses the AVX-512 kernel on this processor.
bool vectorDrawCountAvailable();
