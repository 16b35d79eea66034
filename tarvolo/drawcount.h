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
// case: the vector unit draws many lanes side by side, on whichever of the
// instruction sets below the processor runs best.
std::array<std::uint64_t, 16> countDrawsPerBin(std::uint32_t& seed,
                                               std::span<const std::uint8_t> binOfIndex,
                                               std::uint32_t draws);

// The instruction sets (Highway's targets, best first) that countDrawsPerBin
// is built for and this processor runs. The WebAssembly build has one, chosen
// when it is compiled.
std::vector<std::int64_t> drawCountTargets();

// Makes countDrawsPerBin use one of drawCountTargets(), or the best one again
// for 0 (Highway's hwy::SetSupportedTargetsForTest; nothing to choose where
// there is a single target).
void chooseDrawCountTarget(std::int64_t target);

// The target countDrawsPerBin uses now.
std::int64_t drawCountTargetInUse();

// On how many threads (pieces) countDrawsPerBin counts this many draws, the
// calling one among them: one per core, at least 2^24 draws for each, unless
// chooseDrawCountPieces holds them to a number (countDrawsPerIndex takes
// fewer for a large set: at least 16 draws per index for each). The threads
// take the draws in chunks of 2^22 (of the pieces' least size for
// countDrawsPerIndex), each the next chunk as it finishes one. A build
// without threads (the page) counts in one piece.
unsigned drawCountPieces(std::uint32_t draws);

// Holds every later count to this many pieces (at most one per draw),
// whatever the count and the cores, or lets them decide again for 0: for
// tests and benchmarks. Has no effect in a build without threads.
void chooseDrawCountPieces(unsigned pieces);
