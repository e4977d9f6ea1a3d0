#include "platform/ecs/FilterData.h"

#include <algorithm>
#include <utility>

namespace Platform::Detail {

namespace {

bool BySerial(const FilterEntry& entry, std::uint64_t serial) {
    return entry.serial < serial;
}

}  // namespace

FilterData::FilterData(std::vector<ComponentKey> includeKeys, std::vector<ComponentKey> excludeKeys,
                       std::vector<ComponentStoreBase*> include,
                       std::vector<ComponentStoreBase*> exclude)
    : includeKeys_(std::move(includeKeys)),
      excludeKeys_(std::move(excludeKeys)),
      include_(std::move(include)),
      exclude_(std::move(exclude)) {
    all_ = include_;
    all_.insert(all_.end(), exclude_.begin(), exclude_.end());
}

void FilterData::Insert(const FilterEntry& entry) {
    // New entities are the common case, and they come last.
    if (entries_.empty() || entries_.back().serial < entry.serial) {
        entries_.push_back(entry);
        return;
    }
    auto at = std::lower_bound(entries_.begin(), entries_.end(), entry.serial, BySerial);
    if (at != entries_.end() && at->serial == entry.serial) return;
    entries_.insert(at, entry);
}

void FilterData::Erase(std::uint64_t serial) {
    auto at = std::lower_bound(entries_.begin(), entries_.end(), serial, BySerial);
    if (at != entries_.end() && at->serial == serial) entries_.erase(at);
}

std::uint32_t FilterData::OpenSnapshot() {
    std::uint32_t id = 0;
    if (freeSnapshots_.empty()) {
        id = static_cast<std::uint32_t>(snapshots_.size());
        snapshots_.emplace_back();
        // Closing never allocates: there is room for every buffer to be free.
        freeSnapshots_.reserve(snapshots_.size());
    } else {
        id = freeSnapshots_.back();
        freeSnapshots_.pop_back();
    }
    try {
        snapshots_[id].assign(entries_.begin(), entries_.end());
    } catch (...) {
        freeSnapshots_.push_back(id);
        throw;
    }
    return id;
}

}  // namespace Platform::Detail
