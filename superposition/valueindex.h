#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// A hash index of distinct 32-bit values, so that a unique value set finds out
// in constant time whether it already holds a value.
//
// Open addressing with linear probing, four bytes per slot, at most 70 % full.
// A slot holding 0 is empty; the value 0 itself is kept in a flag of its own.
// A value's home slot is taken from the top bits of a multiplicative hash, so
// doubling the table moves every value to about twice its old position and
// rebuilding walks both tables front to back.
class ValueIndex {
public:
    ValueIndex() = default;
    ValueIndex(const ValueIndex&) = delete;
    ValueIndex& operator=(const ValueIndex&) = delete;

    std::size_t size() const noexcept { return used_ + (hasZero_ ? 1 : 0); }
    std::size_t capacity() const noexcept { return capacity_; }

    // The hash whose top bits choose a value's home slot: values whose hashes
    // share their top bits have their home slots in the same part of the table.
    static std::uint64_t hash(std::int32_t value) noexcept
    {
        return static_cast<std::uint32_t>(value) * 0x9E3779B97F4A7C15ull;
    }
    bool contains(std::int32_t value) const noexcept
    {
        const auto key = static_cast<std::uint32_t>(value);
        if (key == 0)
            return hasZero_;
        if (capacity_ == 0)
            return false;
        for (std::size_t pos = home(key);; pos = (pos + 1) & mask_) {
            const std::uint32_t slot = slots_[pos];
            if (slot == key)
                return true;
            if (slot == 0)
                return false;
        }
    }

    // Makes room for `total` values in all, so that inserting up to that many
    // cannot fail. Throws std::bad_alloc and then leaves the index as it was.
    void reserve(std::size_t total);
    // Adds the value; false when it was there already. Room must be reserved.
    bool insert(std::int32_t value) noexcept
    {
        const auto key = static_cast<std::uint32_t>(value);
        if (key == 0) {
            const bool added = !hasZero_;
            hasZero_ = true;
            return added;
        }
        for (std::size_t pos = home(key);; pos = (pos + 1) & mask_) {
            std::uint32_t& slot = slots_[pos];
            if (slot == key)
                return false;
            if (slot == 0) {
                slot = key;
                ++used_;
                return true;
            }
        }
    }
    // Forgets every value and gives the table's memory back.
    void release() noexcept;
    // Makes the index hold exactly the given values, all distinct, reusing the
    // table; the room for them must already be there.
    void rebuild(const std::int32_t* values, std::size_t n) noexcept;
    void swap(ValueIndex& other) noexcept;

private:
    std::size_t home(std::uint32_t key) const noexcept
    {
        return static_cast<std::size_t>(hash(static_cast<std::int32_t>(key)) >> shift_);
    }
    static std::size_t capacityFor(std::size_t total);
    void clearSlots() noexcept;

    std::unique_ptr<std::uint32_t[]> slots_;
    std::size_t capacity_ = 0; // a power of two, or 0 before the first value
    std::size_t mask_ = 0;
    unsigned shift_ = 64;
    std::size_t used_ = 0; // values in slots, that is every value but 0
    bool hasZero_ = false;
};
