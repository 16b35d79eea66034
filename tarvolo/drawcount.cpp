#include "tarvolo/drawcount.h"

#include "superposition/random.h"
#include "tarvolo/drawcountpiece.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>

// A page opened from a file gets no shared memory, so the WebAssembly build
// has no threads and counts in one piece.
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
#define TARVOLO_DRAWCOUNT_THREADS
#include <system_error>
#include <thread>
#endif

namespace {

// Below this many draws a piece costs more to start on a thread of its own
// than it saves.
constexpr std::uint32_t smallestPiece = 1u << 24;

// The draws of one chunk that a thread takes at a time, the set of up to 256
// indexes: a few tenths of a millisecond on one core.
constexpr std::uint32_t smallestChunk = 1u << 22;

std::atomic<unsigned> chosenPieces{0};

// The pieces for this many draws, each of at least leastPiece draws where
// the machine chooses.
unsigned piecesFor(std::uint32_t draws, std::uint64_t leastPiece)
{
#ifdef TARVOLO_DRAWCOUNT_THREADS
    const unsigned most = std::max(draws, 1u);
    if (const unsigned chosen = chosenPieces.load(); chosen != 0)
        return std::min(chosen, most);
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    const auto large = static_cast<unsigned>(std::max<std::uint64_t>(draws / leastPiece, 1));
    return std::min({cores, most, large});
#else
    (void)draws;
    (void)leastPiece;
    return 1;
#endif
}

std::vector<std::uint32_t> countDrawsPerIndexInOnePiece(std::uint32_t& seed, std::uint32_t size,
                                                        std::uint32_t draws)
{
    std::vector<std::uint32_t> counts(size);
    // Four lanes, each drawing every fourth index of the sequence, so that
    // four multiplications are in flight at a time instead of one chain.
    constexpr unsigned lanes = 4;
    const GeneratorStep step;
    const GeneratorStep jump = step.times(lanes);
    std::uint32_t lane[lanes];
    std::uint32_t next = seed;
    for (std::uint32_t& s : lane)
        s = next = step(next);

    const std::uint32_t blocks = draws / lanes;
    for (std::uint32_t b = 0; b < blocks; ++b) {
        for (std::uint32_t& s : lane) {
            ++counts[indexForSeed(s, size)];
            s = jump(s);
        }
    }
    std::uint32_t rest = step.times(std::uint64_t{blocks} * lanes)(seed);
    for (std::uint32_t i = blocks * lanes; i < draws; ++i) {
        rest = step(rest);
        ++counts[indexForSeed(rest, size)];
    }
    seed = rest;
    return counts;
}

// Counts draws from seed on piecesFor(draws, leastPiece) threads, this one
// among them, each taking the next chunk of chunkDraws (or so) as it finishes
// one; a chunk's generator starts where a jump ahead puts it, and
// countPiece(seed, draws) counts one chunk and answers its counts, which add
// up to those of one count of them all, whichever thread counted it. Leaves
// seed after the last draw.
// Departs from one equal piece a thread: a thread that starts late (starting
// one costs half a millisecond under Wine) takes fewer chunks.
template <typename Counts, typename CountPiece>
Counts countInPieces(std::uint32_t& seed, std::uint32_t draws, std::uint64_t leastPiece, std::uint64_t chunkDraws,
                     CountPiece countPiece)
{
    const unsigned pieces = piecesFor(draws, leastPiece);
    if (pieces <= 1)
        return countPiece(seed, draws);

    const GeneratorStep step;
    const auto chunks = static_cast<std::uint32_t>(std::max<std::uint64_t>(draws / chunkDraws, pieces));
    const auto firstDraw = [&](std::uint32_t c) {
        return static_cast<std::uint32_t>(std::uint64_t{draws} * c / chunks);
    };
    std::atomic<std::uint32_t> nextChunk{0};
    std::uint32_t noSeed = seed;
    const Counts zero = countPiece(noSeed, 0); // the counts of no draw, of the right size
    std::vector<Counts> perPiece(pieces, zero);
    std::vector<std::exception_ptr> failures(pieces);
    const auto work = [&](unsigned p) {
        try {
            for (std::uint32_t c; (c = nextChunk.fetch_add(1, std::memory_order_relaxed)) < chunks;) {
                std::uint32_t chunkSeed = step.times(firstDraw(c))(seed);
                const Counts counts = countPiece(chunkSeed, firstDraw(c + 1) - firstDraw(c));
                for (std::size_t i = 0; i < counts.size(); ++i)
                    perPiece[p][i] += counts[i];
            }
        } catch (...) {
            failures[p] = std::current_exception();
            // The others take no further chunk: the count fails as a whole.
            nextChunk.store(chunks);
        }
    };
#ifdef TARVOLO_DRAWCOUNT_THREADS
    // Thread p starts p + 1, p + 2, p + 4... below the first power of two
    // above p, so that each thread starts only a few and all run soon.
    std::vector<std::thread> threads(pieces);
    const auto run = [&](const auto& self, unsigned p) -> void {
        unsigned apart = 1;
        while (apart <= p)
            apart <<= 1;
        for (; p + apart < pieces; apart <<= 1) {
            // A thread the system refuses leaves its chunks to the others.
            try {
                threads[p + apart] = std::thread([&self, q = p + apart] { self(self, q); });
            } catch (const std::system_error&) {
            }
        }
        work(p);
        for (apart >>= 1; apart > p; apart >>= 1)
            if (threads[p + apart].joinable())
                threads[p + apart].join();
    };
    run(run, 0);
#else
    work(0);
#endif
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);

    Counts total = std::move(perPiece[0]);
    for (unsigned p = 1; p < pieces; ++p)
        for (std::size_t i = 0; i < total.size(); ++i)
            total[i] += perPiece[p][i];
    seed = step.times(draws)(seed);
    return total;
}

} // namespace

unsigned drawCountPieces(std::uint32_t draws)
{
    return piecesFor(draws, smallestPiece);
}

void chooseDrawCountPieces(unsigned pieces)
{
    chosenPieces.store(pieces);
}

std::vector<std::uint32_t> countDrawsPerIndex(std::uint32_t& seed, std::uint32_t size,
                                              std::uint32_t draws)
{
    // Every piece has counts for the whole set: a large set takes fewer
    // pieces, so that their counts take no more memory than a few bytes a
    // draw.
    const std::uint64_t leastPiece = std::max<std::uint64_t>(smallestPiece, std::uint64_t{16} * size);
    return countInPieces<std::vector<std::uint32_t>>(
        seed, draws, leastPiece, leastPiece, [size](std::uint32_t& pieceSeed, std::uint32_t pieceDraws) {
            return countDrawsPerIndexInOnePiece(pieceSeed, size, pieceDraws);
        });
}

std::array<std::uint64_t, 16> countDrawsPerBin(std::uint32_t& seed, std::span<const std::uint8_t> binOfIndex,
                                               std::uint32_t draws)
{
    // The first call through Highway's dispatch chooses the target; made
    // here, it is made once, before any thread calls the kernel.
    (void)drawCountTargetInUse();
    return countInPieces<std::array<std::uint64_t, 16>>(
        seed, draws, smallestPiece, smallestChunk, [binOfIndex](std::uint32_t& pieceSeed, std::uint32_t pieceDraws) {
            return countDrawsPerBinInOnePiece(pieceSeed, binOfIndex, pieceDraws);
        });
}
