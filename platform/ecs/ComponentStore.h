#pragma once
// One store per component type in a world. A sparse index maps an entity's index to a slot
// in fixed pages, so a component never moves while it is held: a reference stays valid until
// that component is removed, and types that cannot move (a reactive property, say) can be
// components. Empty trivial types are tags and keep no storage. Freed slots are reused, so a
// steady state allocates nothing. The store does not know its filters' rules; the world tells
// the filters after every change.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ecs/ComponentTypeInfo.h"
#include "platform/types/TypeName.h"

namespace Platform {

namespace Detail {
class FilterData;
}

template <class T>
ComponentKey ComponentKeyOf();

class ComponentStoreBase {
public:
    explicit ComponentStoreBase(ComponentKey key) : key_(key) {}
    virtual ~ComponentStoreBase() = default;
    ComponentStoreBase(const ComponentStoreBase&) = delete;
    ComponentStoreBase& operator=(const ComponentStoreBase&) = delete;

    ComponentKey Key() const { return key_; }
    bool Has(std::uint32_t index) const { return index < sparse_.size() && sparse_[index] != 0; }
    std::size_t Count() const { return count_; }

    // Unlinks the entity's component but leaves the object alive until DestroySlot, so the
    // filters are brought up to date before any destructor can call back into the world.
    std::uint32_t Detach(std::uint32_t index) {
        const std::uint32_t slot = sparse_[index] - 1;
        sparse_[index] = 0;
        --count_;
        return slot;
    }
    virtual void DestroySlot(std::uint32_t slot) = 0;

    // Destroys every component without telling any filter.
    void Clear() {
        for (std::uint32_t index = 0; index < sparse_.size(); ++index) {
            if (sparse_[index] != 0) DestroySlot(Detach(index));
        }
    }

    // The filters that name this type, as included or excluded.
    std::vector<Detail::FilterData*>& Filters() { return filters_; }

protected:
    void Reserve(std::uint32_t index) {
        if (index < sparse_.size()) return;
        sparse_.resize(std::max<std::size_t>({index + 1, sparse_.size() * 2, 64}), 0);
    }
    void Link(std::uint32_t index, std::uint32_t slot) {
        sparse_[index] = slot + 1;
        ++count_;
    }
    std::uint32_t SlotOf(std::uint32_t index) const { return sparse_[index] - 1; }
    void Relink(std::uint32_t index, std::uint32_t slot) { sparse_[index] = slot + 1; }

private:
    ComponentKey key_;
    // Entity index to slot + 1; 0 when the entity has no such component.
    std::vector<std::uint32_t> sparse_;
    std::size_t count_ = 0;
    std::vector<Detail::FilterData*> filters_;
};

template <class T>
class ComponentStore final : public ComponentStoreBase {
public:
    static constexpr bool IsTag = std::is_empty_v<T> &&
                                  std::is_trivially_default_constructible_v<T> &&
                                  std::is_trivially_destructible_v<T>;

    ComponentStore() : ComponentStoreBase(ComponentKeyOf<T>()) {}
    ~ComponentStore() override { Clear(); }

    // The entity must not hold the component yet. If the constructor throws, nothing changes.
    template <class... Args>
    T& Emplace(std::uint32_t index, Args&&... args) {
        Reserve(index);
        if constexpr (IsTag) {
            Link(index, 0);
            return tag_;
        } else {
            const std::uint32_t slot = AcquireSlot();
            T* object = nullptr;
            try {
                object = std::construct_at(Address(slot), std::forward<Args>(args)...);
            } catch (...) {
                freeSlots_.push_back(slot);
                throw;
            }
            Link(index, slot);
            return *object;
        }
    }

    // Builds the new value before the old one goes, so the arguments may refer to it.
    template <class... Args>
    T& Replace(std::uint32_t index, Args&&... args) {
        if constexpr (IsTag) {
            return tag_;
        } else {
            const std::uint32_t slot = AcquireSlot();
            T* object = nullptr;
            try {
                object = std::construct_at(Address(slot), std::forward<Args>(args)...);
            } catch (...) {
                freeSlots_.push_back(slot);
                throw;
            }
            const std::uint32_t old = SlotOf(index);
            Relink(index, slot);
            DestroySlot(old);
            return *object;
        }
    }

    T& Get(std::uint32_t index) {
        if constexpr (IsTag) {
            return tag_;
        } else {
            return *Object(SlotOf(index));
        }
    }
    T* TryGet(std::uint32_t index) { return Has(index) ? &Get(index) : nullptr; }

    void DestroySlot(std::uint32_t slot) override {
        if constexpr (!IsTag) {
            std::destroy_at(Object(slot));
            freeSlots_.push_back(slot);
        } else {
            (void)slot;
        }
    }

private:
    static constexpr std::uint32_t kPageSlots = 64;
    struct Page {
        alignas(T) std::byte bytes[sizeof(T) * kPageSlots];
    };
    struct NoTag {};

    T* Address(std::uint32_t slot) {
        return reinterpret_cast<T*>(pages_[slot / kPageSlots]->bytes +
                                    (slot % kPageSlots) * sizeof(T));
    }
    T* Object(std::uint32_t slot) { return std::launder(Address(slot)); }

    std::uint32_t AcquireSlot() {
        if (freeSlots_.empty()) {
            const auto first = static_cast<std::uint32_t>(pages_.size() * kPageSlots);
            pages_.push_back(std::make_unique_for_overwrite<Page>());
            // Every slot can be free at once, so releasing one never allocates.
            freeSlots_.reserve(pages_.size() * kPageSlots);
            for (std::uint32_t slot = first + kPageSlots; slot > first; --slot) {
                freeSlots_.push_back(slot - 1);
            }
        }
        const std::uint32_t slot = freeSlots_.back();
        freeSlots_.pop_back();
        return slot;
    }

    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<std::uint32_t> freeSlots_;
    [[no_unique_address]] std::conditional_t<IsTag, T, NoTag> tag_{};
};

namespace Detail {

template <class T>
std::unique_ptr<ComponentStoreBase> CreateStore() {
    return std::make_unique<ComponentStore<T>>();
}

}  // namespace Detail

template <class T>
ComponentKey ComponentKeyOf() {
    static_assert(std::is_same_v<T, std::remove_cvref_t<T>>,
                  "a component type is named without const or reference");
    static constexpr ComponentTypeInfo info{&DescribeType<T>, &Detail::CreateStore<T>};
    return &info;
}

}  // namespace Platform
