/*
 * Supplies only the StorageItemInfo type that the template's cast tests for; construction, check
 * and registration are all inherited.
 */
#pragma once

#include "game/board/model/items/ItemCreatorOf.h"
#include "game/data/merge/infos/StorageItemInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// Makes storages.
class StorageItemCreator final : public ItemCreatorOf<ZazeZode::Game::StorageItemInfo> {
    BUNKER_TYPE("Tarnwell.Game.Board", StorageItemCreator, "Tarnwell.Game")

public:
    using ItemCreatorOf::ItemCreatorOf;
};

}  // namespace Tarnwell::Game::Board
