#pragma once
// The entities of a world that hold every included component type and none of the excluded
// ones. A pass (a range-for over the filter) iterates a snapshot taken when it begins, in
// creation order: entities removed during the pass are skipped, and other membership changes
// made during the pass are seen by the next pass only. Passes may nest, over the same filter
// too. IsEmpty, Count and First look at the current membership.
//
// A filter is a handle to state owned by its world, built once through World::CreateFilter
// and valid while the world object exists; a disposed world's filters are empty.

#include <cstddef>
#include <cstdint>

#include "platform/ecs/Entity.h"

namespace Platform {

class World;

namespace Detail {
class FilterData;
struct FilterEntry;
}  // namespace Detail

struct FilterSentinel {};

// Holds the pass's snapshot; moving it hands the snapshot over.
class FilterIterator {
public:
    FilterIterator(FilterIterator&& other) noexcept;
    FilterIterator(const FilterIterator&) = delete;
    FilterIterator& operator=(const FilterIterator&) = delete;
    FilterIterator& operator=(FilterIterator&&) = delete;
    ~FilterIterator();

    Entity operator*() const;
    FilterIterator& operator++();
    bool operator==(FilterSentinel) const { return current_ == end_; }

private:
    friend class Filter;

    FilterIterator(Platform::World* world, Detail::FilterData* data);
    void SkipRemoved();

    Platform::World* world_ = nullptr;
    Detail::FilterData* data_ = nullptr;
    std::uint32_t snapshot_ = 0;
    const Detail::FilterEntry* current_ = nullptr;
    const Detail::FilterEntry* end_ = nullptr;
};

class Filter {
public:
    Filter() = default;

    bool IsNull() const { return data_ == nullptr; }

    FilterIterator begin() const;
    FilterSentinel end() const { return {}; }

    bool IsEmpty() const;
    std::size_t Count() const;
    // The earliest-created entity of the filter, or none.
    Entity First() const;

    // Filters of one world with the same included and excluded types are the same filter.
    bool operator==(const Filter&) const = default;

private:
    friend class World;

    Filter(Platform::World* world, Detail::FilterData* data) : world_(world), data_(data) {}

    Platform::World* world_ = nullptr;
    Detail::FilterData* data_ = nullptr;
};

}  // namespace Platform
