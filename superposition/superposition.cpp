#include "superposition/superposition.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "core/errors.h"
#include "superposition/largepages.h"
#include "superposition/pairsums.h"
#include "superposition/radixsort.h"
#include "superposition/random.h"
#include "superposition/sizelimit.h"
#include "superposition/textform.h"
#include "superposition/textrules.h"

namespace {

// Runs an operation and turns the standard library's allocation failures into
// the system's own error.
template <typename Operation>
decltype(auto) reportingMemory(Operation&& operation)
{
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        throw OutOfMemoryError();
    } catch (const std::length_error&) {
        throw OutOfMemoryError();
    }
}

} // namespace

TSuperPosition::TSuperPosition(TComponent* owner) : TComponent(owner)
{
    publish("eindeutig", &TSuperPosition::eindeutig, &TSuperPosition::setEindeutig);
    publish("valuesAsString", &TSuperPosition::valuesAsString, &TSuperPosition::setValuesAsString);
}

TSuperPosition::~TSuperPosition() = default;

void TSuperPosition::makeRoomForOne()
{
    const std::size_t n = values_.size();
    if (n == values_.capacity()) {
        reserveFresh(values_, std::min<std::size_t>(std::max<std::size_t>(2 * n, 8),
                                                    static_cast<std::size_t>(maxEntriesAllowed)));
    }
    if (eindeutig_)
        index_.reserve(n + 1);
}

void TSuperPosition::add(std::int32_t value)
{
    reportingMemory([&] {
        if (values_.size() >= static_cast<std::uint64_t>(maxEntries)) {
            if (eindeutig_ && index_.contains(value))
                return;
            checkEntryCount(values_.size() + 1);
        }
        // Room first, so that once the value is in the index nothing can
        // fail; a unique set then finds repeats through its index in place of
        // a scan.
        makeRoomForOne();
        if (eindeutig_ && !index_.insert(value))
            return;
        values_.push_back(value);
    });
}

bool TSuperPosition::contains(std::int32_t value) const
{
    // A unique set answers from its index; only a set with repeats scans.
    if (eindeutig_)
        return index_.contains(value);
    return std::find(values_.begin(), values_.end(), value) != values_.end();
}

std::int32_t TSuperPosition::count() const
{
    return static_cast<std::int32_t>(values_.size());
}

void TSuperPosition::clear()
{
    PosArray().swap(values_);
    index_.release();
}

bool TSuperPosition::eindeutig() const
{
    return eindeutig_;
}

void TSuperPosition::setEindeutig(bool on)
{
    if (!on) {
        eindeutig_ = false;
        index_.release();
        return;
    }
    // A set that is unique already has nothing to drop; the pass would leave
    // it as it is.
    if (eindeutig_)
        return;
    reportingMemory([&] {
        // The first occurrences are found through an index rather than by
        // feeding every entry back through add.
        PosArray kept;
        reserveFresh(kept, values_.size());
        ValueIndex index;
        index.reserve(values_.size());
        for (std::int32_t v : values_)
            if (index.insert(v))
                kept.push_back(v);
        values_.swap(kept);
        index_.swap(index);
        eindeutig_ = true;
    });
}

std::string TSuperPosition::valuesAsString() const
{
    return reportingMemory([&] { return writeValues(values_.data(), values_.size()); });
}

void TSuperPosition::setValuesAsString(const std::string& text)
{
    clear();
    addValues(text);
}

void TSuperPosition::addValues(const std::string& text)
{
    // The tokens are read one at a time as the text is split, with no list of
    // them all; every value before a bad token has been added.
    reportingMemory([&] {
        TokenSplitter tokens(text);
        while (tokens.next())
            add(readInt32(tokens.token()));
    });
}

PosArray TSuperPosition::readValues(const std::string& text) const
{
    PosArray read;
    ValueIndex seen;
    TokenSplitter tokens(text);
    while (tokens.next()) {
        const std::int32_t value = readInt32(tokens.token());
        if (eindeutig_) {
            seen.reserve(read.size() + 1);
            if (!seen.insert(value))
                continue;
        }
        checkEntryCount(read.size() + 1);
        read.push_back(value);
    }
    return read;
}

void TSuperPosition::addAll(const TSuperPosition& other)
{
    reportingMemory([&] {
        const std::size_t before = values_.size();
        const std::size_t n = other.values_.size();
        if (!eindeutig_) {
            checkEntryCount(before + n);
            reserveFresh(values_, before + n);
            // By index, as other may be this set and the entries it held at
            // the start are the ones to append.
            for (std::size_t i = 0; i < n; ++i)
                values_.push_back(other.values_[i]);
            return;
        }
        if (&other == this)
            return; // every value is there already
        try {
            for (std::size_t i = 0; i < n; ++i)
                add(other.values_[i]);
        } catch (...) {
            // Takes back what this call added, so the set is as it was.
            values_.resize(before);
            index_.rebuild(values_.data(), before);
            throw;
        }
    });
}

void TSuperPosition::plus(const TSuperPosition& other)
{
    plusList(other.values_.data(), other.values_.size());
}

void TSuperPosition::plusList(const std::int32_t* other, std::size_t m)
{
    const std::size_t n = values_.size();
    if (n == 0 || m == 0)
        return;
    reportingMemory([&] {
        if (!eindeutig_) {
            // Every sum is kept, so the count is known: checked before any
            // memory is taken, and written straight into a list of that size.
            checkEntryCount(static_cast<std::uint64_t>(n) * m);
            PosArray sums = allPairSums(values_.data(), n, other, m);
            values_.swap(sums);
            return;
        }
        // The index keeps the first occurrence of each sum, in place of
        // scanning the growing result for every pair.
        PosArray sums;
        ValueIndex index;
        distinctPairSums(values_.data(), n, other, m, sums, index);
        values_.swap(sums);
        index_.swap(index);
    });
}

void TSuperPosition::plusValues(const std::string& text)
{
    // The values of the text are read into a plain list rather than a
    // temporary component; a bad token leaves nothing behind.
    const PosArray read = reportingMemory([&] { return readValues(text); });
    plusList(read.data(), read.size());
}

void TSuperPosition::sort()
{
    // A radix sort in place of bubble passes: integers have only one ascending order.
    reportingMemory([&] { radixSort(values_); });
}

std::int32_t TSuperPosition::randomValue()
{
    const std::uint32_t index = drawIndex(static_cast<std::uint32_t>(values_.size()));
    if (values_.empty())
        throw Error("Die Wertemenge ist leer");
    return values_[index];
}

const PosArray& TSuperPosition::values() const
{
    return values_;
}
