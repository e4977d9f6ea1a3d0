#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/ComponentRef.h"

namespace Platform {
class IObjectResolver;
class Node;
}  // namespace Platform

namespace ZazeZode::Modules::DropItems {

class BaseDropItem;

// Copies of one drop template under a parent, reused. A taken view is active; a returned one
// is inactive, back under the parent at the origin. Destroying the pool destroys its spare
// views and unhooks the ones still flying.
class DropItemPool {
public:
    // onDestroyed: a view of this pool is being destroyed elsewhere (after the pool forgot it).
    DropItemPool(BaseDropItem& itemTemplate, Platform::Node& parent,
                 Platform::IObjectResolver* resolver,
                 std::function<void(BaseDropItem&)> onDestroyed = nullptr);
    ~DropItemPool();
    DropItemPool(const DropItemPool&) = delete;
    DropItemPool& operator=(const DropItemPool&) = delete;

    const BaseDropItem* Template() const { return template_.Get(); }
    // Null when no view can be made.
    BaseDropItem* Get();
    void Release(BaseDropItem& item);
    // A view of this pool is being destroyed elsewhere: forgotten, then onDestroyed.
    void ItemDestroyed(BaseDropItem& item);
    // Set once a view was destroyed: the owner replaces the pool.
    bool Stale() const { return stale_; }
    void MarkStale() { stale_ = true; }

    std::size_t CountInactive() const { return free_.size(); }
    std::size_t CountCreated() const { return all_.size(); }

private:
    Platform::ComponentRef<BaseDropItem> template_;
    std::weak_ptr<Platform::Node> parent_;
    Platform::IObjectResolver* resolver_;
    std::vector<Platform::ComponentRef<BaseDropItem>> free_;
    std::vector<Platform::ComponentRef<BaseDropItem>> all_;
    std::function<void(BaseDropItem&)> onDestroyed_;
    bool stale_ = false;
};

}  // namespace ZazeZode::Modules::DropItems
