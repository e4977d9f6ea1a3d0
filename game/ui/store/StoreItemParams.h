/*
 * Carries the shared save entry that a card shows and changes.
 */
#pragma once

#include <memory>
#include <utility>

#include "game/economy/store/StoreItemSaveData.h"
#include "game/ui/store/IStoreItemParams.h"

namespace Tarnwell::Game::UI {

// A card of one saved store entry.
class StoreItemParams : public IStoreItemParams {
public:
    explicit StoreItemParams(std::shared_ptr<Economy::StoreItemSaveData> saveData)
        : SaveData(std::move(saveData)) {}

    std::shared_ptr<Economy::StoreItemSaveData> SaveData;

    // Compares the pointers, not the contents: two parameters are equal only when they share one
    // entry, so separate entries with the same values differ.
    friend bool operator==(const StoreItemParams& left, const StoreItemParams& right) {
        return left.SaveData == right.SaveData;
    }
};

}  // namespace Tarnwell::Game::UI
