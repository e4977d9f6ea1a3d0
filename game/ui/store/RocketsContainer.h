/*
 * Fills its section from the RocketItems entries of the store state and leaves the rest to
 * BaseItemsContainerOf.
 */
#pragma once

#include "game/ui/store/BaseItemsContainerOf.h"
#include "game/ui/store/BaseStoreItemController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// The rocket packs sold for real money.
class RocketsContainer final : public BaseItemsContainerOf<BaseStoreItemController> {
    BUNKER_TYPE("Tarnwell.Game.UI", RocketsContainer, "Tarnwell")

public:
    // Nothing is awaited; co_return makes this a coroutine.
    Platform::Task<> CreateItems() override {
        CreateItemsFrom(GetStoreState().RocketItems(), {});
        co_return;
    }
};

}  // namespace Tarnwell::Game::UI
