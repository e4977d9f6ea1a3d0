/*
 * Ties the creator template to MergeItemInfo: a row is accepted when its item info is of that
 * class or one derived from it.
 */
#pragma once

#include "game/board/model/items/ItemCreatorOf.h"
#include "game/data/merge/infos/MergeItemInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// Makes mergeable items.
class MergeItemCreator final : public ItemCreatorOf<ZazeZode::Game::MergeItemInfo> {
    BUNKER_TYPE("Tarnwell.Game.Board", MergeItemCreator, "Tarnwell.Game")

public:
    using ItemCreatorOf::ItemCreatorOf;
};

}  // namespace Tarnwell::Game::Board
