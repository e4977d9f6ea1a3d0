#pragma once
// The engine's object pool: free items kept for reuse, made and disposed of through hooks.
// Get takes the most recently released free item (or makes one) and calls onGet; Release
// calls onRelease and keeps the item, or destroys it when maxSize free items are kept
// already. With the collection check on, releasing an item that is already free is a
// programmer error (std::logic_error) and changes nothing. Free items whose isAlive hook
// says they are gone (a node destroyed elsewhere) are dropped quietly by Get.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Platform {

template <class T>
class ObjectPool {
public:
    struct Hooks {
        std::function<T()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDestroy;
        std::function<bool(const T&)> isAlive;
    };

    explicit ObjectPool(Hooks hooks, bool collectionCheck = true, std::size_t defaultCapacity = 10,
                        std::size_t maxSize = 10000)
        : hooks_(std::move(hooks)), collectionCheck_(collectionCheck), maxSize_(maxSize) {
        free_.reserve(defaultCapacity);
    }
    ~ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T Get() {
        while (!free_.empty()) {
            T item = std::move(free_.back());
            free_.pop_back();
            if (hooks_.isAlive && !hooks_.isAlive(item)) continue;
            if (hooks_.onGet) hooks_.onGet(item);
            return item;
        }
        T item = hooks_.create();
        ++created_;
        if (hooks_.onGet) hooks_.onGet(item);
        return item;
    }

    void Release(T item) {
        if (collectionCheck_ && std::find(free_.begin(), free_.end(), item) != free_.end()) {
            throw std::logic_error(
                "Trying to release an object that has already been released to the pool.");
        }
        if (hooks_.onRelease) hooks_.onRelease(item);
        if (free_.size() < maxSize_) {
            free_.push_back(std::move(item));
        } else if (hooks_.onDestroy) {
            hooks_.onDestroy(item);
        }
    }

    // Destroys every free item.
    void Clear() {
        std::vector<T> items;
        items.swap(free_);
        if (hooks_.onDestroy) {
            for (T& item : items) hooks_.onDestroy(item);
        }
    }

    std::size_t CountInactive() const { return free_.size(); }
    std::size_t CountCreated() const { return created_; }

private:
    Hooks hooks_;
    bool collectionCheck_;
    std::size_t maxSize_;
    std::vector<T> free_;
    std::size_t created_ = 0;
};

}  // namespace Platform
