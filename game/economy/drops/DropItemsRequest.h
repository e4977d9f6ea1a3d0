#pragma once

#include <memory>
#include <vector>

#include "game/economy/drops/IDropItemData.h"

namespace ZazeZode::Modules::DropItems {

class BaseDropItem;

// One burst asked of the drop controller; the controller fills Result (an empty entry for an
// item that could not be spawned).
struct DropItemsRequest {
    std::shared_ptr<IDropItemData> Data;
    Platform::Node* RootItems = nullptr;
    std::vector<BaseDropItem*>* Result = nullptr;
};

}  // namespace ZazeZode::Modules::DropItems
