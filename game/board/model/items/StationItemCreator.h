/*
 * Accepts rows whose item info casts to StationItemInfo and registers their items through the
 * inherited Create, adding no step of its own.
 */
#pragma once

#include "game/board/model/items/ItemCreatorOf.h"
#include "game/data/merge/infos/StationItemInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// Makes stations.
class StationItemCreator final : public ItemCreatorOf<ZazeZode::Game::StationItemInfo> {
    BUNKER_TYPE("Tarnwell.Game.Board", StationItemCreator, "Tarnwell.Game")

public:
    using ItemCreatorOf::ItemCreatorOf;
};

}  // namespace Tarnwell::Game::Board
