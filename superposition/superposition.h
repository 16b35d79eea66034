#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/component.h"
#include "superposition/valueindex.h"

// The value list of a value set: one entry per way an outcome can come about.
using PosArray = std::vector<std::int32_t>;

// A value set: the ordered list of every outcome of a random quantity, one
// entry per way it can come about. While eindeutig() is true it holds every
// value at most once.
class TSuperPosition : public TComponent {
public:
    explicit TSuperPosition(TComponent* owner);
    ~TSuperPosition() override;

    void add(std::int32_t value);
    bool contains(std::int32_t value) const;
    std::int32_t count() const;
    void clear();

    bool eindeutig() const;
    void setEindeutig(bool on);

    std::string valuesAsString() const;
    void setValuesAsString(const std::string& text);
    void addValues(const std::string& text);

    void addAll(const TSuperPosition& other);
    void plus(const TSuperPosition& other);
    void plusValues(const std::string& text);
    void sort();

    std::int32_t randomValue();

    const PosArray& values() const;

private:
    // Makes room for one more entry, so that appending it cannot fail.
    void makeRoomForOne();
    // The entries of a text read into a list, as a temporary set with this
    // set's uniqueness would hold them.
    PosArray readValues(const std::string& text) const;
    void plusList(const std::int32_t* other, std::size_t n);

    PosArray values_;
    bool eindeutig_ = true;
    // Every value of values_, kept only while eindeutig_ is true, so that a
    // unique set needs no scan to find a value.
    ValueIndex index_;
};
