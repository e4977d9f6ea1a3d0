#pragma once

#include <memory>
#include <vector>

#include "game/economy/drops/IDropItemData.h"

namespace ZazeZode::Modules::DropItems {

class BaseDropItem;

// Plays bursts of flying items on the drop canvas.
class IDropItemsManager {
public:
    virtual ~IDropItemsManager() = default;

    // Fills result with the spawned views (cleared first; an empty entry for an item that
    // could not be spawned). Null data spawns nothing.
    virtual void DropItems(std::shared_ptr<IDropItemData> data, Platform::Node* rootItems,
                           std::vector<BaseDropItem*>& result) = 0;
    virtual void ClearAll() = 0;

    std::vector<BaseDropItem*> DropItems(std::shared_ptr<IDropItemData> data,
                                         Platform::Node* rootItems = nullptr) {
        std::vector<BaseDropItem*> result;
        DropItems(std::move(data), rootItems, result);
        return result;
    }
    template <class T>
    std::vector<T*> DropItemsAs(std::shared_ptr<IDropItemData> data,
                                Platform::Node* rootItems = nullptr) {
        std::vector<T*> typed;
        for (BaseDropItem* item : DropItems(std::move(data), rootItems)) {
            typed.push_back(dynamic_cast<T*>(item));
        }
        return typed;
    }
};

}  // namespace ZazeZode::Modules::DropItems
