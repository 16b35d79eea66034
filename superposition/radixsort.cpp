#include "superposition/radixsort.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "superposition/largepages.h"

namespace {

// Three passes of 11, 11 and 10 bits: each pass's counters fit in the
// first-level cache.
constexpr int passes = 3;
constexpr unsigned digitBits = 11;
constexpr std::size_t buckets = std::size_t{1} << digitBits;

// Flipping the sign bit makes unsigned order agree with signed order.
std::uint32_t sortKey(std::int32_t value)
{
    return static_cast<std::uint32_t>(value) ^ 0x80000000u;
}

std::size_t digit(std::uint32_t key, int pass)
{
    return (key >> (pass * digitBits)) & (buckets - 1);
}

// Below this size a comparison sort is quicker than three passes.
constexpr std::size_t smallList = 256;

} // namespace

void radixSort(std::vector<std::int32_t>& values)
{
    const std::size_t n = values.size();
    if (n < smallList) {
        std::sort(values.begin(), values.end());
        return;
    }
    std::vector<std::int32_t> buffer;
    reserveFresh(buffer, n);
    buffer.resize(n);

    std::vector<std::array<std::size_t, buckets>> counts(passes);
    for (auto& c : counts)
        c.fill(0);
    for (std::int32_t v : values) {
        const std::uint32_t key = sortKey(v);
        for (int p = 0; p < passes; ++p)
            ++counts[p][digit(key, p)];
    }

    std::int32_t* from = values.data();
    std::int32_t* to = buffer.data();
    for (int p = 0; p < passes; ++p) {
        auto& count = counts[p];
        // A pass in which every entry has the same digit would move nothing.
        if (count[digit(sortKey(from[0]), p)] == n)
            continue;
        std::size_t offset = 0;
        for (std::size_t& c : count) {
            const std::size_t here = c;
            c = offset;
            offset += here;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::int32_t v = from[i];
            to[count[digit(sortKey(v), p)]++] = v;
        }
        std::swap(from, to);
    }
    if (from != values.data())
        values.swap(buffer);
}
