#pragma once
// A world's component stores by type key: open addressing on the key's address, so the
// lookup behind every component operation is a hash and a probe or two.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ecs/ComponentTypeInfo.h"

namespace Platform::Detail {

class StoreTable {
public:
    ComponentStoreBase* Find(ComponentKey key) const {
        if (slots_.empty()) return nullptr;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            if (slots_[i].key == key) return slots_[i].store;
            if (slots_[i].key == nullptr) return nullptr;
        }
    }

    // The key must not be in the table yet.
    void Insert(ComponentKey key, ComponentStoreBase* store);
    void Clear() {
        slots_.clear();
        count_ = 0;
    }

private:
    struct Slot {
        ComponentKey key = nullptr;
        ComponentStoreBase* store = nullptr;
    };

    static std::size_t Hash(ComponentKey key) {
        auto value = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        value ^= value >> 33;
        value *= 0xff51afd7ed558ccdULL;
        value ^= value >> 33;
        return static_cast<std::size_t>(value);
    }
    void Place(ComponentKey key, ComponentStoreBase* store);

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace Platform::Detail
