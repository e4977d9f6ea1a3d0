#pragma once

#include <functional>

#include "platform/engine/ComponentRef.h"
#include "platform/engine/Node.h"

namespace ZazeZode::Modules::DropItems {

class BaseDropItem;

// One burst of flying items: which template, how many, over how long they start, under which
// parent, and what runs once all of them arrived.
class IDropItemData {
public:
    virtual ~IDropItemData() = default;

    virtual BaseDropItem* Prefab() const = 0;
    virtual Platform::Node* RootItems() const = 0;
    virtual int SpawnCount() const = 0;
    virtual float TimeSpawn() const = 0;
    virtual const std::function<void()>& OnAllDelivered() const = 0;
    virtual void SetPrefab(BaseDropItem* prefab) = 0;
    virtual void SetRootItems(Platform::Node* root) = 0;

    bool operator==(const IDropItemData& other) const {
        return Prefab() == other.Prefab() && RootItems() == other.RootItems() &&
               SpawnCount() == other.SpawnCount();
    }
};

}  // namespace ZazeZode::Modules::DropItems
