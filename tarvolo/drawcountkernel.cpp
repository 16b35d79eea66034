// The side-by-side count of the generator's draws behind countDrawsPerBin
// (drawcount.h), one source for every instruction set. Highway compiles the
// part between HWY_BEFORE_NAMESPACE and HWY_AFTER_NAMESPACE once per target
// and picks the best one this processor runs when it is first called.
//
// Four vectors of generator lanes (eight plain numbers where there is no
// vector unit) draw side by side, lane j drawing the j-th, (j+L)-th, ... draw
// of the sequence for L lanes in all, so every lane jumps L steps at a time
// with one multiplication and one addition. A lane turns
// its seed into an index and adds one to a 4-bit counter of the index's bin,
// sixteen counters to 64 bits. Before a 4-bit counter can pass 15 the
// counters are spread out into bytes, and the bytes into wider counts per
// bin before they can pass 255. How an index finds its counter depends on
// the target: see the halves below.

#if defined(__wasm__)
// WebAssembly has a single target, the one the compiler's flags name
// (SIMD128): it is called directly, with nothing chosen at run time, so the
// kernel needs none of Highway's compiled library.
#define TARVOLO_DRAWCOUNT_STATIC
#ifndef HWY_COMPILE_ONLY_STATIC
#define HWY_COMPILE_ONLY_STATIC
#endif
#else
// Every target Highway can build here, the lowest ones included, and the
// AVX-512 target with the byte permutes, which it leaves out unless asked.
#ifndef HWY_COMPILE_ALL_ATTAINABLE
#define HWY_COMPILE_ALL_ATTAINABLE
#endif
#ifndef HWY_WANT_AVX3_DL
#define HWY_WANT_AVX3_DL
#endif
#endif

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "tarvolo/drawcountkernel.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/aligned_allocator.h>
#include <hwy/highway.h>

#include "superposition/random.h"
#include "tarvolo/drawcount.h"
#include "tarvolo/drawcountpiece.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#ifndef TARVOLO_DRAWCOUNT_TABLES
#define TARVOLO_DRAWCOUNT_TABLES
namespace drawcount {

// What every target looks up by index: one shifted to the index's bin, and
// (for the byte permutes) four times the bin. Entries past the set's size
// stay 0 and are never drawn.
struct BinTables {
    alignas(64) std::uint64_t oneAtBin[256];
    alignas(64) std::uint8_t shiftOfBin[256];
    alignas(64) std::uint8_t oneByteAtBin[256][16];
};

constexpr unsigned vectorsSideBySide = 4;
// A 4-bit counter takes this many rounds; the byte counters then take that
// many additions of the four vectors' 4 * 15 = 60 at most.
constexpr std::uint32_t nibbleRounds = 15;
[[maybe_unused]] constexpr unsigned byteAdditions = 255 / (vectorsSideBySide * nibbleRounds);

} // namespace drawcount

// The inner loops' bodies marked for llvm-mca in the compiler's assembly
// (scripts/kernel-mca.sh builds with TARVOLO_MCA_REGIONS); nothing in every
// other build. A region's name is the target's namespace and the loop's.
#define TARVOLO_MCA_STRING2(x) #x
#define TARVOLO_MCA_STRING(x) TARVOLO_MCA_STRING2(x)
#ifdef TARVOLO_MCA_REGIONS
#define TARVOLO_MCA_BEGIN(loop) asm volatile("# LLVM-MCA-BEGIN " TARVOLO_MCA_STRING(HWY_NAMESPACE) "/" loop)
#define TARVOLO_MCA_END() asm volatile("# LLVM-MCA-END")
#else
#define TARVOLO_MCA_BEGIN(loop)
#define TARVOLO_MCA_END()
#endif
#endif

