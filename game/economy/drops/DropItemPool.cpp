/*
 * Hands out copies of a template and takes them back for reuse. Every copy is listed in all_ from
 * its creation, and in free_ as well while it is spare. Get reuses a spare view before it makes a
 * new one; a destroyed view leaves both lists and marks the pool stale.
 */
#include "game/economy/drops/DropItemPool.h"

#include <algorithm>
#include <utility>

#include "game/economy/drops/BaseDropItem.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace ZazeZode::Modules::DropItems {

DropItemPool::DropItemPool(BaseDropItem& itemTemplate, Platform::Node& parent,
                           Platform::IObjectResolver* resolver,
                           std::function<void(BaseDropItem&)> onDestroyed)
    : template_(&itemTemplate),
      parent_(parent.weak_from_this()),
      resolver_(resolver),
      onDestroyed_(std::move(onDestroyed)) {
    free_.reserve(16);
    all_.reserve(16);
}

DropItemPool::~DropItemPool() {
    std::vector<Platform::ComponentRef<BaseDropItem>> spare;
    spare.swap(free_);
    for (const Platform::ComponentRef<BaseDropItem>& item : all_) {
        // Unhooks flying and spare views alike before any node is destroyed, so their OnDestroy
        // does not call back into a pool that is going away.
        if (BaseDropItem* alive = item.Get()) alive->SetPool(nullptr);
    }
    all_.clear();
    // Spare views go with the pool, unless their parent is going already.
    if (parent_.expired()) return;
    for (const Platform::ComponentRef<BaseDropItem>& item : spare) {
        BaseDropItem* alive = item.Get();
        if (alive != nullptr && !alive->GetNode().IsDestroyed())
            Platform::Destroy(alive->GetNode());
    }
}

BaseDropItem* DropItemPool::Get() {
    BaseDropItem* item = nullptr;
    // Takes the view returned last and drops references whose view has died since.
    while (item == nullptr && !free_.empty()) {
        item = free_.back().Get();
        free_.pop_back();
    }
    if (item == nullptr) {
        BaseDropItem* original = template_.Get();
        std::shared_ptr<Platform::Node> parent = parent_.lock();
        if (original == nullptr || !parent || parent->IsDestroyed()) return nullptr;
        Platform::InstantiateParams params;
        params.parent = parent.get();
        params.resolver = resolver_;
        Platform::Node& copy = Platform::Instantiate(original->GetNode(), params);
        item = copy.GetComponent<BaseDropItem>();
        if (item == nullptr) {
            Platform::Destroy(copy);
            return nullptr;
        }
        // Set once per copy; Dispose finds its way back through it. Init also runs only here,
        // while OnTakenFromPool runs at each take.
        item->SetPool(this);
        item->Init();
        all_.emplace_back(item);
    }
    item->GetNode().SetActive(true);
    item->OnTakenFromPool();
    return item;
}

void DropItemPool::Release(BaseDropItem& item) {
    const Platform::ComponentRef<BaseDropItem> ref(&item);
    // A second release of the same view is ignored; listed twice, it would be handed to two users
    // at once.
    if (std::find(free_.begin(), free_.end(), ref) != free_.end()) return;
    Platform::Node& node = item.GetNode();
    node.SetActive(false);
    // A flight may have run under another parent, so the view is brought back under the pool's
    // own.
    if (std::shared_ptr<Platform::Node> parent = parent_.lock();
        parent && node.Parent() != parent.get()) {
        node.SetParent(parent.get(), false);
    }
    node.GetTransform().SetLocalPosition({});
    item.OnReturnedToPool();
    free_.push_back(ref);
}

void DropItemPool::ItemDestroyed(BaseDropItem& item) {
    item.SetPool(nullptr);
    const Platform::ComponentRef<BaseDropItem> ref(&item);
    std::erase(free_, ref);
    std::erase(all_, ref);
    stale_ = true;
    // Called last, so the owner's callback finds the view already gone from both lists.
    if (onDestroyed_) onDestroyed_(item);
}

}  // namespace ZazeZode::Modules::DropItems
