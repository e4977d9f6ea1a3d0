#include "platform/ecs/StoreTable.h"

#include <utility>

namespace Platform::Detail {

void StoreTable::Insert(ComponentKey key, ComponentStoreBase* store) {
    // Kept at most half full so probes stay short.
    if ((count_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 32 : old.size() * 2, Slot{});
        for (const Slot& slot : old) {
            if (slot.key != nullptr) Place(slot.key, slot.store);
        }
    }
    Place(key, store);
    ++count_;
}

void StoreTable::Place(ComponentKey key, ComponentStoreBase* store) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Hash(key) & mask;
    while (slots_[i].key != nullptr) i = (i + 1) & mask;
    slots_[i] = Slot{key, store};
}

}  // namespace Platform::Detail