HWY_BEFORE_NAMESPACE();
namespace drawcount {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// The steps every target shares. Lanes of the generator are vectors of
// 32-bit lanes or, for SSSE3 alone, of 64-bit lanes (see below), each with
// its seed in the lower 32 bits; 4-bit counters and byte counters are
// vectors of any lanes (one 64-bit lane where there is no vector unit).

// The first seeds of a vector of lanes, one from firstSeeds for each lane.
template <class D>
HWY_INLINE hn::Vec<D> seedsAt(D d, const std::uint32_t* firstSeeds)
{
    if constexpr (sizeof(hn::TFromD<D>) == 8)
        return hn::PromoteTo(d, hn::LoadU(hn::Rebind<std::uint32_t, D>(), firstSeeds));
    else
        return hn::LoadU(d, firstSeeds);
}

// Every lane jumps over the draws of all the lanes at once: seed * multiplier
// + increment modulo 2^32.
template <class V>
HWY_INLINE V stepped(V seed, V multiplier, V increment)
{
    if constexpr (sizeof(hn::TFromV<V>) == 8) {
        // 64-bit lanes: MulEven reads only the lower halves, the seeds.
        const hn::Repartition<std::uint32_t, hn::DFromV<V>> d32;
        return hn::Add(hn::MulEven(hn::BitCast(d32, seed), hn::BitCast(d32, multiplier)), increment);
    } else {
        return hn::Add(hn::Mul(seed, multiplier), increment);
    }
}

// Adds the even and the odd 4-bit counters of v into byte counters, which
// take 17 such additions of counters of at most 15.
template <class V>
HWY_INLINE void spreadNibbles(V v, V& even, V& odd)
{
    const hn::DFromV<V> d;
    const V lowNibbles = hn::Set(d, static_cast<hn::TFromV<V>>(0x0F0F0F0F0F0F0F0FULL));
    even = hn::Add(even, hn::And(v, lowNibbles));
    odd = hn::Add(odd, hn::And(hn::ShiftRight<4>(v), lowNibbles));
}

// Adds byte p of each 64-bit lane of even and of odd, spread from words of
// sixteen 4-bit counters, to the counts of bins 2p and 2p + 1.
template <class V>
HWY_INLINE void spreadBytes(V even, V odd, std::uint64_t* HWY_RESTRICT counts)
{
    const hn::DFromV<V> d;
    HWY_ALIGN std::uint64_t evenWords[hn::MaxLanes(hn::DFromV<V>())];
    HWY_ALIGN std::uint64_t oddWords[hn::MaxLanes(hn::DFromV<V>())];
    hn::Store(even, d, evenWords);
    hn::Store(odd, d, oddWords);
    for (std::size_t i = 0; i < hn::Lanes(d); ++i) {
        for (unsigned p = 0; p < 8; ++p) {
            counts[2 * p] += (evenWords[i] >> (8 * p)) & 0xFF;
            counts[2 * p + 1] += (oddWords[i] >> (8 * p)) & 0xFF;
        }
    }
}

#if HWY_TARGET != HWY_SCALAR && HWY_TARGET != HWY_EMU128 && HWY_TARGET != HWY_WASM
// The upper half of seed * size in each 32-bit lane: the products of the even
// and of the odd lanes are formed apart (one 32 x 32 -> 64-bit multiplication
// each, cheap on every processor) and their upper words put together.
template <class D32>
HWY_INLINE hn::Vec<D32> indexOf(D32 d, hn::Vec<D32> seed, hn::Vec<D32> size)
{
    const hn::Repartition<std::uint64_t, D32> d64;
    const auto even = hn::MulEven(seed, size);
    const auto odd = hn::MulEven(hn::BitCast(d, hn::ShiftRight<32>(hn::BitCast(d64, seed))), size);
    return hn::OddEven(hn::BitCast(d, odd), hn::BitCast(d, hn::ShiftRight<32>(even)));
}
#endif

#if HWY_ARCH_X86 && HWY_TARGET <= HWY_AVX3

// With AVX-512 the whole count stays in the vector unit, in lanes of 32 bits:
// each lane looks its index up in a table of four times the bin, 256 bytes in
// four registers, and adds one to a 4-bit counter of that bin: two words per
// lane hold the counters of bins 0 to 7 and 8 to 15, and a shift by four
// times the bin (by that less 32 for the upper word) puts the one in place,
// since a shift by 32 or more gives 0.
using D32 = hn::ScalableTag<std::uint32_t>;
using V32 = hn::Vec<D32>;
using D64 = hn::Repartition<std::uint64_t, D32>;

constexpr std::size_t vectorLanes = 16;

// Adds byte p of every lane of v into the counts of bin firstBin + 2p;
// perLane holds 16 rows of one vector's lanes each. (The counts stay apart
// by lane until the end: summed across the 16 lanes at every spread, as
// spreadBytes does, they would cost a tenth of the draws' time.)
HWY_INLINE void spreadBytesPerLane(V32 v, unsigned firstBin, std::uint32_t* HWY_RESTRICT perLane)
{
    const D32 d;
    const V32 lowByte = hn::Set(d, 0xFFu);
    for (unsigned p = 0; p < 4; ++p) {
        std::uint32_t* row = perLane + (firstBin + 2 * p) * vectorLanes;
        hn::Store(hn::Add(hn::Load(d, row), hn::And(hn::ShiftRightSame(v, static_cast<int>(8 * p)), lowByte)),
                  d, row);
    }
}

struct ByteTables {
    __m512i t0, t1, t2, t3;
};

// Four times the bin of each lane's index, below 64.
#if HWY_TARGET <= HWY_AVX3_DL
// VBMI permutes bytes: two permutes look up the lowest byte of each lane, bit
// 7 of the index choosing the pair of tables.
HWY_INLINE V32 shiftOf(V32 index, const ByteTables& t)
{
    const __mmask64 lowestBytes = 0x1111111111111111ULL;
    const __mmask64 upper = _mm512_mask_test_epi8_mask(lowestBytes, index.raw, _mm512_set1_epi32(0x80));
    const __mmask64 lower = _kandn_mask64(upper, lowestBytes);
    return V32{_mm512_or_si512(_mm512_maskz_permutex2var_epi8(lower, t.t0, index.raw, t.t1),
                               _mm512_maskz_permutex2var_epi8(upper, t.t2, index.raw, t.t3))};
}
#else
// Without VBMI the permutes take 32-bit words: two look up the word that
// holds the index's byte, one from each pair of tables, bit 7 of the index
// chooses between them, and a shift by the byte's place brings it down.
HWY_INLINE V32 shiftOf(V32 index, const ByteTables& t)
{
    const __m512i word = _mm512_srli_epi32(index.raw, 2);
    const __mmask16 upper = _mm512_test_epi32_mask(index.raw, _mm512_set1_epi32(0x80));
    const __m512i words = _mm512_mask_blend_epi32(upper, _mm512_permutex2var_epi32(t.t0, word, t.t1),
                                                  _mm512_permutex2var_epi32(t.t2, word, t.t3));
    const __m512i place = _mm512_slli_epi32(_mm512_and_si512(index.raw, _mm512_set1_epi32(3)), 3);
    return V32{_mm512_and_si512(_mm512_srlv_epi32(words, place), _mm512_set1_epi32(0xFF))};
}
#endif

HWY_INLINE void drawOnce(const ByteTables& t, V32 size, V32 multiplier, V32 increment, V32& seed, V32& low,
                         V32& high)
{
    const __m512i one = _mm512_set1_epi32(1);
    const V32 shift = shiftOf(indexOf(D32(), seed, size), t);
    seed = stepped(seed, multiplier, increment);
    low = hn::Add(low, V32{_mm512_sllv_epi32(one, shift.raw)});
    high = hn::Add(high, V32{_mm512_sllv_epi32(one, _mm512_sub_epi32(shift.raw, _mm512_set1_epi32(32)))});
}

void CountBlocks(const BinTables* tables, std::uint32_t setSize, const std::uint32_t* firstSeeds,
                 std::uint32_t blocks, std::uint64_t* counts)
{
    const D32 d;
    constexpr std::size_t n = vectorLanes;
    const std::uint8_t* shiftOfBin = tables->shiftOfBin;
    const ByteTables t{_mm512_load_si512(shiftOfBin), _mm512_load_si512(shiftOfBin + 64),
                       _mm512_load_si512(shiftOfBin + 128), _mm512_load_si512(shiftOfBin + 192)};
    const GeneratorStep jump = GeneratorStep{}.times(vectorsSideBySide * n);
    const V32 size = hn::Set(d, setSize);
    const V32 multiplier = hn::Set(d, jump.multiplier);
    const V32 increment = hn::Set(d, jump.increment);
    V32 s0 = seedsAt(d, firstSeeds), s1 = seedsAt(d, firstSeeds + n);
    V32 s2 = seedsAt(d, firstSeeds + 2 * n), s3 = seedsAt(d, firstSeeds + 3 * n);

    // At most draws / 16 < 2^28 per lane and bin: 32 bits hold it.
    alignas(64) std::uint32_t perLane[16 * n] = {};
    std::uint32_t left = blocks;
    while (left != 0) {
        V32 evenLow = hn::Zero(d), oddLow = evenLow, evenHigh = evenLow, oddHigh = evenLow;
        for (unsigned a = 0; a < byteAdditions && left != 0; ++a) {
            const std::uint32_t rounds = std::min(left, nibbleRounds);
            left -= rounds;
            V32 l0 = hn::Zero(d), l1 = l0, l2 = l0, l3 = l0, h0 = l0, h1 = l0, h2 = l0, h3 = l0;
            for (std::uint32_t r = 0; r < rounds; ++r) {
                TARVOLO_MCA_BEGIN("draw");
                drawOnce(t, size, multiplier, increment, s0, l0, h0);
                drawOnce(t, size, multiplier, increment, s1, l1, h1);
                drawOnce(t, size, multiplier, increment, s2, l2, h2);
                drawOnce(t, size, multiplier, increment, s3, l3, h3);
                TARVOLO_MCA_END();
            }
            for (V32 low : {l0, l1, l2, l3})
                spreadNibbles(low, evenLow, oddLow);
            for (V32 high : {h0, h1, h2, h3})
                spreadNibbles(high, evenHigh, oddHigh);
        }
        spreadBytesPerLane(evenLow, 0, perLane);
        spreadBytesPerLane(oddLow, 1, perLane);
        spreadBytesPerLane(evenHigh, 8, perLane);
        spreadBytesPerLane(oddHigh, 9, perLane);
    }
    for (unsigned bin = 0; bin < 16; ++bin)
        for (std::size_t i = 0; i < n; ++i)
            counts[bin] += perLane[bin * n + i];
}

std::uint32_t LanesSideBySide()
{
    return static_cast<std::uint32_t>(vectorsSideBySide * vectorLanes);
}

#else

// Elsewhere a lane finds its counter by a single load from the table of ones
// shifted to their bins, 1 << (4 * bin), added into a 64-bit word of sixteen
// 4-bit counters, 15 draws at most to a word. (A gather would do the same in
// the vector unit, but it is slower than single loads even where the
// processor has one.)

#if HWY_TARGET == HWY_SCALAR || HWY_TARGET == HWY_EMU128

// Words of 4-bit counters, spread into bytes after each word and into counts
// per bin after 17 words: 17 * 15 = 255.
struct WordCounts {
    using DW = hn::CappedTag<std::uint64_t, 1>;
    std::uint64_t* counts;
    hn::Vec<DW> even = hn::Zero(DW()), odd = hn::Zero(DW());
    unsigned words = 0;

