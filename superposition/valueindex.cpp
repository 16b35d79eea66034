#include "superposition/valueindex.h"

#include <algorithm>
#include <bit>
#include <new>

#include "superposition/largepages.h"

namespace {

// The table is rebuilt larger once it would be more than 70 % full (in 64
// bits, which a 32-bit size_t would overflow).
bool tooFull(std::size_t values, std::size_t capacity)
{
    return std::uint64_t{values} * 10 > std::uint64_t{capacity} * 7;
}

constexpr std::size_t smallestCapacity = 16;
// A 32-bit count needs at most 2^32 slots at this fill; where size_t has 32
// bits (WebAssembly), the largest power of two it holds, far more than its
// memory takes.
constexpr std::size_t largestCapacity =
    sizeof(std::size_t) > 4 ? std::size_t(std::uint64_t{1} << 32) : std::size_t{1} << 31;

} // namespace

std::size_t ValueIndex::capacityFor(std::size_t total)
{
    std::size_t capacity = smallestCapacity;
    while (tooFull(total, capacity)) {
        if (capacity >= largestCapacity)
            throw std::bad_alloc();
        capacity *= 2;
    }
    return capacity;
}

void ValueIndex::reserve(std::size_t total)
{
    // Zero needs no slot, but counting it keeps the arithmetic simple.
    if (capacity_ != 0 && !tooFull(total, capacity_))
        return;
    const std::size_t capacity = std::max(capacityFor(total), capacity_);
    ValueIndex bigger;
    bigger.slots_.reset(new std::uint32_t[capacity]);
    adviseLargePages(bigger.slots_.get(), capacity * sizeof(std::uint32_t));
    std::fill(bigger.slots_.get(), bigger.slots_.get() + capacity, 0u);
    bigger.capacity_ = capacity;
    bigger.mask_ = capacity - 1;
    bigger.shift_ = 64u - static_cast<unsigned>(std::countr_zero(capacity));
    for (std::size_t i = 0; i < capacity_; ++i)
        if (slots_[i] != 0)
            bigger.insert(static_cast<std::int32_t>(slots_[i]));
    bigger.hasZero_ = hasZero_;
    swap(bigger);
}

void ValueIndex::clearSlots() noexcept
{
    std::fill(slots_.get(), slots_.get() + capacity_, 0u);
    used_ = 0;
    hasZero_ = false;
}

void ValueIndex::release() noexcept
{
    ValueIndex empty;
    swap(empty);
}

void ValueIndex::rebuild(const std::int32_t* values, std::size_t n) noexcept
{
    clearSlots();
    for (std::size_t i = 0; i < n; ++i)
        insert(values[i]);
}

void ValueIndex::swap(ValueIndex& other) noexcept
{
    std::swap(slots_, other.slots_);
    std::swap(capacity_, other.capacity_);
    std::swap(mask_, other.mask_);
    std::swap(shift_, other.shift_);
    std::swap(used_, other.used_);
    std::swap(hasZero_, other.hasZero_);
}
