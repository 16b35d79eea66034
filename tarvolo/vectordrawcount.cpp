#include "vectordrawcount.h"

#include "superposition/random.h"

#include <algorithm>
// GCC 12 takes the deliberately undefined filler operands inside its own
// AVX-512 intrinsics (_mm512_undefined_epi32) for uninitialised values once
// they are inlined here; the warning says nothing about this file's code.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
#include <immintrin.h>

// The draws are counted 64 at a time: four vectors of sixteen 32-bit lanes,
// lane j drawing the j-th, (j+64)-th, ... draw of the sequence. Each lane
// turns its seed into an index, looks the index up in a 256-byte table that
// gives four times its bin, and adds one to a 4-bit counter of that bin: two
// 32-bit words per lane hold the counters of bins 0 to 7 and 8 to 15, and a
// shift by four times the bin (by that less 32 for the upper word) puts the
// one in place, since a shift by 32 or more gives 0. Before a 4-bit counter
// can pass 15 the counters are spread out into bytes, and the bytes into
// 32-bit counts per lane and bin before they can pass 255.

#define VECTOR_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))
#define VECTOR_INLINE VECTOR_TARGET __attribute__((always_inline)) inline

bool vectorDrawCountSupported()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vbmi");
}

namespace {

constexpr unsigned vectors = 4;
constexpr unsigned lanesPerVector = 16;
constexpr unsigned lanes = vectors * lanesPerVector;
// A 4-bit counter takes this many rounds; after them, every vector's
// counters are added into shared byte counters, which take that many
// additions of 4 * 15 = 60 at most.
constexpr unsigned nibbleRounds = 15;
constexpr unsigned byteAdditions = 4;

struct Tables {
    __m512i t0, t1, t2, t3; // four times the bin of the indexes 0-63, 64-127, 128-191, 192-255
};

// The upper half of seed * size in each lane: the products of the even lanes
// and of the odd lanes are formed apart and their upper words put together.
VECTOR_INLINE __m512i indexOf(__m512i seed, __m512i size)
{
    const __m512i even = _mm512_mul_epu32(seed, size);
    const __m512i odd = _mm512_mul_epu32(_mm512_srli_epi64(seed, 32), size);
    return _mm512_mask_shuffle_epi32(odd, 0x5555, even, _MM_PERM_DDBB);
}

// Four times the bin of each lane's index (below 256), as a 32-bit number.
// Only the lowest byte of a lane is looked up; bit 7 of the index chooses the
// upper or the lower pair of tables.
VECTOR_INLINE __m512i shiftOf(__m512i index, const Tables& t)
{
    const __mmask64 lowestBytes = 0x1111111111111111ULL;
    const __mmask64 upper = _mm512_mask_test_epi8_mask(lowestBytes, index, _mm512_set1_epi32(0x80));
    const __mmask64 lower = _kandn_mask64(upper, lowestBytes);
    const __m512i fromLower = _mm512_maskz_permutex2var_epi8(lower, t.t0, index, t.t1);
    const __m512i fromUpper = _mm512_maskz_permutex2var_epi8(upper, t.t2, index, t.t3);
    return _mm512_or_si512(fromLower, fromUpper);
}

struct Lanes {
    __m512i seed;
    __m512i low;  // 4-bit counters of the bins 0 to 7
    __m512i high; // 4-bit counters of the bins 8 to 15
};

VECTOR_INLINE void drawOnce(Lanes& l, const Tables& t, __m512i size, __m512i multiplier,
                            __m512i increment)
{
    const __m512i one = _mm512_set1_epi32(1);
    const __m512i shift = shiftOf(indexOf(l.seed, size), t);
    l.seed = _mm512_add_epi32(_mm512_mullo_epi32(l.seed, multiplier), increment);
    l.low = _mm512_add_epi32(l.low, _mm512_sllv_epi32(one, shift));
    l.high = _mm512_add_epi32(l.high, _mm512_sllv_epi32(one, _mm512_sub_epi32(shift, _mm512_set1_epi32(32))));
}

// Adds the even and the odd 4-bit counters of v into byte counters.
VECTOR_INLINE void spreadNibbles(__m512i v, __m512i& even, __m512i& odd)
{
    const __m512i nibbles = _mm512_set1_epi8(0x0F);
    even = _mm512_add_epi8(even, _mm512_and_si512(v, nibbles));
    odd = _mm512_add_epi8(odd, _mm512_and_si512(_mm512_srli_epi32(v, 4), nibbles));
}

// Adds byte p of every lane of v into the 32-bit counts of bin firstBin + 2p.
VECTOR_INLINE void spreadBytes(__m512i v, unsigned firstBin, __m512i* perLane)
{
    const __m512i lowByte = _mm512_set1_epi32(0xFF);
    for (unsigned p = 0; p < 4; ++p) {
        const __m512i counts = _mm512_and_si512(_mm512_srli_epi32(v, 8 * p), lowByte);
        perLane[firstBin + 2 * p] = _mm512_add_epi32(perLane[firstBin + 2 * p], counts);
    }
}

} // namespace

