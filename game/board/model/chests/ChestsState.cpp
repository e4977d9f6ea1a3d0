/*
 * Keeps the chest records and calls SetChanged only when a record was really added, altered or
 * erased.
 */
#include "game/board/model/chests/ChestsState.h"

namespace Tarnwell::Game::Board {

const ChestSaveData* ChestsState::Find(std::string_view itemId) const {
    auto found = chests_.find(itemId);
    // The pointer leads into the map and is valid until that record is removed.
    return found == chests_.end() ? nullptr : &found->second;
}

void ChestsState::AddChest(const std::string& itemId, int uses) {
    // An existing record keeps its remaining uses; adding the id again does not refill it.
    if (!chests_.try_emplace(itemId, itemId, uses).second) return;
    SetChanged(true);
}

void ChestsState::DecreaseUseCount(std::string_view itemId) {
    auto found = chests_.find(itemId);
    if (found == chests_.end()) return;
    found->second.DecreeseUseCount();
    SetChanged(true);
}

void ChestsState::RemoveChest(std::string_view itemId) {
    auto found = chests_.find(itemId);
    if (found == chests_.end()) return;
    chests_.erase(found);
    SetChanged(true);
}

}  // namespace Tarnwell::Game::Board
