/*
 * Sends each burst and each clear out through a subject, holding no burst itself.
 */
#include "game/economy/drops/DropItemsManager.h"

namespace ZazeZode::Modules::DropItems {

void DropItemsManager::DropItems(std::shared_ptr<IDropItemData> data, Platform::Node* rootItems,
                                 std::vector<BaseDropItem*>& result) {
    result.clear();
    if (!data) return;
    // Lives on this stack frame, so a subscriber must be done with the pointer before OnNext
    // returns.
    DropItemsRequest request{std::move(data), rootItems, &result};
    dropRequests_.OnNext(&request);
}

void DropItemsManager::ClearAll() {
    clearRequests_.OnNext();
}

}  // namespace ZazeZode::Modules::DropItems
