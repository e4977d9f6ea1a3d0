#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/keys/MergeItemKey.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Board {

// One owned storage: its kind (one record per storage kind), its level, and the kinds of the
// items in it, in the order they were stored.
struct StorageSaveData {
    std::string Id;
    int Level = 0;
    std::vector<ZazeZode::Game::MergeItemKey> Items;

    StorageSaveData() = default;
    explicit StorageSaveData(std::string id) : Id(std::move(id)) {}

    void AddItem(const std::string& itemId) { Items.emplace_back(itemId); }
    // The first entry of the kind; false when there is none.
    bool RemoveItem(const std::string& itemId) {
        auto found = std::ranges::find_if(
            Items, [&](const auto& key) { return key.Equals(std::string_view(itemId)); });
        if (found == Items.end()) return false;
        Items.erase(found);
        return true;
    }
    void SetLevel(int level) { Level = level; }

    void VisitFields(Platform::JsonFields& fields) {
        fields("id", Id);
        fields("level", Level);
        fields("items", Items);
    }
};

}  // namespace Tarnwell::Game::Board