VECTOR_TARGET std::array<std::uint64_t, 16> countDrawsPerBinVector(std::uint32_t& seed,
                                                                   std::span<const std::uint8_t> binOfIndex,
                                                                   std::uint32_t draws)
{
    const GeneratorStep step;
    const auto size = static_cast<std::uint32_t>(binOfIndex.size());

    alignas(64) std::uint8_t table[256] = {};
    for (std::uint32_t i = 0; i < size; ++i)
        table[i] = static_cast<std::uint8_t>(4 * binOfIndex[i]);
    const Tables t{_mm512_load_si512(table), _mm512_load_si512(table + 64), _mm512_load_si512(table + 128),
                   _mm512_load_si512(table + 192)};

    alignas(64) std::uint32_t firstSeeds[lanes];
    std::uint32_t next = seed;
    for (std::uint32_t& s : firstSeeds)
        s = next = step(next);
    Lanes l0{_mm512_load_si512(firstSeeds), {}, {}};
    Lanes l1{_mm512_load_si512(firstSeeds + 16), {}, {}};
    Lanes l2{_mm512_load_si512(firstSeeds + 32), {}, {}};
    Lanes l3{_mm512_load_si512(firstSeeds + 48), {}, {}};

    const GeneratorStep jump = step.times(lanes);
    const __m512i multiplier = _mm512_set1_epi32(static_cast<int>(jump.multiplier));
    const __m512i increment = _mm512_set1_epi32(static_cast<int>(jump.increment));
    const __m512i sizes = _mm512_set1_epi32(static_cast<int>(size));

    // At most draws / 16 < 2^28 per lane and bin: 32 bits hold it.
    __m512i perLane[16];
    for (__m512i& v : perLane)
        v = _mm512_setzero_si512();

    const std::uint32_t blocks = draws / lanes;
    std::uint32_t left = blocks;
    while (left != 0) {
        __m512i evenLow = _mm512_setzero_si512(), oddLow = evenLow, evenHigh = evenLow, oddHigh = evenLow;
        for (unsigned a = 0; a < byteAdditions && left != 0; ++a) {
            const std::uint32_t rounds = std::min(left, nibbleRounds);
            left -= rounds;
            for (Lanes* l : {&l0, &l1, &l2, &l3})
                l->low = l->high = _mm512_setzero_si512();
            for (std::uint32_t r = 0; r < rounds; ++r) {
                drawOnce(l0, t, sizes, multiplier, increment);
                drawOnce(l1, t, sizes, multiplier, increment);
                drawOnce(l2, t, sizes, multiplier, increment);
                drawOnce(l3, t, sizes, multiplier, increment);
            }
            for (const Lanes* l : {&l0, &l1, &l2, &l3}) {
                spreadNibbles(l->low, evenLow, oddLow);
                spreadNibbles(l->high, evenHigh, oddHigh);
            }
        }
        spreadBytes(evenLow, 0, perLane);
        spreadBytes(oddLow, 1, perLane);
        spreadBytes(evenHigh, 8, perLane);
        spreadBytes(oddHigh, 9, perLane);
    }

    std::array<std::uint64_t, 16> counts{};
    for (unsigned bin = 0; bin < 16; ++bin)
        counts[bin] = static_cast<std::uint32_t>(_mm512_reduce_add_epi32(perLane[bin]));

    // The draws that do not fill a whole round of 64, one at a time.
    std::uint32_t rest = step.times(std::uint64_t{blocks} * lanes)(seed);
    for (std::uint32_t i = blocks * lanes; i < draws; ++i) {
        rest = step(rest);
        ++counts[binOfIndex[indexForSeed(rest, size)]];
    }
    seed = rest;
    return counts;
}
