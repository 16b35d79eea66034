#pragma once

#include <array>
#include <cstdint>
#include <span>

// The AVX-512 kernel behind countDrawsPerBin (drawcount.h). Call it only when
// vectorDrawCountSupported() says the processor has the instructions.
bool vectorDrawCountSupported();
std::array<std::uint64_t, 16> countDrawsPerBinVector(std::uint32_t& seed,
                                                     std::span<const std::uint8_t> binOfIndex,
                                                     std::uint32_t draws);
