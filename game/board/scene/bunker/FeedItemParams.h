#pragma once

#include "core/contracts/screens/IScreenParams.h"
#include "game/board/scene/items/BaseItemController.h"
#include "platform/engine/ComponentRef.h"

namespace Tarnwell::Game::Board {

// The feed alert, asked about an item the bunker does not eat on its own (a station, a chest,
// a generator, an enemy): its controller, held weakly (the item may leave the board
// meanwhile). Two records are equal when they name the same controller.
struct FeedItemParams final : ZazeZode::Core::IScreenParams {
    explicit FeedItemParams(BaseItemController* itemController) : ItemController(itemController) {}

    Platform::ComponentRef<BaseItemController> ItemController;

    friend bool operator==(const FeedItemParams& left, const FeedItemParams& right) {
        return left.ItemController == right.ItemController;
    }
};

}  // namespace Tarnwell::Game::Board