    HWY_INLINE void add(std::uint64_t word)
    {
        spreadNibbles(hn::Set(DW(), word), even, odd);
        if (++words == 255 / nibbleRounds)
            flush();
    }

    void flush()
    {
        spreadBytes(even, odd, counts);
        even = odd = hn::Zero(DW());
        words = 0;
    }
};

// Without a vector unit the lanes are plain 32-bit numbers, eight of them
// side by side.
constexpr std::uint32_t fallbackLanes = 8;
constexpr std::uint32_t fallbackWords = 8;
constexpr std::uint32_t fallbackRounds = nibbleRounds * fallbackWords / fallbackLanes;

void CountBlocks(const BinTables* tables, std::uint32_t setSize, const std::uint32_t* firstSeeds,
                 std::uint32_t blocks, std::uint64_t* counts)
{
    // A constant jump: its multiplier and increment sit in the instructions,
    // leaving two more registers to the lanes.
    constexpr GeneratorStep jump = GeneratorStep{}.times(fallbackLanes);
    const std::uint64_t* HWY_RESTRICT oneAtBin = tables->oneAtBin;
    std::uint32_t seed[fallbackLanes];
    std::copy(firstSeeds, firstSeeds + fallbackLanes, seed);

    WordCounts wordCounts{counts};
    std::uint32_t left = blocks;
    while (left != 0) {
        const std::uint32_t rounds = std::min(left, fallbackRounds);
        left -= rounds;
        std::uint64_t word[fallbackWords] = {};
        for (std::uint32_t r = 0; r < rounds; ++r) {
            TARVOLO_MCA_BEGIN("draw");
            // Lanes in pairs: the compiler then keeps a pair's two words in
            // one 128-bit register where the baseline has them (x86-64),
            // and the seeds need not leave the general registers.
#pragma GCC unroll 4
            for (std::uint32_t j = 0; j < fallbackLanes; j += 2) {
                word[j] += oneAtBin[indexForSeed(seed[j], setSize)];
                word[j + 1] += oneAtBin[indexForSeed(seed[j + 1], setSize)];
                seed[j] = jump(seed[j]);
                seed[j + 1] = jump(seed[j + 1]);
            }
            TARVOLO_MCA_END();
        }
        for (std::uint64_t w : word)
            wordCounts.add(w);
    }
    wordCounts.flush();
}

std::uint32_t LanesSideBySide()
{
    return fallbackLanes;
}

#elif HWY_TARGET == HWY_WASM

// WebAssembly's SIMD128, 128 bits: four vectors of four generator lanes. The
// browser's code for a table lookup is long next to a vector operation, so
// the indexes are looked up two at a time: a pair of the two indexes drawn
// side by side in vectors 2k and 2k + 1 (a lane of each) finds a byte, 16
// times the bin of the first and the bin of the second, in a table of all
// pairs, and the byte finds a row of 16 bytes with a one in the bytes of both
// bins. (Byte counters, not the 4-bit counters of the other targets: a row
// adds in one instruction, and nothing needs spreading for 31 rounds.) The
// rows add up in two vectors of byte counters, which widen into 16-bit
// counters before they can pass 255, and those into the counts per bin
// before they can pass 65,535.
using D32 = hn::Full128<std::uint32_t>;
using V32 = hn::Vec<D32>;
using D16 = hn::Full128<std::uint16_t>;
using V16 = hn::Vec<D16>;
using D8 = hn::Full128<std::uint8_t>;
using V8 = hn::Vec<D8>;

constexpr unsigned wasmVectors = 4;
constexpr unsigned wasmLanes = 4;
// Each round adds four rows, at most 2 to a byte each, to each of the two
// vectors of byte counters.
constexpr std::uint32_t roundsPerWidening = 255 / 8;
// Each widening adds at most 2 * 8 * roundsPerWidening to a 16-bit counter.
constexpr unsigned wideningsPerCount = 65535 / (2 * 8 * roundsPerWidening);

// seed * size, shifted right by 24, for a size of at most 256 (2^8): its
// upper 8 bits (bits 8 to 15) are the index, the upper half of the 64-bit
// product. Two products that fit 32 bits give it: with seed = h * 2^24 + l,
// seed * size = 2^24 * (h * size + (l * size >> 24)) + (l * size mod 2^24),
// and the last term, below 2^24, never reaches bit 32.
// (The lower 24 bits come out by two shifts, with no mask that would take
// one of the few vector registers.)
HWY_INLINE V32 indexTimes256(V32 seed, V32 size)
{
    const V32 high = hn::Mul(hn::ShiftRight<24>(seed), size);
    const V32 low = hn::Mul(hn::ShiftRight<8>(hn::ShiftLeft<8>(seed)), size);
    return hn::Add(high, hn::ShiftRight<24>(low));
}

// The places in the pair table of the pairs of the lanes of a and b.
HWY_INLINE V32 pairsOf(V32 a, V32 b, V32 size)
{
    const V32 first = hn::ShiftLeft<8>(hn::ShiftRight<8>(indexTimes256(a, size)));
    return hn::Or(first, hn::ShiftRight<8>(indexTimes256(b, size)));
}

// The tables at fixed addresses, which every load names in its offset, so
// that no vector register holds an address. (The WebAssembly build runs on
// one thread.) Pair (i, j) is at i * 256 + j; pairs past the set's size are
// never drawn.
alignas(64) std::uint8_t wasmBinsOfPair[256 * 256];
// Row k holds a one in the bytes of both bins of pair byte k (a two if
// they are the same bin).
alignas(64) std::uint8_t wasmRowOfBins[256][16];
// The bins (four times them) that the pair table holds, to build it only
// when they change.
alignas(64) std::uint8_t wasmShiftOfBinBuilt[256];
std::uint32_t wasmSizeBuilt = 0;

void buildPairTables(const BinTables* tables, std::uint32_t setSize)
{
    if (wasmSizeBuilt == setSize &&
        std::equal(tables->shiftOfBin, tables->shiftOfBin + setSize, wasmShiftOfBinBuilt))
        return;
    for (unsigned both = 0; both < 256; ++both) {
        std::fill(std::begin(wasmRowOfBins[both]), std::end(wasmRowOfBins[both]), 0);
        ++wasmRowOfBins[both][both >> 4];
        ++wasmRowOfBins[both][both & 15];
    }
    for (std::uint32_t i = 0; i < setSize; ++i)
        for (std::uint32_t j = 0; j < setSize; ++j)
            wasmBinsOfPair[i * 256 + j] =
                static_cast<std::uint8_t>(4 * tables->shiftOfBin[i] + tables->shiftOfBin[j] / 4);
    std::copy(tables->shiftOfBin, tables->shiftOfBin + setSize, wasmShiftOfBinBuilt);
    wasmSizeBuilt = setSize;
}

// The row of both bins of the pair at this place in the pair table.
HWY_INLINE V8 rowOfPair(std::uint32_t place)
{
    return hn::Load(D8(), wasmRowOfBins[wasmBinsOfPair[place]]);
}

// Adds the rows of the four pairs in the lanes of pairs to a sum.
// (The lanes come out two at a time, in 64 bits: fewer instructions.)
HWY_INLINE void addPairs(V32 pairs, V8& sum)
{
    const std::uint64_t pairs01 = wasm_u64x2_extract_lane(pairs.raw, 0);
    const std::uint64_t pairs23 = wasm_u64x2_extract_lane(pairs.raw, 1);
    const V8 rows01 = hn::Add(rowOfPair(static_cast<std::uint32_t>(pairs01)),
                              rowOfPair(static_cast<std::uint32_t>(pairs01 >> 32)));
    const V8 rows23 = hn::Add(rowOfPair(static_cast<std::uint32_t>(pairs23)),
                              rowOfPair(static_cast<std::uint32_t>(pairs23 >> 32)));
    sum = hn::Add(sum, hn::Add(rows01, rows23));
}

void CountBlocks(const BinTables* tables, std::uint32_t setSize, const std::uint32_t* firstSeeds,
                 std::uint32_t blocks, std::uint64_t* counts)
{
    const D32 d;
    const D8 d8;
    buildPairTables(tables, setSize);
    const GeneratorStep jump = GeneratorStep{}.times(wasmVectors * wasmLanes);
    const V32 size = hn::Set(d, setSize);
    const V32 multiplier = hn::Set(d, jump.multiplier);
    const V32 increment = hn::Set(d, jump.increment);
    V32 s0 = seedsAt(d, firstSeeds), s1 = seedsAt(d, firstSeeds + wasmLanes);
    V32 s2 = seedsAt(d, firstSeeds + 2 * wasmLanes), s3 = seedsAt(d, firstSeeds + 3 * wasmLanes);

    const D16 d16;
    std::uint32_t left = blocks;
    while (left != 0) {
        // Counters of 16 bits, bins 0 to 7 and 8 to 15.
        V16 low = hn::Zero(d16), high = low;
        for (unsigned widened = 0; widened < wideningsPerCount && left != 0; ++widened) {
            const std::uint32_t rounds = std::min(left, roundsPerWidening);
            left -= rounds;
            V8 sum0 = hn::Zero(d8), sum1 = sum0;
            for (std::uint32_t r = 0; r < rounds; ++r) {
                const V32 pairs01 = pairsOf(s0, s1, size);
                const V32 pairs23 = pairsOf(s2, s3, size);
                s0 = stepped(s0, multiplier, increment);
                s1 = stepped(s1, multiplier, increment);
                s2 = stepped(s2, multiplier, increment);
                s3 = stepped(s3, multiplier, increment);
                addPairs(pairs01, sum0);
                addPairs(pairs23, sum1);
            }
            const hn::Half<D8> half;
            low = hn::Add(low, hn::Add(hn::PromoteTo(d16, hn::LowerHalf(half, sum0)),
                                       hn::PromoteTo(d16, hn::LowerHalf(half, sum1))));
            high = hn::Add(high, hn::Add(hn::PromoteTo(d16, hn::UpperHalf(half, sum0)),
                                         hn::PromoteTo(d16, hn::UpperHalf(half, sum1))));
        }
        alignas(16) std::uint16_t words[2][8];
        hn::Store(low, d16, words[0]);
        hn::Store(high, d16, words[1]);
        for (unsigned bin = 0; bin < 16; ++bin)
            counts[bin] += words[bin / 8][bin % 8];
    }
}

std::uint32_t LanesSideBySide()
{
    return wasmVectors * wasmLanes;
}

#else

// The vector unit draws: in lanes of 32 bits it writes rounds of indexes
// into a buffer, each index times 16, the place of its row in the table of
// byte counters. Each index then finds its row by a single load, the row
// of sixteen bytes with a one in the byte of its bin, which adds to one of
// four vectors of byte counters in the same instruction: no 4-bit counters
// to spread, and the loads stay the only work per draw outside the vector
// unit. The draws of one buffer are counted while the next buffer is drawn,
// a round of each in every pass: the draws keep the vector unit busy and the
// count the loads, so that each goes on while the other waits. A buffer
// holds at most 4 * 255 indexes, and the byte counters go into the counts
// per bin after each buffer.
#if HWY_TARGET == HWY_SSSE3
// SSSE3 multiplies only the even 32-bit lanes, into 64 bits: there the lanes
// are 64 bits wide, the seed in the lower half, the only half that the
// multiplications read, and the buffer holds the indexes themselves: the
// count multiplies them by 16, which costs less there than in the vector
// unit.
using Place = std::uint64_t;
[[maybe_unused]] constexpr std::size_t placeFactor = 16;
#else
using Place = std::uint32_t;
[[maybe_unused]] constexpr std::size_t placeFactor = 1;
#endif
using DL = hn::ScalableTag<Place>;
using VL = hn::Vec<DL>;
using D8 = hn::Full128<std::uint8_t>;
using V8 = hn::Vec<D8>;

constexpr std::size_t byteCounters = 4;
constexpr std::size_t buffered = byteCounters * 255;

#if HWY_TARGET == HWY_SSSE3
HWY_INLINE VL placeOf(VL seed, VL size)
{
    const hn::Repartition<std::uint32_t, DL> d32;
    return hn::ShiftRight<32>(hn::MulEven(hn::BitCast(d32, seed), hn::BitCast(d32, size)));
}
#else
HWY_INLINE VL placeOf(VL seed, VL size)
{
    return hn::ShiftLeft<4>(indexOf(DL(), seed, size));
}
#endif

// Writes the places of one round of all four vectors of lanes to row and
// steps every lane.
HWY_INLINE void drawRound(VL& s0, VL& s1, VL& s2, VL& s3, VL size, VL multiplier, VL increment,
                          Place* HWY_RESTRICT row)
{
    const DL d;
    const std::size_t n = hn::Lanes(d);
    hn::Store(placeOf(s0, size), d, row);
    hn::Store(placeOf(s1, size), d, row + n);
    hn::Store(placeOf(s2, size), d, row + 2 * n);
    hn::Store(placeOf(s3, size), d, row + 3 * n);
    s0 = stepped(s0, multiplier, increment);
    s1 = stepped(s1, multiplier, increment);
    s2 = stepped(s2, multiplier, increment);
    s3 = stepped(s3, multiplier, increment);
}

// Counts the indexes at these places (a multiple of 4) in the byte counters.
HWY_INLINE void countPlaces(const Place* HWY_RESTRICT place, std::size_t end, const std::uint8_t* HWY_RESTRICT rows,
                            V8& c0, V8& c1, V8& c2, V8& c3)
{
    const D8 d8;
#pragma GCC unroll 8
    for (std::size_t i = 0; i < end; i += byteCounters) {
#if HWY_TARGET == HWY_SSSE3
        c0 = hn::Add(c0, hn::Load(d8, rows + place[i] * placeFactor));
        c1 = hn::Add(c1, hn::Load(d8, rows + place[i + 1] * placeFactor));
        c2 = hn::Add(c2, hn::Load(d8, rows + place[i + 2] * placeFactor));
        c3 = hn::Add(c3, hn::Load(d8, rows + place[i + 3] * placeFactor));
#else
        // Two 32-bit places in one load: the loads bound the count. (Which
        // half is which place does not matter to the count.)
        std::uint64_t places01, places23;
        std::memcpy(&places01, place + i, sizeof places01);
        std::memcpy(&places23, place + i + 2, sizeof places23);
        c0 = hn::Add(c0, hn::Load(d8, rows + static_cast<std::uint32_t>(places01)));
        c1 = hn::Add(c1, hn::Load(d8, rows + (places01 >> 32)));
        c2 = hn::Add(c2, hn::Load(d8, rows + static_cast<std::uint32_t>(places23)));
        c3 = hn::Add(c3, hn::Load(d8, rows + (places23 >> 32)));
#endif
    }
}

void CountBlocks(const BinTables* tables, std::uint32_t setSize, const std::uint32_t* firstSeeds,
                 std::uint32_t blocks, std::uint64_t* counts)
{
    const DL d;
    const D8 d8;
    const std::size_t n = hn::Lanes(d);
    const std::size_t lanes = vectorsSideBySide * n;
    const auto roundsPerBuffer = static_cast<std::uint32_t>(buffered / lanes);
    const GeneratorStep jump = GeneratorStep{}.times(lanes);
    const VL size = hn::Set(d, setSize);
    const VL multiplier = hn::Set(d, jump.multiplier);
    const VL increment = hn::Set(d, jump.increment);
    const std::uint8_t* HWY_RESTRICT rows = &tables->oneByteAtBin[0][0];

    // The buffer being drawn and the one being counted.
    auto buffers = hwy::AllocateAligned<Place>(2 * roundsPerBuffer * lanes);
    Place* drawn = buffers.get();
    Place* counted = drawn + roundsPerBuffer * lanes;
    std::uint32_t countedRounds = 0;
    VL s0 = seedsAt(d, firstSeeds), s1 = seedsAt(d, firstSeeds + n), s2 = seedsAt(d, firstSeeds + 2 * n),
       s3 = seedsAt(d, firstSeeds + 3 * n);
    std::uint32_t left = blocks;
    while (left != 0 || countedRounds != 0) {
        const std::uint32_t rounds = std::min(left, roundsPerBuffer);
        left -= rounds;
        const std::uint32_t both = std::min(rounds, countedRounds);
        V8 c0 = hn::Zero(d8), c1 = c0, c2 = c0, c3 = c0;
        for (std::uint32_t r = 0; r < both; ++r) {
            TARVOLO_MCA_BEGIN("round");
            drawRound(s0, s1, s2, s3, size, multiplier, increment, drawn + r * lanes);
            countPlaces(counted + r * lanes, lanes, rows, c0, c1, c2, c3);
            TARVOLO_MCA_END();
        }
        // The first buffer has none to count beside it, the last none to draw.
        for (std::uint32_t r = both; r < rounds; ++r)
            drawRound(s0, s1, s2, s3, size, multiplier, increment, drawn + r * lanes);
        countPlaces(counted + both * lanes, (countedRounds - both) * lanes, rows, c0, c1, c2, c3);

        alignas(16) std::uint8_t bytes[byteCounters][16];
        hn::Store(c0, d8, bytes[0]);
        hn::Store(c1, d8, bytes[1]);
        hn::Store(c2, d8, bytes[2]);
        hn::Store(c3, d8, bytes[3]);
        for (unsigned bin = 0; bin < 16; ++bin)
            counts[bin] += bytes[0][bin] + bytes[1][bin] + bytes[2][bin] + bytes[3][bin];
        std::swap(drawn, counted);
        countedRounds = rounds;
    }
}

std::uint32_t LanesSideBySide()
{
    return static_cast<std::uint32_t>(vectorsSideBySide * hn::Lanes(DL()));
}

#endif
#endif

// The target this code was built for, to check the dispatch.
std::int64_t BuiltTarget()
{
    return HWY_TARGET;
}

} // namespace HWY_NAMESPACE
} // namespace drawcount
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
#ifdef TARVOLO_DRAWCOUNT_STATIC
#define TARVOLO_DISPATCH(function) drawcount::HWY_STATIC_DISPATCH(function)
#else
namespace drawcount {

HWY_EXPORT(CountBlocks);
HWY_EXPORT(LanesSideBySide);
HWY_EXPORT(BuiltTarget);

} // namespace drawcount
#define TARVOLO_DISPATCH(function) HWY_DYNAMIC_DISPATCH(drawcount::function)
#endif

