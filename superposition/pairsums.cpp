#include "superposition/pairsums.h"

#include <algorithm>

#include "superposition/largepages.h"
#include "superposition/sizelimit.h"

namespace {

std::int32_t wrappedSum(std::int32_t x, std::int32_t y)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(y));
}

// How many pairs ahead of the current one the index is asked to fetch the
// home slot, so that several cache misses are under way at once.
constexpr std::size_t fetchAhead = 16;

// The room for sums after `room` has filled up: enough for the rest of the
// pairs if they bring new sums as often as the last `pairsSeen` did
// (`newSeen` new sums), but at least twice and at most eight times as much.
// Growing in larger steps when the sums keep coming saves rebuilding the
// index many times over; the upper bound keeps a wrong guess cheap.
std::size_t nextRoom(std::size_t room, std::size_t pairsSeen, std::size_t newSeen,
                     std::size_t pairsLeft)
{
    const double rate = pairsSeen == 0 ? 1.0 : static_cast<double>(newSeen) / static_cast<double>(pairsSeen);
    const double expected = static_cast<double>(room) + rate * static_cast<double>(pairsLeft);
    const double wanted = std::clamp(expected * 1.05, 2.0 * static_cast<double>(room),
                                     8.0 * static_cast<double>(room));
    return static_cast<std::size_t>(wanted);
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
    const std::size_t pairs = n * m;
    const auto limit = static_cast<std::size_t>(maxEntries);
    std::size_t room = std::min({pairs, n + m, limit});
    out.clear();
    reserveFresh(out, room);
    index.release();
    index.reserve(room);

    // Pairs looked at, and sums found, when the room last grew.
    std::size_t doneAtGrowth = 0;
    std::size_t sizeAtGrowth = 0;

    // The pair whose home slot is fetched ahead: row aheadI, column aheadJ.
    std::size_t aheadI = 0;
    std::size_t aheadJ = 0;
    for (std::size_t k = 0; k < fetchAhead && aheadI < n; ++k)
        if (++aheadJ == m) {
            aheadJ = 0;
            ++aheadI;
        }

    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t x = a[i];
        for (std::size_t j = 0; j < m; ++j) {
            if (aheadI < n) {
                index.prefetch(wrappedSum(a[aheadI], b[aheadJ]));
                if (++aheadJ == m) {
                    aheadJ = 0;
                    ++aheadI;
                }
            }
            const std::int32_t sum = wrappedSum(x, b[j]);
            if (out.size() == room) {
                if (index.contains(sum))
                    continue;
                // A new sum exists, so there are more than `room` distinct
                // sums and room < pairs.
                checkEntryCount(room + 1);
                const std::size_t done = i * m + j;
                room = std::min({nextRoom(room, done - doneAtGrowth, room - sizeAtGrowth,
                                          pairs - done),
                                 pairs, limit});
                doneAtGrowth = done;
                sizeAtGrowth = out.size();
                reserveFresh(out, room);
                index.reserve(room);
            }
            if (index.insert(sum))
                out.push_back(sum);
        }
    }
}
