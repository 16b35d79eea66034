#include "superposition/pairsums.h"

#include <algorithm>
#include <array>

#include "superposition/largepages.h"
#include "superposition/sizelimit.h"

namespace {

std::int32_t wrappedSum(std::int32_t x, std::int32_t y)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(y));
}

// Calls visit(sum) for every pair in order.
template <typename Visit>
void forEachSum(const std::int32_t* a, std::size_t n, const std::int32_t* b, std::size_t m,
                Visit&& visit)
{
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t x = a[i];
        for (std::size_t j = 0; j < m; ++j)
            visit(wrappedSum(x, b[j]));
    }
}

// The room for sums after `room` has filled up: enough for the rest of the
// pairs if they bring new sums as often as the last `pairsSeen` did
// (`newSeen` new sums), but at least twice and at most eight times as much.
// Growing in larger steps when the sums keep coming saves rebuilding the
// index many times over; the upper bound keeps a wrong guess cheap.
// Counts of pairs are 64-bit: n * m passes 2^32 where size_t has 32 bits.
std::uint64_t nextRoom(std::size_t room, std::uint64_t pairsSeen, std::size_t newSeen,
                       std::uint64_t pairsLeft)
{
    const double rate =
        pairsSeen == 0 ? 1.0 : static_cast<double>(newSeen) / static_cast<double>(pairsSeen);
    const double expected = static_cast<double>(room) + rate * static_cast<double>(pairsLeft);
    const double wanted = std::clamp(expected * 1.05, 2.0 * static_cast<double>(room),
                                     8.0 * static_cast<double>(room));
    return static_cast<std::uint64_t>(wanted);
}

// The partitioned way pays off from a few thousand pairs; above this many its
// working memory would outweigh the time it saves.
constexpr std::size_t fewestPartitionedPairs = 4096;
constexpr std::size_t mostPartitionedPairs = std::size_t{1} << 24;

// Sums are grouped by the top bits of their index hash: 1024 groups, each of
// which lands in its own 1/1024 of the index, small enough for the cache.
constexpr unsigned groupBits = 10;
constexpr std::size_t groups = std::size_t{1} << groupBits;

std::size_t groupOf(std::int32_t sum)
{
    return static_cast<std::size_t>(ValueIndex::hash(sum) >> (64 - groupBits));
}

} // namespace

std::vector<std::int32_t> allPairSums(const std::int32_t* a, std::size_t n,
                                      const std::int32_t* b, std::size_t m)
{
    std::vector<std::int32_t> out;
    reserveFresh(out, n * m);
    out.resize(n * m);
    std::int32_t* to = out.data();
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t x = a[i];
        for (std::size_t j = 0; j < m; ++j)
            to[j] = wrappedSum(x, b[j]);
        to += m;
    }
    return out;
}

void distinctPairSums(const std::int32_t* a, std::size_t n, const std::int32_t* b,
                      std::size_t m, std::vector<std::int32_t>& out, ValueIndex& index)
{
    const std::uint64_t pairs = std::uint64_t{n} * m;
    if (pairs >= fewestPartitionedPairs && pairs <= mostPartitionedPairs)
        distinctPairSumsPartitioned(a, n, b, m, out, index);
    else
        distinctPairSumsStreaming(a, n, b, m, out, index);
}

void distinctPairSumsStreaming(const std::int32_t* a, std::size_t n, const std::int32_t* b,
                               std::size_t m, std::vector<std::int32_t>& out, ValueIndex& index)
{
    const std::uint64_t pairs = std::uint64_t{n} * m;
    const auto limit = static_cast<std::uint64_t>(maxEntries);
    auto room = static_cast<std::size_t>(std::min({pairs, std::uint64_t{n} + m, limit}));
    out.clear();
    reserveFresh(out, room);
    index.release();
    index.reserve(room);

    // Pairs looked at, and sums found, when the room last grew.
    std::uint64_t done = 0;
    std::uint64_t doneAtGrowth = 0;
    std::size_t sizeAtGrowth = 0;
    forEachSum(a, n, b, m, [&](std::int32_t sum) {
        ++done;
        if (out.size() == room) {
            if (index.contains(sum))
                return;
            // A new sum exists, so there are more than `room` distinct sums
            // and room < pairs.
            checkEntryCount(room + 1);
            room = static_cast<std::size_t>(std::min(
                {nextRoom(room, done - doneAtGrowth, room - sizeAtGrowth, pairs - done), pairs, limit}));
            doneAtGrowth = done;
            sizeAtGrowth = out.size();
            reserveFresh(out, room);
            index.reserve(room);
        }
        if (index.insert(sum))
            out.push_back(sum);
    });
}

void distinctPairSumsPartitioned(const std::int32_t* a, std::size_t n, const std::int32_t* b,
                                 std::size_t m, std::vector<std::int32_t>& out, ValueIndex& index)
{
    const std::size_t pairs = n * m;

    // Counts the sums of each group, then copies every sum into its group's
    // stretch of `grouped`; within a group the sums keep their pair order.
    std::array<std::size_t, groups> start{};
    forEachSum(a, n, b, m, [&](std::int32_t sum) { ++start[groupOf(sum)]; });
    std::size_t offset = 0;
    for (std::size_t& s : start) {
        const std::size_t count = s;
        s = offset;
        offset += count;
    }
    std::vector<std::int32_t> grouped;
    reserveFresh(grouped, pairs);
    grouped.resize(pairs);
    std::array<std::size_t, groups> next = start;
    forEachSum(a, n, b, m, [&](std::int32_t sum) { grouped[next[groupOf(sum)]++] = sum; });

    // Group by group, each group's inserts stay in its own part of the index.
    // A set bit marks a sum's first occurrence.
    ValueIndex seen;
    seen.reserve(pairs);
    std::vector<std::uint64_t> first((pairs + 63) / 64);
    std::size_t distinct = 0;
    for (std::size_t k = 0; k < pairs; ++k)
        if (seen.insert(grouped[k])) {
            first[k / 64] |= std::uint64_t{1} << (k % 64);
            ++distinct;
        }
    checkEntryCount(distinct);

    // Walks the pairs in order again and keeps the marked sums, in the
    // grouped list's memory, which is no longer needed and already at hand.
    std::vector<std::int32_t>& sums = grouped;
    sums.clear();
    next = start;
    forEachSum(a, n, b, m, [&](std::int32_t sum) {
        const std::size_t k = next[groupOf(sum)]++;
        if (first[k / 64] >> (k % 64) & 1)
            sums.push_back(sum);
    });
    if (sums.capacity() / 2 > distinct) {
        std::vector<std::int32_t> fitting;
        reserveFresh(fitting, distinct);
        fitting.assign(sums.begin(), sums.end());
        sums.swap(fitting);
    }

    // The index was sized for every pair; when most sums repeated, a smaller
    // one saves the memory for as long as the set stays unique.
    if (seen.capacity() >= 8 * std::max<std::size_t>(distinct, 64)) {
        ValueIndex smaller;
        smaller.reserve(distinct);
        for (std::int32_t v : sums)
            smaller.insert(v);
        seen.swap(smaller);
    }
    out.swap(sums);
    index.swap(seen);
}
