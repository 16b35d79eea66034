#pragma once

#include <array>
#include <cstdint>
#include <span>

// countDrawsPerBin (drawcount.h) for one piece on the calling thread: the
// kernel of drawcountkernel.cpp. countDrawsPerBin splits a count into such
// pieces.
std::array<std::uint64_t, 16> countDrawsPerBinInOnePiece(std::uint32_t& seed,
                                                         std::span<const std::uint8_t> binOfIndex,
                                                         std::uint32_t draws);
