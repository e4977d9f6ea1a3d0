/*
 * Stores the settings common to bursts, to be filled through setters before the burst is
 * requested. The template and the parent are held by reference types that do not keep them alive,
 * so a burst's data can outlast either; the getters then have to be checked for null.
 */
#pragma once

#include <functional>
#include <utility>

#include "game/economy/drops/BaseDropItem.h"
#include "game/economy/drops/IDropItemData.h"
#include "platform/engine/ComponentRef.h"

namespace ZazeZode::Modules::DropItems {

class UIDropItemData : public IDropItemData {
public:
    UIDropItemData() = default;

    BaseDropItem* Prefab() const override { return prefab_.Get(); }
    // The temporary lock ends here, so the returned pointer is good only while something else owns
    // the node.
    Platform::Node* RootItems() const override { return rootItems_.lock().get(); }
    int SpawnCount() const override { return spawnCount_; }
    float TimeSpawn() const override { return timeSpawn_; }
    const std::function<void()>& OnAllDelivered() const override { return onAllDelivered_; }
    void SetPrefab(BaseDropItem* prefab) override { prefab_ = Platform::ComponentRef(prefab); }
    void SetRootItems(Platform::Node* root) override {
        // Null clears the parent; weak_from_this cannot be called through a null pointer.
        rootItems_ = root != nullptr ? root->weak_from_this() : std::weak_ptr<Platform::Node>();
    }
    void SetSpawnCount(int count) { spawnCount_ = count; }
    void SetTimeSpawn(float seconds) { timeSpawn_ = seconds; }
    void SetOnDelivered(std::function<void()> onDelivered) {
        onAllDelivered_ = std::move(onDelivered);
    }

private:
    Platform::ComponentRef<BaseDropItem> prefab_;
    std::weak_ptr<Platform::Node> rootItems_;
    // Stays at zero, a burst of no items, until SetSpawnCount is called.
    int spawnCount_ = 0;
    float timeSpawn_ = 0.0f;
    std::function<void()> onAllDelivered_;
};

}  // namespace ZazeZode::Modules::DropItems
