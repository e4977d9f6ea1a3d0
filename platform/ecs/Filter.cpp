#include "platform/ecs/Filter.h"

#include "platform/ecs/FilterData.h"
#include "platform/ecs/World.h"

namespace Platform {

FilterIterator::FilterIterator(Platform::World* world, Detail::FilterData* data)
    : world_(world), data_(data) {
    if (data_ == nullptr || world_->IsDisposed()) {
        data_ = nullptr;
        return;
    }
    snapshot_ = data_->OpenSnapshot();
    const std::vector<Detail::FilterEntry>& entries = data_->Snapshot(snapshot_);
    current_ = entries.data();
    end_ = entries.data() + entries.size();
    SkipRemoved();
}

FilterIterator::FilterIterator(FilterIterator&& other) noexcept
    : world_(other.world_),
      data_(other.data_),
      snapshot_(other.snapshot_),
      current_(other.current_),
      end_(other.end_) {
    other.data_ = nullptr;
    other.current_ = other.end_ = nullptr;
}

FilterIterator::~FilterIterator() {
    if (data_ != nullptr) data_->CloseSnapshot(snapshot_);
}

Entity FilterIterator::operator*() const {
    return Entity(world_, current_->index, current_->generation);
}

FilterIterator& FilterIterator::operator++() {
    ++current_;
    SkipRemoved();
    return *this;
}

void FilterIterator::SkipRemoved() {
    while (current_ != end_ && !world_->IsAlive(current_->index, current_->generation)) {
        ++current_;
    }
}

FilterIterator Filter::begin() const {
    return FilterIterator(world_, data_);
}

bool Filter::IsEmpty() const {
    return Count() == 0;
}

std::size_t Filter::Count() const {
    if (data_ == nullptr || world_->IsDisposed()) return 0;
    return data_->Entries().size();
}

Entity Filter::First() const {
    if (IsEmpty()) return Entity();
    const Detail::FilterEntry& first = data_->Entries().front();
    return Entity(world_, first.index, first.generation);
}

}  // namespace Platform
