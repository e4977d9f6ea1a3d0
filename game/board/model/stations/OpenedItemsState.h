#pragma once

#include <string>

#include "core/save/BaseSavable.h"
#include "game/board/model/stations/IdSet.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// The item kinds the player has ever made, by kind id.
class OpenedItemsState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Board", OpenedItemsState, "Tarnwell.Game")

public:
    std::string SaveKey() const override { return "OpenedItemsState"; }

    const IdSet& OpenedItems() const { return openedItems_; }
    // False, with nothing changed, for a kind known already.
    bool OpenItem(const std::string& itemId) {
        if (!openedItems_.Add(itemId)) return false;
        SetChanged(true);
        return true;
    }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("opened_items", openedItems_);
    }

private:
    IdSet openedItems_;
};

}  // namespace Tarnwell::Game::Board