std::array<std::uint64_t, 16> countDrawsPerBinInOnePiece(std::uint32_t& seed,
                                                         std::span<const std::uint8_t> binOfIndex,
                                                         std::uint32_t draws)
{
    const GeneratorStep step;
    const auto size = static_cast<std::uint32_t>(binOfIndex.size());
    std::array<std::uint64_t, 16> counts{};

    const std::uint32_t lanes = TARVOLO_DISPATCH(LanesSideBySide)();
    const std::uint32_t blocks = draws / lanes;
    if (blocks != 0) {
        drawcount::BinTables tables{};
        for (std::uint32_t i = 0; i < size; ++i) {
            tables.oneAtBin[i] = std::uint64_t{1} << (4 * binOfIndex[i]);
            tables.shiftOfBin[i] = static_cast<std::uint8_t>(4 * binOfIndex[i]);
            tables.oneByteAtBin[i][binOfIndex[i]] = 1;
        }
        std::vector<std::uint32_t> firstSeeds(lanes);
        std::uint32_t next = seed;
        for (std::uint32_t& s : firstSeeds)
            s = next = step(next);
#ifdef TARVOLO_DRAWCOUNT_STATIC
        // The browser first runs code compiled in haste and replaces it with
        // optimised code between calls, never within one: many calls of a
        // million draws each let the optimised kernel take over early.
        // Each call's lanes start where the previous call's lanes stopped.
        // The call goes through a pointer that the linker's optimiser cannot
        // see through, or it would inline the kernel here, into the one call
        // that runs the whole batch.
        using CountBlocksFunction = void (*)(const drawcount::BinTables*, std::uint32_t, const std::uint32_t*,
                                             std::uint32_t, std::uint64_t*);
        static CountBlocksFunction volatile countBlocks = &TARVOLO_DISPATCH(CountBlocks);
        constexpr std::uint32_t blocksPerCall = 1u << 16;
        const GeneratorStep jumpPerCall = step.times(std::uint64_t{blocksPerCall} * lanes);
        for (std::uint32_t done = 0; done < blocks; done += blocksPerCall) {
            countBlocks(&tables, size, firstSeeds.data(), std::min(blocks - done, blocksPerCall), counts.data());
            for (std::uint32_t& s : firstSeeds)
                s = jumpPerCall(s);
        }
#else
        TARVOLO_DISPATCH(CountBlocks)(&tables, size, firstSeeds.data(), blocks, counts.data());
#endif
    }

    // The draws that do not fill a whole round of all lanes, one at a time.
    std::uint32_t rest = step.times(std::uint64_t{blocks} * lanes)(seed);
    for (std::uint32_t i = blocks * lanes; i < draws; ++i) {
        rest = step(rest);
        ++counts[binOfIndex[indexForSeed(rest, size)]];
    }
    seed = rest;
    return counts;
}

#ifdef TARVOLO_DRAWCOUNT_STATIC
std::vector<std::int64_t> drawCountTargets()
{
    return {HWY_STATIC_TARGET};
}

void chooseDrawCountTarget(std::int64_t) {}
#else
std::vector<std::int64_t> drawCountTargets()
{
    std::vector<std::int64_t> targets;
    for (std::int64_t left = hwy::SupportedTargets() & HWY_TARGETS; left != 0; left &= left - 1)
        targets.push_back(left & -left);
    return targets;
}

void chooseDrawCountTarget(std::int64_t target)
{
    hwy::SetSupportedTargetsForTest(target);
}
#endif

std::int64_t drawCountTargetInUse()
{
    return TARVOLO_DISPATCH(BuiltTarget)();
}

#endif // HWY_ONCE
