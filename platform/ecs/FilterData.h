#pragma once
// The state behind a Filter handle, owned by its world: the rule (stores that must hold the
// entity, stores that must not), the matching entities in creation order, and the snapshot
// buffers that passes iterate. Buffers are kept for reuse, so once a filter has been iterated
// at its deepest nesting, further passes allocate nothing.

#include <cstdint>
#include <vector>

#include "platform/ecs/ComponentStore.h"
#include "platform/ecs/ComponentTypeInfo.h"

namespace Platform::Detail {

struct FilterEntry {
    // Creation order of the entity; a reused index gets a later serial.
    std::uint64_t serial;
    std::uint32_t index;
    std::uint32_t generation;
};

class FilterData {
public:
    FilterData(std::vector<ComponentKey> includeKeys, std::vector<ComponentKey> excludeKeys,
               std::vector<ComponentStoreBase*> include, std::vector<ComponentStoreBase*> exclude);

    bool HasRule(const std::vector<ComponentKey>& include,
                 const std::vector<ComponentKey>& exclude) const {
        return includeKeys_ == include && excludeKeys_ == exclude;
    }
    bool IncludesNothing() const { return include_.empty(); }
    const std::vector<ComponentStoreBase*>& Stores() const { return all_; }

    bool Matches(std::uint32_t index) const {
        for (const ComponentStoreBase* store : include_) {
            if (!store->Has(index)) return false;
        }
        for (const ComponentStoreBase* store : exclude_) {
            if (store->Has(index)) return false;
        }
        return true;
    }

    // Both are no-ops when the entity is already in, or already out.
    void Insert(const FilterEntry& entry);
    void Erase(std::uint64_t serial);
    void Clear() { entries_.clear(); }

    const std::vector<FilterEntry>& Entries() const { return entries_; }

    // A copy of the entries for one pass; any number may be open at once.
    std::uint32_t OpenSnapshot();
    const std::vector<FilterEntry>& Snapshot(std::uint32_t id) const { return snapshots_[id]; }
    void CloseSnapshot(std::uint32_t id) { freeSnapshots_.push_back(id); }

private:
    std::vector<ComponentKey> includeKeys_;
    std::vector<ComponentKey> excludeKeys_;
    std::vector<ComponentStoreBase*> include_;
    std::vector<ComponentStoreBase*> exclude_;
    std::vector<ComponentStoreBase*> all_;
    std::vector<FilterEntry> entries_;
    std::vector<std::vector<FilterEntry>> snapshots_;
    std::vector<std::uint32_t> freeSnapshots_;
};

}  // namespace Platform::Detail
