#pragma once

#include "game/board/model/items/ItemCreatorOf.h"
#include "game/data/merge/infos/EnemyItemInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// Makes enemies and the other progress items.
class EnemyItemCreator final : public ItemCreatorOf<ZazeZode::Game::EnemyItemInfo> {
    BUNKER_TYPE("Tarnwell.Game.Board", EnemyItemCreator, "Tarnwell.Game")

public:
    using ItemCreatorOf::ItemCreatorOf;
};

}  // namespace Tarnwell::Game::Board
