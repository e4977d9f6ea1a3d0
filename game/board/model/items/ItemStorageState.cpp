/*
 * Appends and erases entries of the saved item list, marking the state changed each time.
 */
#include "game/board/model/items/ItemStorageState.h"

#include <algorithm>
#include <utility>

namespace Tarnwell::Game::Board {

ItemSaveData ItemStorageState::AddItem(std::string dataId) {
    // The explicit ItemSaveData constructor gives the entry its fresh instance id here.
    items_.emplace_back(std::move(dataId));
    SetChanged(true);
    // Returned as a copy, which later growth of the vector cannot invalidate.
    return items_.back();
}

void ItemStorageState::RemoveItem(std::string_view id) {
    auto found =
        std::ranges::find_if(items_, [id](const ItemSaveData& item) { return item.Id == id; });
    if (found != items_.end()) items_.erase(found);
    SetChanged(true);
}

}  // namespace Tarnwell::Game::Board
