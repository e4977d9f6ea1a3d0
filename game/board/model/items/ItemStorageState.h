#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/save/BaseSavable.h"
#include "game/board/model/items/ItemSaveData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// The saved registry of the items on the board, in order of creation.
class ItemStorageState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Board", ItemStorageState, "Tarnwell.Game")

public:
    std::string SaveKey() const override { return "ItemStorageState"; }

    const std::vector<ItemSaveData>& Items() const { return items_; }

    // A new instance of the kind, appended.
    ItemSaveData AddItem(std::string dataId);
    // Removes the first entry with the id, if any; marks the state changed either way.
    void RemoveItem(std::string_view id);

    void VisitFields(Platform::JsonFields& fields) override { fields("items", items_); }

private:
    std::vector<ItemSaveData> items_;
};

}  // namespace Tarnwell::Game::Board
