/*
 * Holds the saved record of one chest, with the field names it is stored under.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Board {

// The uses left of one board chest.
struct ChestSaveData {
    std::string ItemId;
    int UseCountAvailable = 0;

    ChestSaveData() = default;
    ChestSaveData(std::string itemId, int uses)
        : ItemId(std::move(itemId)), UseCountAvailable(uses) {}

    // There is no lower bound: from 0 it goes to -1, so a used-up chest is tested with <= 0.
    void DecreeseUseCount() { --UseCountAvailable; }

    friend bool operator==(const ChestSaveData&, const ChestSaveData&) = default;

    void VisitFields(Platform::JsonFields& fields) {
        // Saves made earlier are read by these names.
        fields("item_id", ItemId);
        fields("use_count_available", UseCountAvailable);
    }
};

}  // namespace Tarnwell::Game::Board
