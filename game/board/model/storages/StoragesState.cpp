/*
 * Keeps storage records in a vector and finds them by id with a linear search. The writers share
 * one mutable lookup, and an unknown id leaves the state unchanged and unmarked.
 */
#include "game/board/model/storages/StoragesState.h"

#include <algorithm>

namespace Tarnwell::Game::Board {

const StorageSaveData* StoragesState::Find(std::string_view storageId) const {
    auto found = std::ranges::find_if(
        storages_, [storageId](const StorageSaveData& storage) { return storage.Id == storageId; });
    // The pointer leads into the vector, so adding a storage may invalidate it; do not keep it
    // across AddStorage.
    return found == storages_.end() ? nullptr : &*found;
}

StorageSaveData* StoragesState::FindMutable(std::string_view storageId) {
    // The cast is sound because this method is not const, so the records it reaches are not const
    // either.
    return const_cast<StorageSaveData*>(Find(storageId));
}

void StoragesState::AddStorage(const std::string& storageId) {
    if (Find(storageId)) return;
    storages_.emplace_back(storageId);
    SetChanged(true);
}

void StoragesState::AddItemInStorage(std::string_view storageId, const std::string& itemId) {
    StorageSaveData* storage = FindMutable(storageId);
    if (!storage) return;
    storage->AddItem(itemId);
    SetChanged(true);
}

bool StoragesState::TakeItem(std::string_view storageId, const std::string& itemId) {
    StorageSaveData* storage = FindMutable(storageId);
    // RemoveItem erases one entry at most, so a kind stored twice needs two calls.
    if (!storage || !storage->RemoveItem(itemId)) return false;
    SetChanged(true);
    return true;
}

void StoragesState::SetLevel(std::string_view storageId, int level) {
    StorageSaveData* storage = FindMutable(storageId);
    if (!storage) return;
    storage->SetLevel(level);
    SetChanged(true);
}

}  // namespace Tarnwell::Game::Board
