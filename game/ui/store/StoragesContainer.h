/*
 * Builds the storage cards from the store state's storage items through the shared card container
 * base. The cards are created on the spot, so the returned task has nothing to wait for.
 */
#pragma once

#include "game/ui/store/BaseItemsContainerOf.h"
#include "game/ui/store/StorageStoreItemController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// The storage cards.
class StoragesContainer final : public BaseItemsContainerOf<StorageStoreItemController> {
    BUNKER_TYPE("Tarnwell.Game.UI", StoragesContainer, "Tarnwell")

public:
    static constexpr const char* Source = "storage";

    Platform::Task<> CreateItems() override {
        CreateItemsFrom(GetStoreState().StorageItems(), Source);
        co_return;
    }
};

}  // namespace Tarnwell::Game::UI
